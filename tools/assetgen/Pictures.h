#pragma once

#include <SFML/Graphics/Image.hpp>

#include <string>
#include <vector>

// A picture the game loads, drawn, with the cells the game cuts it into and the
// scale it shows them at.
struct Picture {
    std::string path; // relative to the repository root
    sf::Image image;
    int cellW;
    int cellH;
    int scale;
};

// Every picture the game loads.
std::vector<Picture> drawPictures();

// Writes the pictures under root; false on a write failure.
bool writePictures(const std::string& root, const std::vector<Picture>& pictures);

// Writes docs/contact-sheet.png, the pictures side by side at game scale, under
// root; false on a write failure.
bool writeContactSheet(const std::string& root, const std::vector<Picture>& pictures);

// Writes the desktop icon at each of its sizes, and the window's icon, under
// root; false on a write failure.
bool writeIcons(const std::string& root);
