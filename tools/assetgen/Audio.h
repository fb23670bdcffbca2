#pragma once
#include <string>

// Writes the music tracks and the sound cues under root; false on a write failure.
bool writeAudio(const std::string& root);
