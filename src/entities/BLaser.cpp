#include "entities/BLaser.h"

BLaser::BLaser(float startX, float startY, float startSpeed) : Bullet(ShotRow::BLaser)
{
    x = startX;
    y = startY;
    speed = startSpeed;
    loadTexture();
    shape();
}

void BLaser::loadTexture()
{
    loadImage(texture, stats.picture, bulletTextureFailure);
}

void BLaser::update()
{
    y -= speed;
    place();
}
