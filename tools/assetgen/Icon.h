#pragma once

#include <SFML/Graphics/Image.hpp>

#include <string>
#include <vector>

// The desktop icon: the player's ship climbing past a planet on a round patch
// of night sky, drawn as pixel art and written at whole multiples of it.
namespace icon {

constexpr unsigned artSize = 64;

// The sizes the icon theme gets, in pixels, each a whole multiple of the art.
const std::vector<unsigned>& sizes();

// Where the icon of one size is kept, relative to the repository root.
std::string path(unsigned size);

// The art scaled up without smoothing to size x size pixels.
sf::Image picture(unsigned size);

} // namespace icon
