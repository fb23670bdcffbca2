#pragma once

#include <SFML/Graphics/Image.hpp>

#include <string>
#include <vector>

struct SheetEntry {
    std::string name;
    const sf::Image* image;
    int cellW;
    int cellH;
    int scale; // as the game draws it
};

// Every picture side by side at game scale, over a checkerboard so that
// transparency shows, each named and its cells numbered.
sf::Image contactSheet(const std::vector<SheetEntry>& entries, int width);
