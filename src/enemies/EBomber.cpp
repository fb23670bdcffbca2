#include "enemies/EBomber.h"

#include <cstdint>

EBomber::EBomber(std::int64_t lane) : Enemy(EnemyRow::EBomber)
{
    // Lanes 0, 1 and 2 are 250, 500 and 750; any other lane continues the spacing.
    x = stats.x + stats.xOther * static_cast<float>(lane);
    loadTexture();
    sprite.scale(sf::Vector2f(stats.scale, stats.scale));
}

void EBomber::loadTexture()
{
    loadImage(texture, stats.picture, enemyTextureFailure);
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
