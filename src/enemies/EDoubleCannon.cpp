/*
 * Steers an enemy along one of two fixed routes, chosen together with its starting x by the side
 * it enters from.
 */
#include "enemies/EDoubleCannon.h"

#include "enemies/Steering.h"

namespace {

// Three sweeps in alternating directions joined by drops, then out past the far side.
const std::vector<sf::Vector2f> routeFromLeft{{100, 100}, {900, 100}, {900, 200}, {100, 200},
                                              {100, 300}, {900, 300}, {1200, 400}};
// The first route mirrored about x = 500, so 100 becomes 900, except at the exit: -150 instead of
// -200.
const std::vector<sf::Vector2f> routeFromRight{{900, 100}, {100, 100}, {100, 200}, {900, 200},
                                               {900, 300}, {100, 300}, {-150, 400}};

} // namespace

EDoubleCannon::EDoubleCannon(bool enterFromLeft)
    : Enemy(EnemyRow::EDoubleCannon), waypoints(enterFromLeft ? routeFromLeft : routeFromRight), fromLeft(enterFromLeft)
{
    x = fromLeft ? stats.x : stats.xOther;
    loadTexture();
    sprite.scale(sf::Vector2f(stats.scale, stats.scale));
}

void EDoubleCannon::loadTexture()
{
    loadImage(texture, stats.picture, enemyTextureFailure);
    sprite.setTextureRect(frame0);
}

void EDoubleCannon::update()
{
    // When followRoute returns false, the sprite, circle and animation stay as they were for this
    // frame.
    if (!followRoute(*this, waypoints, waypointIndex))
        return;
    place();
    animateToggle(frame0, frame1);
}
