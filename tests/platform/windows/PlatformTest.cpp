#include "platform/Platform.h"

#include <gtest/gtest.h>

#include <SFML/Window/Window.hpp>

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

// What the session says to the game's window, in order, and whether the game
// is then to quit.
struct SessionMessages {
    const char* name;
    std::vector<std::pair<UINT, WPARAM>> messages;
    bool quits;
};

class SessionEnd : public testing::TestWithParam<SessionMessages> {};

} // namespace

// Once noted, a request stays noted: each case runs in a process of its own.
TEST_P(SessionEnd, OnlyASessionThatReallyEndsAsksTheLoopToQuit)
{
    EXPECT_EXIT(
        {
            sf::Window window(sf::VideoMode(64, 64), "Zephyrion session end");
            quitWhenTheSessionEnds(window.getSystemHandle());
            for (const auto& [message, wParam] : GetParam().messages) {
                const LRESULT answer = SendMessageW(window.getSystemHandle(), message, wParam, ENDSESSION_LOGOFF);
                // Asked whether it may end, the game always lets the session go.
                if (message == WM_QUERYENDSESSION && !answer)
                    std::exit(2);
            }
            std::exit(quitRequested() ? 1 : 0);
        },
        testing::ExitedWithCode(GetParam().quits ? 1 : 0), "");
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, SessionEnd,
    testing::Values(
        SessionMessages{"Nothing", {}, false}, SessionMessages{"OnlyAsked", {{WM_QUERYENDSESSION, 0}}, false},
        SessionMessages{"Cancelled", {{WM_QUERYENDSESSION, 0}, {WM_ENDSESSION, FALSE}}, false},
        SessionMessages{"Ended", {{WM_QUERYENDSESSION, 0}, {WM_ENDSESSION, TRUE}}, true},
        SessionMessages{
            "CancelledThenEnded",
            {{WM_QUERYENDSESSION, 0}, {WM_ENDSESSION, FALSE}, {WM_QUERYENDSESSION, 0}, {WM_ENDSESSION, TRUE}},
            true}),
    [](const testing::TestParamInfo<SessionMessages>& session) { return std::string(session.param.name); });

// The game's words reach a file as they are: the C library adds no CR.
TEST(Output, StandardOutputAndErrorAreBinary)
{
    prepareProcess();
    EXPECT_EQ(_setmode(_fileno(stdout), _O_BINARY), _O_BINARY);
    EXPECT_EQ(_setmode(_fileno(stderr), _O_BINARY), _O_BINARY);
}

// Started in another folder, the program works in its own, where its assets lie.
TEST(Process, WorksInTheProgramsOwnFolder)
{
    ASSERT_TRUE(SetCurrentDirectoryW(std::filesystem::temp_directory_path().c_str()));
    prepareProcess();
    EXPECT_TRUE(std::filesystem::exists("tests_platform.exe")) << std::filesystem::current_path();
}

TEST(Desktop, UsableAreaLiesWithinTheScreen)
{
    const DesktopArea desktop = usableDesktopArea();
    const sf::IntRect& area = desktop.usable;
    EXPECT_GT(area.width, 0);
    EXPECT_GT(area.height, 0);
    EXPECT_GE(area.left, 0);
    EXPECT_GE(area.top, 0);
    EXPECT_LE(area.left + area.width, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_LE(area.top + area.height, GetSystemMetrics(SM_CYSCREEN));
    // The inside starts below the title bar.
    EXPECT_GE(desktop.insideOffset.x, 0);
    EXPECT_GT(desktop.insideOffset.y, 0);
}
