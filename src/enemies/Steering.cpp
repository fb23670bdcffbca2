/*
 * Plain vector arithmetic and a route follower built on it. No state is kept here: the caller owns
 * the route and the index, which followRoute advances.
 */
#include "enemies/Steering.h"

#include "entities/DynamicEntity.h"

#include <cmath>

float lengthOf(sf::Vector2f v)
{
    return std::sqrt(v.x * v.x + v.y * v.y);
}

sf::Vector2f unitOf(sf::Vector2f v, float length)
{
    if (length == 0)
        return sf::Vector2f(0, 0);
    return sf::Vector2f(v.x / length, v.y / length);
}

// The route must hold at least one point and index must lie inside it, as neither is checked.
bool followRoute(DynamicEntity& mover, const std::vector<sf::Vector2f>& route, std::size_t& index)
{
    const sf::Vector2f toTarget = route[index] - sf::Vector2f(mover.x, mover.y);
    const float dist = lengthOf(toTarget);
    if (static_cast<double>(dist) < 3.0) {
        index = (index + 1) % route.size();
        return false;
    }
    // From an offset of (3, 4) the distance is 5 and the direction (0.6, 0.8), so a speed of 2
    // moves the mover by (1.2, 1.6).
    const sf::Vector2f direction = unitOf(toTarget, dist);
    mover.x += direction.x * mover.speed;
    mover.y += direction.y * mover.speed;
    return true;
}
