#pragma once

#include <SFML/Graphics/Color.hpp>

#include <cstdint>
#include <string>
#include <vector>

// The game's one palette. Pixel art grids name colours by a single character;
// procedural pictures pick from the same entries so everything sits together.
struct PaletteEntry {
    char key;
    const char* name;
    sf::Color color;
};

const std::vector<PaletteEntry>& palette();

// Colour of a grid character; '.' and ' ' are transparent. Throws on an unknown key
// so a typo in a grid fails the tool instead of painting a wrong pixel.
sf::Color paletteColor(char key);

// Same colour with another alpha, for glows and translucent layers.
sf::Color paletteColor(char key, std::uint8_t alpha);
