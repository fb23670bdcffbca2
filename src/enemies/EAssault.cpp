#include "enemies/EAssault.h"

EAssault::EAssault(int startX, float drift)
{
    kind = Assault;
    hp = 1;
    points = 500;
    speed = 14;
    driftX = drift;
    x = static_cast<float>(startX);
    y = -50;
    loadTexture();
    sprite.scale(4, 4);
}

void EAssault::loadTexture()
{
    loadImage(texture, "assets/16/eassault.png", enemyTextureFailure);
    sprite.setTextureRect(frame0);
}

void EAssault::update()
{
    y += speed;
    x += driftX;
    place();
    animateToggle(frame0, frame1);
}
