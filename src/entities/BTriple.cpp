#include "entities/BTriple.h"
#include "entities/Tags.h"

BTriple::BTriple(float startX, float startY, float sidewaysStep, float startSpeed) : stepX(sidewaysStep)
{
    x = startX;
    y = startY;
    speed = startSpeed;
    tag = Tags::bullet;
    loadTexture();
    shape(3, 3, 6);
}

void BTriple::loadTexture()
{
    loadImage(texture, "assets/btriple.png", bulletTextureFailure);
}

void BTriple::update()
{
    y -= speed;
    x += stepX;
    place(-48, -48);
}
