#pragma once
#include <string>

// Writes every picture, the font and the contact sheet under root; false on a write failure.
bool writePictures(const std::string& root);
