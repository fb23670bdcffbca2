#include "enemies/ECannon.h"

#include "enemies/Steering.h"

namespace {

constexpr std::size_t exitPoint = 5;

} // namespace

ECannon::ECannon(bool enterFromLeft, int firingPosition)
    : Enemy(EnemyRow::ECannon), waypointIndex(static_cast<std::size_t>(firingPosition)), fromLeft(enterFromLeft)
{
    x = fromLeft ? stats.x : stats.xOther;
    loadTexture();
    sprite.scale(sf::Vector2f(stats.scale, stats.scale));
}

void ECannon::loadTexture()
{
    loadImage(texture, stats.picture, enemyTextureFailure);
    sprite.setTextureRect(frame0);
}

void ECannon::update()
{
    const sf::Vector2f toTarget = waypoints[waypointIndex] - sf::Vector2f(x, y);
    const float dist = lengthOf(toTarget);
    if (static_cast<double>(dist) < 5.0) {
        if (!parked) {
            parkClock.restart();
            parked = true;
            speed = 0;
        } else if (parkClock.getElapsedTime().asSeconds() >= 2) {
            speed = 16;
            waypointIndex = exitPoint;
            parked = false;
        }
    }
    // The direction found above: on the frame it sets off, the cannon still
    // moves along the line to the point it was parked at.
    const sf::Vector2f direction = unitOf(toTarget, dist);
    x += direction.x * speed;
    y += direction.y * speed;
    place();
    sprite.setTextureRect(aimLeft ? frame2 : aimRight ? frame1 : frame0);
}
