#pragma once

#include <SFML/Graphics/Image.hpp>

#include <string>
#include <vector>

// The desktop icon: the player's ship climbing past a planet on a round patch
// of night sky, drawn as pixel art and written at whole multiples of it, and
// at the small sizes that Windows shows in title bars, lists and Alt+Tab.
namespace icon {

constexpr unsigned artSize = 64;

// The sizes written, in pixels: below the art's, and the art's whole multiples.
const std::vector<unsigned>& sizes();

// Where the icon of one size is kept, relative to the repository root.
std::string path(unsigned size);

// The window's own icon, which the game loads with its other pictures: the art.
std::string windowIconPath();

// The art at size x size pixels: scaled up without smoothing to a whole
// multiple; below the art's size, each pixel the average of the art it
// covers, weighted by opacity.
sf::Image picture(unsigned size);

} // namespace icon
