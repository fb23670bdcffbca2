#include "harness/Process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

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
