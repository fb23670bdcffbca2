/*
 * Holds the colour table and looks colours up by their one-character key. The lookup with an alpha
 * builds on the plain one, so both accept the same keys and fail alike.
 */
#include "assetgen/Palette.h"

#include <cstdint>
#include <stdexcept>

// The table is built on the first call and shared afterwards, so the returned reference stays
// valid. Keys are case-sensitive and must be unique, because the lookup stops at the first match.
const std::vector<PaletteEntry>& palette()
{
    // clang-format off
    static const std::vector<PaletteEntry> entries = {
        {'k', "ink", {14, 10, 24}},
        {'K', "shadow", {38, 30, 58}},
        {'1', "iron", {62, 62, 92}},
        {'2', "steel", {104, 110, 140}},
        {'3', "silver", {160, 168, 192}},
        {'w', "white", {242, 246, 255}},
        {'N', "void", {6, 8, 22}},
        {'n', "night", {14, 20, 48}},
        {'u', "deep blue", {26, 40, 90}},
        {'b', "blue", {42, 84, 168}},
        {'B', "azure", {72, 142, 232}},
        {'c', "cyan", {86, 212, 242}},
        {'C', "ice", {186, 240, 255}},
        {'t', "teal", {20, 84, 96}},
        {'T', "sea", {38, 150, 138}},
        {'g', "green", {36, 120, 58}},
        {'G', "lime", {120, 208, 72}},
        {'l', "mint", {204, 246, 146}},
        {'Y', "cream", {255, 246, 196}},
        {'y', "yellow", {255, 216, 72}},
        {'o', "orange", {240, 134, 40}},
        {'r', "red", {206, 42, 52}},
        {'R', "wine", {108, 20, 44}},
        {'m', "rust", {132, 64, 44}},
        {'s', "sand", {214, 168, 112}},
        {'p', "plum", {72, 32, 110}},
        {'P', "violet", {146, 78, 204}},
        {'v', "lilac", {204, 156, 246}},
        {'M', "magenta", {222, 58, 162}},
        {'i', "pink", {255, 150, 190}},
    };
    // clang-format on
    return entries;
}

sf::Color paletteColor(char key)
{
    // Tested before the table, so an entry keyed '.' or ' ' could not be reached.
    if (key == '.' || key == ' ')
        return sf::Color::Transparent;
    for (const PaletteEntry& e : palette())
        if (e.key == key)
            return e.color;
    throw std::invalid_argument(std::string("no palette colour for '") + key + "'");
}

// Replaces the alpha rather than scaling it. The two transparent keys therefore come out as black
// with the given alpha, and an unknown key still throws.
sf::Color paletteColor(char key, std::uint8_t alpha)
{
    sf::Color c = paletteColor(key);
    c.a = alpha;
    return c;
}
