#include "enemies/EBomber.h"

EBomber::EBomber(std::int64_t lane)
{
    kind = Bomber;
    hp = 2;
    points = 1000;
    speed = 10;
    // Lanes 0, 1 and 2 are 250, 500 and 750; any other lane continues the spacing.
    x = static_cast<float>(250 + 250 * lane);
    y = -50;
    loadTexture();
    sprite.scale(4, 4);
}

void EBomber::loadTexture()
{
    loadImage(texture, "assets/16/ebomber.png", enemyTextureFailure);
    sprite.setTextureRect(frame0);
}

void EBomber::update()
{
    // Single-precision limits: a reading of exactly 0.3 s or 2.3 s matches
    // neither side and keeps the speed it had.
    const float t = phaseClock.getElapsedTime().asSeconds();
    if (t < 0.3f)
        speed = 10;
    else if (t > 0.3f && t < 2.3f)
        speed = 0;
    else if (t > 2.3f)
        speed = -10;
    y += speed;
    place();
    if (hp == 1)
        sprite.setColor(sf::Color::Red);
    animateToggle(frame0, frame1);
}
