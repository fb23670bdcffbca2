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
    sprite.setOrigin(8, 8);
    sprite.scale(stats.scale, stats.scale);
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
    sprite.setPosition(x + 32, y + 32);
    hitbox.setPosition(x + 32, y + 32);
    sprite.rotate(6);
}
