#pragma once

#include "enemies/EnemyStats.h"
#include "entities/DynamicEntity.h"

#include <SFML/System/Vector2.hpp>

#include <cstddef>
#include <vector>

// The level's last opponent: circles the upper screen, swapping between an
// open and a covered weak spot every two seconds.
class BossAries : public DynamicEntity {
public:
    sf::IntRect bossFrame0{{0, 0}, {64, 64}};
    sf::IntRect bossFrame1{{64, 0}, {64, 64}};
    std::size_t waypointIndex = 0;
    std::vector<sf::Vector2f> waypoints{{70, 100}, {700, 100}, {700, 500}, {70, 500}};
    // Where its circles lie from its position: the body's two (`greenCircle`,
    // and `hitbox`, raised by `hitboxOffsetY`) `bodyOffsetX` to the right, the
    // weak spot's (`redCircle`) at `weakSpotOffset`. The weak spot is open
    // while the first picture shows: the body's circle is raised, and a shot
    // from below meets the weak spot before the body; under the second
    // picture the body's circle covers it and stops the shot first.
    static constexpr float bodyOffsetX = 10;
    static constexpr float openBodyOffsetY = -30;
    static constexpr float coveredBodyOffsetY = 0;
    inline static const sf::Vector2f weakSpotOffset{95, 160};
    // The point of the weak spot's circle that the collisions test, from the
    // circle's position: four pixels above its centre.
    inline static const sf::Vector2f weakSpotPoint{32, 28};

    float hitboxOffsetY = openBodyOffsetY;
    float bossFrameTime = 2.0f;

    // From the boss's position, and from the corner its body's circles are
    // placed by, to the centre the collisions test and the rings leave from,
    // along each axis.
    static constexpr float centreOffset = 120;

    BossAries();

    void update() override;

private:
    // Its row of the enemies' table.
    const EnemyStats& stats;

    void loadTexture();
};
