#pragma once

#include <SFML/System/Clock.hpp>
#include <SFML/System/Time.hpp>

#ifdef ZEPHYRION_MANUAL_CLOCK

// The test build's clock: every clock reads one shared time line that only the
// test moves forward, so cool-downs, lifetimes and animations run without sleeping.
class ManualClock {
public:
    ManualClock() : start(now) {}

    sf::Time getElapsedTime() const { return now - start; }

    sf::Time restart()
    {
        const sf::Time elapsed = now - start;
        start = now;
        return elapsed;
    }

    static void advance(sf::Time step) { now += step; }

private:
    static inline sf::Time now;
    sf::Time start;
};

using Clock = ManualClock;

#else

using Clock = sf::Clock;

#endif
