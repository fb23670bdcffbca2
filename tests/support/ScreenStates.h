#pragma once

#include "core/Game.h"

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include <cstdint>
#include <ostream>
#include <vector>

// The six screen-state flags of a game, comparable as one value.
struct ScreenFlags {
    bool titleScreen;
    bool levelIntro;
    bool paused;
    bool playerDying;
    bool gameOver;
    bool bossDefeated;

    bool operator==(const ScreenFlags& other) const
    {
        return titleScreen == other.titleScreen && levelIntro == other.levelIntro
            && paused == other.paused && playerDying == other.playerDying
            && gameOver == other.gameOver && bossDefeated == other.bossDefeated;
    }
};

inline std::ostream& operator<<(std::ostream& out, const ScreenFlags& flags)
{
    return out << "{title " << flags.titleScreen << ", intro " << flags.levelIntro << ", paused "
               << flags.paused << ", dying " << flags.playerDying << ", game over " << flags.gameOver
               << ", boss defeated " << flags.bossDefeated << "}";
}

inline ScreenFlags screenFlags(const Game& game)
{
    return {game.titleScreen, game.levelIntro, game.paused,
            game.playerDying, game.gameOver, game.bossDefeated};
}

// The screens as the transitions leave a game on them, with a frame counter
// typical of each: a title reached after a game keeps the count of that game.
enum Screen { Title, TitleAfterGame, Intro, Play, Paused, Dying, PausedDying, GameOver, Congratulations };

struct ScreenSetup {
    const char* name;
    ScreenFlags flags;
    int frameCount;
};

inline constexpr ScreenSetup screenSetups[] = {
    {"title", {true, false, false, false, false, false}, 0},
    {"title after a game", {true, false, false, false, false, false}, 300},
    {"level intro", {false, true, false, false, false, false}, -30},
    {"play", {false, false, false, false, false, false}, 200},
    {"paused", {false, false, true, false, false, false}, 200},
    {"dying", {false, false, false, true, false, false}, 200},
    {"paused while dying", {false, false, true, true, false, false}, 200},
    {"game over", {false, false, false, false, true, false}, 300},
    {"congratulations", {false, false, false, false, false, true}, 6200},
};

inline void enterScreen(Game& game, Screen screen)
{
    const ScreenSetup& setup = screenSetups[screen];
    game.titleScreen = setup.flags.titleScreen;
    game.levelIntro = setup.flags.levelIntro;
    game.paused = setup.flags.paused;
    game.playerDying = setup.flags.playerDying;
    game.gameOver = setup.flags.gameOver;
    game.bossDefeated = setup.flags.bossDefeated;
    game.frameCount = setup.frameCount;
}

// Binds a few seconds of silence to a cue, so that a test sees it play whatever
// the asset folder holds.
inline void giveSilence(sf::SoundBuffer& buffer)
{
    const std::vector<sf::Int16> samples(44100 * 5, 0);
    buffer.loadFromSamples(samples.data(), samples.size(), 1, 44100);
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
    music.openFromMemory(file.data(), file.size());
}
