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

// What the session says to the game's window, in order, after the window
// procedure was installed `installs` times, and whether the game is then to end.
struct SessionMessages {
    const char* name;
    std::vector<std::pair<UINT, WPARAM>> messages;
    bool ends;
    int installs = 1;
};

class SessionEnd : public testing::TestWithParam<SessionMessages> {};

bool endedInOrder = false;

void noteTheEndInOrder()
{
    endedInOrder = true;
}

} // namespace

// The game's orderly end runs before the window answers a session's end,
// after which Windows may end the process; the request is noted too. Once
// noted, a request stays noted: each case runs in a process of its own.
TEST_P(SessionEnd, OnlyASessionThatReallyEndsEndsTheGameBeforeTheWindowAnswers)
{
    EXPECT_EXIT(
        {
            sf::Window window(sf::VideoMode(64, 64), "Zephyrion session end");
            for (int install = 0; install < GetParam().installs; ++install)
                quitWhenTheSessionEnds(window.getSystemHandle(), noteTheEndInOrder);
            for (const auto& [message, wParam] : GetParam().messages) {
                const LRESULT answer = SendMessageW(window.getSystemHandle(), message, wParam, ENDSESSION_LOGOFF);
                // Asked whether it may end, the game always lets the session go.
                if (message == WM_QUERYENDSESSION && !answer)
                    std::exit(4);
            }
            std::exit((quitRequested() ? 1 : 0) + (endedInOrder ? 2 : 0));
        },
        testing::ExitedWithCode(GetParam().ends ? 3 : 0), "");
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
            true},
        // A second install would make the procedure call itself without end.
        SessionMessages{"InstalledTwiceThenEnded", {{WM_QUERYENDSESSION, 0}, {WM_ENDSESSION, TRUE}}, true, 2}),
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
