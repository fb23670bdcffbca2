#include "TestGame.h"

#include "core/Clock.h"

namespace {

sf::Time manualNow;

} // namespace

// The tests' time line: it stands still until a test moves it.
sf::Time Clock::now()
{
    return manualNow;
}

void advanceTime(float seconds)
{
    manualNow += sf::seconds(seconds);
}
