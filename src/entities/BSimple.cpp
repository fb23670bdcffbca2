#include "entities/BSimple.h"

BSimple::BSimple(float startX, float startY, float startSpeed) : Bullet(ShotRow::BSimple, startX, startY, startSpeed)
{
    loadTexture();
    shape();
}

void BSimple::loadTexture()
{
    loadImage(texture, stats.picture, bulletTextureFailure);
}

void BSimple::update()
{
    // The speed grows before the move, so a shot made with speed 2 rises 2.3 pixels at first, then
    // 2.6.
    speed += acceleration;
    y -= speed;
    place();
}
