#include "e2e/Screens.h"
#include "harness/Process.h"
#include "harness/TemporaryDirectory.h"
#include "harness/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

const std::filesystem::path gameDirectory = ZEPHYRION_GAME_DIRECTORY;

sf::Image loaded(const std::filesystem::path& path)
{
    sf::Image image;
    EXPECT_TRUE(image.loadFromFile(path.string())) << path;
    return image;
}

} // namespace

// Run as the README shows on a machine without a sound device (CI's has none),
// the tool makes the game's start-up checks and says once that it plays
// silently, where OpenAL's complaints ran to millions of lines. Its clocks move
// a frame's time a frame, so its scenes are those in docs/ on any machine: the
// boss with its first ring, not a swirl of rings that a slow frame rate made.
TEST(ScreenshotsTool, WithoutASoundDeviceTakesTheScenesOfTheReadme)
{
    VirtualDisplay display;
    TemporaryDirectory output;
    Process::Environment environment = Process::inheritedEnvironment();
    environment["DISPLAY"] = display.name();
    environment.erase("ALSOFT_DRIVERS");
    Process tool(ZEPHYRION_SCREENSHOTS, {output.path().string()}, gameDirectory, environment);
    ASSERT_TRUE(tool.waitForExit(std::chrono::minutes(3)));

    const std::string errors = tool.standardError();
    EXPECT_EQ(tool.exitStatus(), 0) << errors;
    EXPECT_LT(std::count(errors.begin(), errors.end(), '\n'), 20) << errors;
    for (const char* scene : {"title.png", "play.png", "debug.png", "boss.png"}) {
        const std::filesystem::path shot = output.path() / scene;
        EXPECT_NE(errors.find("screenshots: wrote " + shot.string() + "\n"), std::string::npos) << errors;
        const sf::Image taken = loaded(shot);
        const sf::Image committed = loaded(gameDirectory / "docs" / scene);
        ASSERT_EQ(taken.getSize(), committed.getSize()) << scene;
        EXPECT_LT(differingShare(taken, committed), 0.005) << scene;
    }
}
