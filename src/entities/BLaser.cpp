#include "entities/BLaser.h"
#include "entities/Tags.h"

BLaser::BLaser(float startX, float startY, float startSpeed)
{
    x = startX;
    y = startY;
    speed = startSpeed;
    tag = Tags::bullet;
    loadTexture();
    shape(3, 3, 3);
}

void BLaser::loadTexture()
{
    loadImage(texture, "assets/blaser.png", bulletTextureFailure);
}

void BLaser::update()
{
    y -= speed;
    place(-48, -48);
}
