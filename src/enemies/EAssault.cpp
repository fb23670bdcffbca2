/*
 * Adds the fall speed and the sideways drift to the position each update, then lets place() bring
 * the sprite and circle along.
 */
#include "enemies/EAssault.h"

EAssault::EAssault(int startX, float drift) : Enemy(EnemyRow::EAssault)
{
    driftX = drift;
    x = static_cast<float>(startX);
    loadTexture();
    sprite.scale(sf::Vector2f(stats.scale, stats.scale));
}

void EAssault::loadTexture()
{
    loadImage(texture, stats.picture, enemyTextureFailure);
    sprite.setTextureRect(frame0);
}

void EAssault::update()
{
    y += speed;
    x += driftX;
    place();
    animateToggle(frame0, frame1);
}
