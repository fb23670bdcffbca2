#include "platform/Platform.h"

#include <gtest/gtest.h>

#include <SFML/Window/Window.hpp>

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

// Windows hands a console's request to a thread of its own: the flag is
// polled for, a bounded while.
bool quitNotedWithin(std::chrono::milliseconds bound)
{
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!quitRequested() && std::chrono::steady_clock::now() < end)
        std::this_thread::yield();
    return quitRequested();
}

} // namespace

// Each in a process of its own, since the request, once noted, stays noted.
TEST(ConsoleRequest, CtrlBreakIsNotedForTheLoop)
{
    EXPECT_EXIT(
        {
            quitOnRequests();
            if (quitRequested())
                std::exit(1);
            GenerateConsoleCtrlEvent(CTRL_BREAK_EVENT, 0);
            std::exit(quitNotedWithin(std::chrono::seconds(5)) ? 0 : 2);
        },
        testing::ExitedWithCode(0), "");
}

TEST(SessionEnd, LogOffAskedOfTheWindowIsNotedForTheLoop)
{
    EXPECT_EXIT(
        {
            sf::Window window(sf::VideoMode(64, 64), "Zephyrion session end");
            quitWhenTheSessionEnds(window.getSystemHandle());
            if (quitRequested())
                std::exit(1);
            const LRESULT mayEnd = SendMessageW(window.getSystemHandle(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF);
            std::exit(mayEnd && quitRequested() ? 0 : 2);
        },
        testing::ExitedWithCode(0), "");
}

// The game's words reach a file as they are: the C library adds no CR.
TEST(Output, StandardOutputIsBinary)
{
    prepareProcess();
    EXPECT_EQ(_setmode(_fileno(stdout), _O_BINARY), _O_BINARY);
}

TEST(Desktop, UsableAreaLiesWithinTheScreen)
{
    const sf::IntRect area = usableDesktopArea();
    EXPECT_GT(area.width, 0);
    EXPECT_GT(area.height, 0);
    EXPECT_GE(area.left, 0);
    EXPECT_GE(area.top, 0);
    EXPECT_LE(area.left + area.width, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_LE(area.top + area.height, GetSystemMetrics(SM_CYSCREEN));
}
