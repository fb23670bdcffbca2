/*
 * Sinks an enemy straight down and, once its hp is below 100, tints it with a new random colour
 * every update.
 */
#include "enemies/Eeye.h"

#include <SFML/Config.hpp>

#include <cstdint>
#include <cstdlib>

namespace {

std::uint8_t colourChannel()
{
    // The remainder is 0 to 254, so the result is 1 to 255: it fits the byte and is never zero.
    return static_cast<std::uint8_t>(std::rand() % 255 + 1);
}

} // namespace

Eeye::Eeye(int startX) : Enemy(EnemyRow::Eeye)
{
    x = static_cast<float>(startX);
    loadTexture();
    sprite.scale(sf::Vector2f(stats.scale, stats.scale));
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
        const std::uint8_t blue = colourChannel();
        const std::uint8_t green = colourChannel();
        const std::uint8_t red = colourChannel();
        sprite.setColor(sf::Color(red, green, blue, 255));
    }
}
