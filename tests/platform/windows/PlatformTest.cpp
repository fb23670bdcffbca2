#include "platform/Platform.h"

#include <gtest/gtest.h>

#include <SFML/Window/Window.hpp>

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>

// Once noted, a request stays noted: the test runs in a process of its own.
// (A console's Ctrl+C and Ctrl+Break cannot be sent under Wine, where these
// tests run, so that path is left to the handler's few lines.)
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
TEST(Output, StandardOutputAndErrorAreBinary)
{
    prepareProcess();
    EXPECT_EQ(_setmode(_fileno(stdout), _O_BINARY), _O_BINARY);
    EXPECT_EQ(_setmode(_fileno(stderr), _O_BINARY), _O_BINARY);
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
