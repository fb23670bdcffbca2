/*
 * Holds the one time value that the clocks read and advanceTime moves.
 */
#include "harness/ManualClock.h"

#include "core/Clock.h"

namespace {

sf::Time manualNow;

} // namespace

sf::Time Clock::now()
{
    return manualNow;
}

void advanceTime(float seconds)
{
    manualNow += sf::seconds(seconds);
}
