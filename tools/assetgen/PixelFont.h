#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>

#include <cstdint>
#include <string>
#include <vector>

// The game's pixel font: every glyph is a grid of '#' pixels. Row 6 sits on the
// baseline; rows 7 and 8 hang below it. An em is eight pixels, so at a character
// size of 24 each font pixel covers exactly 3 x 3 screen pixels.
namespace pixelfont {

constexpr int emPixels = 8;
constexpr int unitsPerPixel = 128;
constexpr int unitsPerEm = emPixels * unitsPerPixel;
constexpr int baselineRow = 6;

struct Glyph {
    std::vector<std::string> rows;
    int advance; // in font pixels
};

// Grid of a printable ASCII character (32..126); any other code gets the
// replacement box.
const Glyph& glyph(char32_t code);
const Glyph& missingGlyph();

// The font as an sfnt file with TrueType outlines.
std::vector<std::uint8_t> buildFontFile();

// Writes the font file where the game loads it, under root; false on a write failure.
bool writeFontFile(const std::string& root);

// Draws text straight from the grids (no display needed), top-left at (x, y),
// each font pixel as scale x scale pixels. Returns the width drawn.
int drawText(sf::Image& image, int x, int y, const std::string& text, int scale, sf::Color color);
int textWidth(const std::string& text, int scale);

} // namespace pixelfont
