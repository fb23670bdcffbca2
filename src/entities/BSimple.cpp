#include "entities/BSimple.h"
#include "entities/Tags.h"

BSimple::BSimple(float startX, float startY, float startSpeed)
{
    x = startX;
    y = startY;
    speed = startSpeed;
    tag = Tags::bullet;
    loadTexture();
    shape(2, 2, 3);
}

void BSimple::loadTexture()
{
    loadImage(texture, "assets/bsimple.png", bulletTextureFailure);
}

void BSimple::update()
{
    speed += acceleration;
    y -= speed;
    place(-32, -32);
}
