#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Every music track and sound cue of the game, as paths under assets/
// (such as "music/Level1.ogg").
std::vector<std::string> audioFiles();

// One of them as the synthesiser plays it: 16-bit mono samples at 44100 Hz.
// Throws std::invalid_argument on an unknown file or a fault in a song's notes.
std::vector<std::int16_t> synthesiseAudio(const std::string& file);

// Writes one of them under root/assets; false on a fault or a write failure.
bool writeAudioFile(const std::string& root, const std::string& file);

// Writes the music tracks and the sound cues under root; false on a write failure.
bool writeAudio(const std::string& root);
