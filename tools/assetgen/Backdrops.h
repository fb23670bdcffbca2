#pragma once

#include <SFML/Graphics/Image.hpp>

// Procedural space pictures, 256 x 240, shown at x4.
namespace backdrops {

// Opaque far layer; repeats vertically.
sf::Image farLayer();
// Mostly transparent near layer drawn over the far one at twice its speed; repeats vertically.
sf::Image nearLayer();
// Title screen with the game's logo, leaving quiet room for the texts drawn over it.
sf::Image title();

} // namespace backdrops
