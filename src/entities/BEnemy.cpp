#include "entities/BEnemy.h"

BEnemy::BEnemy(float startX, float startY, float startSpeed, float sidewaysStep)
    : Bullet(ShotRow::BEnemy), stepX(sidewaysStep)
{
    x = startX;
    y = startY;
    speed = startSpeed;
    loadTexture();
    shape();
}

void BEnemy::loadTexture()
{
    loadImage(texture, stats.picture, bulletTextureFailure);
}

void BEnemy::update()
{
    x += stepX;
    y += speed;
    place();
}
