#include "e2e/GameSession.h"
#include "sfml/Sfml.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace {

const std::string noDeviceLine = "Zephyrion: no sound device could be opened; playing without sound.\n";

struct PlayedRun {
    int exitStatus;
    std::string standardOutput;
    std::string standardError;
    double cpuSeconds;
    double wallSeconds;
};

std::size_t occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// Standard output less the words a shot that hits says ("CRASH", "Yes") and an
// explosion's end ("boom"): those depend on the timing of the shots.
std::string withoutHitWords(std::string output)
{
    for (const std::string word : {"CRASH\n", "Yes", "boom"})
        for (std::size_t at = output.find(word); at != std::string::npos; at = output.find(word))
            output.erase(at, word.size());
    return output;
}

bool shipOnScreen(const sf::Image& frame)
{
    // The red of the ship's wing tips lies nowhere on the title or the backdrops.
    int red = 0;
    for (unsigned y = 600; y < frame.getSize().y; ++y)
        for (unsigned x = 0; x < frame.getSize().x; ++x)
            red += pixelAt(frame, x, y) == sf::Color(206, 42, 52);
    return red > 20;
}

// What a new user does: the title, Enter, five seconds of play with a shot
// now and then, Escape.
PlayedRun playFiveSeconds(const GameSession::EnvironmentChanges& environment)
{
    const auto start = std::chrono::steady_clock::now();
    GameSession game(std::filesystem::current_path(), environment);
    EXPECT_TRUE(game.waitForWindow());
    game.display.tap("Return");
    EXPECT_TRUE(game.waitForScreen(shipOnScreen));
    const auto playEnd = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < playEnd) {
        game.display.tap("k");
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    EXPECT_TRUE(game.quit());
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    return {game.process.exitStatus(), game.process.standardOutput(), game.process.standardError(),
            game.process.cpuSeconds(), wall.count()};
}

} // namespace

// On a machine without a sound device (CI's has none) the game plays on without
// sound: it says so once, and costs no more than with OpenAL's silent output.
TEST(SoundlessMachine, PlaysOnQuietlyAndCheaply)
{
    const PlayedRun silentOutput = playFiveSeconds({{"ALSOFT_DRIVERS", "null"}});
    const PlayedRun asInstalled = playFiveSeconds({{"ALSOFT_DRIVERS", std::nullopt}});

    std::cout << "stderr " << asInstalled.standardError.size() << " bytes, " << asInstalled.cpuSeconds << " CPU s in "
              << asInstalled.wallSeconds << " s; with the silent output " << silentOutput.standardError.size()
              << " bytes, " << silentOutput.cpuSeconds << " CPU s in " << silentOutput.wallSeconds << " s\n";
    EXPECT_EQ(asInstalled.exitStatus, 0);
    EXPECT_EQ(withoutHitWords(asInstalled.standardOutput), "");
    // Without a device the game says so once; with one it says nothing.
    EXPECT_LE(occurrences(asInstalled.standardError, noDeviceLine), 1u);
    EXPECT_LE(asInstalled.standardError.size(), silentOutput.standardError.size() + noDeviceLine.size());
    EXPECT_LE(asInstalled.cpuSeconds / asInstalled.wallSeconds,
              1.3 * silentOutput.cpuSeconds / silentOutput.wallSeconds + 0.1);
}
