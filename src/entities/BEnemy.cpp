#include "entities/BEnemy.h"
#include "entities/Tags.h"

BEnemy::BEnemy(float startX, float startY, float startSpeed, float sidewaysStep) : stepX(sidewaysStep)
{
    x = startX;
    y = startY;
    speed = startSpeed;
    tag = Tags::enemyBullet;
    loadTexture();
    // The plain shot's picture flipped upside down.
    shape(2, -2, 3);
}

void BEnemy::loadTexture()
{
    loadImage(texture, "assets/bsimple.png", bulletTextureFailure);
}

void BEnemy::update()
{
    x += stepX;
    y += speed;
    // After the flip the sprite's position is the picture's lower-left corner.
    place(-32, 32);
}
