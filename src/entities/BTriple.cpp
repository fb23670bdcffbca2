#include "entities/BTriple.h"

BTriple::BTriple(float startX, float startY, float sidewaysStep, float startSpeed)
    : Bullet(ShotRow::BTriple), stepX(sidewaysStep)
{
    x = startX;
    y = startY;
    speed = startSpeed;
    loadTexture();
    shape();
}

void BTriple::loadTexture()
{
    loadImage(texture, stats.picture, bulletTextureFailure);
}

void BTriple::update()
{
    y -= speed;
    x += stepX;
    place();
}
