#pragma once

#include "core/Game.h"

#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Event.hpp>

#include <map>
#include <vector>

class DynamicEntity;

// Plays the ship as a careful player would: a shot every few frames, the
// shield when a hit is close, a way through the openings of the eye walls and
// away from everything that would hit it. Between two iterations it looks at
// the game, tries each way of holding the keys a second ahead with every
// threat flying on as it flies now, and answers with the key events that
// take the safest way towards where it wants to be.
class Pilot {
public:
    // The key events to hand to the game before its next iteration.
    std::vector<sf::Event> nextKeys(const Game& game);

private:
    // A circle that ends the ship's life on contact, moving in a straight line.
    struct Threat {
        sf::Vector2f centre;
        sf::Vector2f velocity;
        float radius;
    };

    // Wait a number of frames, hold a direction for a number of frames, let go.
    struct Plan {
        sf::Vector2i direction;
        int wait;
        int frames;

        sf::Vector2i directionAt(int frame) const
        {
            return frame > wait && frame <= wait + frames ? direction : sf::Vector2i(0, 0);
        }
    };

    struct Outcome {
        // The first frame of the look-ahead with a contact; past it when none.
        int firstContact;
        float cost;
    };

    struct Sighting {
        sf::Vector2f centre;
        sf::Vector2f velocity;
        int count;
    };

    std::vector<Threat> threats(const Game& game);
    Outcome tryPlan(const Game& game, const Plan& plan, const std::vector<Threat>& near, sf::Vector2f goal) const;
    std::vector<sf::Event> holdKeys(sf::Vector2i direction);
    // The plan with the latest first contact, and the cheapest of those.
    Plan bestPlan(const Game& game, const std::vector<Threat>& near, sf::Vector2f goal, Outcome& outcome) const;

    std::map<const DynamicEntity*, Sighting> sightings;
    sf::Vector2i heldDirection{0, 0};
    int iteration = 0;
};
