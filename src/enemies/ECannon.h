#pragma once

#include "enemies/Enemy.h"

#include <SFML/System/Vector2.hpp>

#include <cstddef>
#include <vector>

// Flies in from an upper corner, parks on y = 450 for two seconds turned
// towards the player, then leaves towards the lower right.
class ECannon : public Enemy {
public:
    std::size_t waypointIndex;
    std::vector<sf::Vector2f> waypoints{{150, 450}, {300, 450}, {450, 450}, {600, 450}, {750, 450}, {1900, 1900}};
    bool parked = false;
    bool fromLeft;
    Clock parkClock;

    ECannon(bool fromLeft, int waypointIndex);

    void update() override;

private:
    void loadTexture();
};
