#include "harness/Polling.h"
#include "harness/Process.h"
#include "harness/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct NoDisplayCase {
    const char* label;
    const char* program;
    std::optional<std::string> display;
    const char* problem;
};

void PrintTo(const NoDisplayCase& noDisplayCase, std::ostream* out)
{
    *out << noDisplayCase.label;
}

class NoDisplay : public testing::TestWithParam<NoDisplayCase> {};

} // namespace

// Without a display the game, and the screenshots tool that plays it, say why
// in one line and end with status 1, where SFML alone would abort with a core
// dump.
TEST_P(NoDisplay, SaysSoInOneLineAndEndsWithStatus1)
{
    Process::Environment environment = Process::inheritedEnvironment();
    environment.erase("DISPLAY");
    if (GetParam().display)
        environment["DISPLAY"] = *GetParam().display;
    Process game(GetParam().program, {}, std::filesystem::current_path(), environment);

    ASSERT_TRUE(game.waitForExit(std::chrono::seconds(10)));
    EXPECT_EQ(game.exitStatus(), 1);
    const std::string message = game.standardError();
    EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
    EXPECT_NE(message.find(GetParam().problem), std::string::npos) << message;
    EXPECT_EQ(game.standardOutput(), "");
}

// No X server listens on display 4094: Xvfb hands out the lowest free numbers.
INSTANTIATE_TEST_SUITE_P(
    Machine, NoDisplay,
    testing::Values(NoDisplayCase{"unset", ZEPHYRION_BINARY, std::nullopt, "DISPLAY is not set"},
                    NoDisplayCase{"pointingNowhere", ZEPHYRION_BINARY, ":4094", "\":4094\""},
                    NoDisplayCase{"screenshotsUnset", ZEPHYRION_SCREENSHOTS, std::nullopt, "DISPLAY is not set"},
                    NoDisplayCase{"screenshotsPointingNowhere", ZEPHYRION_SCREENSHOTS, ":4094", "\":4094\""}),
    [](const testing::TestParamInfo<NoDisplayCase>& instance) { return instance.param.label; });

namespace {

struct NoOpenGlCase {
    const char* label;
    DesktopSetup desktop;
    std::optional<std::string> driversPath;
    const char* problem;
};

void PrintTo(const NoOpenGlCase& noOpenGlCase, std::ostream* out)
{
    *out << noOpenGlCase.label;
}

class NoOpenGl : public testing::TestWithParam<NoOpenGlCase> {};

DesktopSetup screenOf(int depth, std::vector<std::string> serverOptions = {})
{
    DesktopSetup desktop;
    desktop.depth = depth;
    desktop.serverOptions = std::move(serverOptions);
    return desktop;
}

} // namespace

// A display where OpenGL cannot draw: the game says what is missing in one
// line of its own and ends with status 1, where SFML alone dumps core, or
// fails on every picture after a wall of Mesa's, Xlib's and its own messages.
TEST_P(NoOpenGl, SaysSoInOneLineAndEndsWithStatus1)
{
    VirtualDisplay display(GetParam().desktop);
    Process::Environment environment = Process::inheritedEnvironment();
    environment["DISPLAY"] = display.name();
    if (GetParam().driversPath)
        environment["LIBGL_DRIVERS_PATH"] = *GetParam().driversPath;
    Process game(ZEPHYRION_BINARY, {}, ZEPHYRION_GAME_DIRECTORY, environment);

    ASSERT_TRUE(waitUntil(
        [&] { return !game.running() || display.waitForWindow("Zephyrion", std::chrono::milliseconds(0)) != 0; },
        std::chrono::seconds(20)));
    // Mesa 25 (Debian 13 on) has its software driver built in, and finds it
    // without the path.
    if (GetParam().driversPath && game.running())
        GTEST_SKIP() << "OpenGL starts here without LIBGL_DRIVERS_PATH";
    ASSERT_TRUE(game.waitForExit(std::chrono::seconds(10)));
    EXPECT_EQ(game.exitStatus(), 1);
    // The window is made after the sound device is tried, which may say that
    // there is none.
    std::string message = game.standardError();
    const std::string noSound = "Zephyrion: no sound device could be opened; playing without sound.\n";
    if (message.rfind(noSound, 0) == 0)
        message.erase(0, noSound.size());
    EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
    EXPECT_EQ(message.rfind("Zephyrion: the display \"" + display.name() + "\" offers no OpenGL", 0), 0u) << message;
    EXPECT_NE(message.find(GetParam().problem), std::string::npos) << message;
    EXPECT_EQ(game.standardOutput(), "");
}

INSTANTIATE_TEST_SUITE_P(Machine, NoOpenGl,
                         testing::Values(NoOpenGlCase{"withoutGlx", screenOf(24, {"-extension", "GLX"}), std::nullopt,
                                                      "no GLX"},
                                         NoOpenGlCase{"depth8", screenOf(8), std::nullopt, "no GLX"},
                                         NoOpenGlCase{"depth16", screenOf(16), std::nullopt, "16-bit screen"},
                                         NoOpenGlCase{"withoutDriver", screenOf(24), "/nonexistent", "no driver"}),
                         [](const testing::TestParamInfo<NoOpenGlCase>& instance) { return instance.param.label; });
