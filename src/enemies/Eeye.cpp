#include "enemies/Eeye.h"

#include <SFML/Config.hpp>

#include <cstdlib>

namespace {

sf::Uint8 colourChannel()
{
    return static_cast<sf::Uint8>(std::rand() % 255 + 1);
}

} // namespace

Eeye::Eeye(int startX) : Enemy(EnemyRow::Eeye)
{
    x = static_cast<float>(startX);
    loadTexture();
    sprite.scale(stats.scale, stats.scale);
}

void Eeye::loadTexture()
{
    loadImage(texture, stats.picture, enemyTextureFailure);
    sprite.setTextureRect(frame0);
}

void Eeye::update()
{
    y += speed;
    place();
    animateToggle(frame0, frame1);
    if (hp < 100) {
        // Drawn blue, green, red: the first number goes to the last channel.
        const sf::Uint8 blue = colourChannel();
        const sf::Uint8 green = colourChannel();
        const sf::Uint8 red = colourChannel();
        sprite.setColor(sf::Color(red, green, blue, 255));
    }
}
