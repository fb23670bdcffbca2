#pragma once

#include <SFML/Graphics/Image.hpp>

// Pixel-art sheets: hand-drawn palette grids, put together and
// outlined, and the few effects that are easier to paint with code.
namespace sprites {

sf::Image player();
sf::Image lifeIcon();
sf::Image energyGauge();
sf::Image simpleShot();
sf::Image laserShot();
sf::Image tripleShot();
sf::Image energyShield();

enum class PowerUp { Laser, Triple, Life, Blast, Energy };
sf::Image powerUp(PowerUp kind);

sf::Image cannon();
sf::Image doubleCannon();
sf::Image assault();
sf::Image bomber();
sf::Image eye();
sf::Image bossBullet();
sf::Image bossAries();

sf::Image playerExplosion();
sf::Image enemyExplosion();

} // namespace sprites
