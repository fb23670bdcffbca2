#include "core/Clock.h"

#include <SFML/System/Clock.hpp>

// Real time, from the first time a clock asks.
sf::Time Clock::now()
{
    static const sf::Clock origin;
    return origin.getElapsedTime();
}
