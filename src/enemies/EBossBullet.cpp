#include "enemies/EBossBullet.h"

EBossBullet::EBossBullet(float startX, float startY, float sidewaysStep, float verticalStep)
    : Enemy(EnemyRow::EBossBullet)
{
    x = startX;
    y = startY;
    driftX = sidewaysStep;
    speed = verticalStep;
    loadTexture();
    // Turns about the centre of its cell.
    sprite.setOrigin(sf::Vector2f(8, 8));
    sprite.scale(sf::Vector2f(stats.scale, stats.scale));
}

void EBossBullet::loadTexture()
{
    loadImage(texture, stats.picture, enemyTextureFailure);
    sprite.setTextureRect(frame0);
}

void EBossBullet::update()
{
    y += speed;
    x += driftX;
    // With the centred origin the picture still covers the box whose corner is (x, y).
    sprite.setPosition(sf::Vector2f(x + 32, y + 32));
    hitbox.setPosition(sf::Vector2f(x + 32, y + 32));
    rotateBy(sprite, 6);
}
