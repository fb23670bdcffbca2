#pragma once

#include <SFML/System/Time.hpp>

// Every timer of the game: cool-downs, lifetimes, animation and the death
// delay. All clocks read one time line, `now`, whose source is chosen when the
// program is linked: real time in the game (Clock.cpp), a time line that only
// the test moves in the tests, so they run the same library without sleeping.
class Clock {
public:
    Clock() : start(now()) {}

    sf::Time getElapsedTime() const { return now() - start; }

    sf::Time restart()
    {
        const sf::Time at = now();
        const sf::Time elapsed = at - start;
        start = at;
        return elapsed;
    }

private:
    static sf::Time now();

    sf::Time start;
};
