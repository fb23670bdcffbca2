/*
 * Flies an enemy shot by a fixed step on each axis per update. A positive speed moves it down the
 * screen, where y grows.
 */
#include "entities/BEnemy.h"

BEnemy::BEnemy(float startX, float startY, float startSpeed, float sidewaysStep)
    : Bullet(ShotRow::BEnemy, startX, startY, startSpeed), stepX(sidewaysStep)
{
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
