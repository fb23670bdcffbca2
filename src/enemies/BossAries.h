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
    float hitboxOffsetY = -30;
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
