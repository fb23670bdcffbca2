/*
 * Sets a laser beam up from its table row, then lifts it by an unchanging speed on each update.
 */
#include "entities/BLaser.h"

BLaser::BLaser(float startX, float startY, float startSpeed) : Bullet(ShotRow::BLaser, startX, startY, startSpeed)
{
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
