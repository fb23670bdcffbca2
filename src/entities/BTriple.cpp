/*
 * Flies one shot of the spread: speed lifts it while stepX carries it left when negative, right
 * when positive.
 */
#include "entities/BTriple.h"

BTriple::BTriple(float startX, float startY, float sidewaysStep, float startSpeed)
    : Bullet(ShotRow::BTriple, startX, startY, startSpeed), stepX(sidewaysStep)
{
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
