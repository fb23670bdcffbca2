#pragma once
#include <string>

// Writes every picture, the font, the contact sheet and the desktop icons under root;
// false on a write failure.
bool writePictures(const std::string& root);
