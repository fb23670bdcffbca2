#pragma once

#include "sfml/Sfml.h"

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Audio/SoundSource.hpp>

#include <cstdint>
#include <vector>

// Whether a sound cue or a music stream is playing.
inline bool playing(const sf::SoundSource& cue)
{
    return cue.getStatus() == sf::SoundSource::Status::Playing;
}

// Binds a few seconds of silence to a cue, so that a test sees it play whatever
// the asset folder holds.
inline void giveSilence(sf::SoundBuffer& buffer)
{
    const std::vector<std::int16_t> samples(44100 * 5, 0);
    (void)loadMonoSamples(buffer, samples.data(), samples.size(), 44100);
}

// Opens a music stream on a few seconds of silence, as a WAV file kept in memory.
inline void openSilence(sf::Music& music)
{
    static const std::vector<char> file = [] {
        const std::uint32_t dataBytes = 44100 * 2 * 5;
        std::vector<char> bytes;
        auto text = [&](const char* chars) { bytes.insert(bytes.end(), chars, chars + 4); };
        auto number = [&](std::uint32_t value, int size) {
            for (int i = 0; i < size; ++i)
                bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
        };
        text("RIFF");
        number(36 + dataBytes, 4);
        text("WAVE");
        text("fmt ");
        number(16, 4);
        number(1, 2);         // PCM
        number(1, 2);         // mono
        number(44100, 4);     // sample rate
        number(44100 * 2, 4); // bytes per second
        number(2, 2);         // block size
        number(16, 2);        // bits per sample
        text("data");
        number(dataBytes, 4);
        bytes.resize(bytes.size() + dataBytes, 0);
        return bytes;
    }();
    (void)music.openFromMemory(file.data(), file.size());
}
