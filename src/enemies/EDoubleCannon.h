#pragma once

#include "enemies/Enemy.h"

#include <SFML/System/Vector2.hpp>

#include <cstddef>
#include <vector>

// Zigzags down the upper screen along a fixed route, firing straight down.
class EDoubleCannon : public Enemy {
public:
    std::size_t waypointIndex = 0;
    std::vector<sf::Vector2f> waypoints;
    bool fromLeft;

    explicit EDoubleCannon(bool fromLeft);

    void update() override;

private:
    void loadTexture();
};
