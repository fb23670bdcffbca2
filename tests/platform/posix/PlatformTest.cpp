#include "platform/Platform.h"
#include "core/OnceEachReport.h"
#include "harness/Process.h"
#include "harness/VirtualDisplay.h"

#include <gtest/gtest.h>

// After GoogleTest, which names a type None, Xlib's macro.
#include <X11/Xlib.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <ostream>
#include <string>

namespace {

class QuitSignal : public testing::TestWithParam<int> {};

// A private X server that ends with its last client, and its display's name.
struct Server {
    Server()
        : process("Xvfb", {"-displayfd", "1", "-screen", "0", "640x480x24", "-nolisten", "tcp", "-terminate"}, "/",
                  Process::inheritedEnvironment()),
          name(announcedDisplayName(process))
    {
    }

    Process process;
    std::string name;
};

} // namespace

// In a child process of its own: the first signal is only noted, for the key
// handler to end the loop; a second of the same kind ends the process.
TEST_P(QuitSignal, IsNotedOnceAndKillsTheSecondTime)
{
    EXPECT_EXIT(
        {
            quitOnRequests();
            if (quitRequested())
                std::exit(1);
            std::raise(GetParam());
            if (!quitRequested())
                std::exit(2);
            std::raise(GetParam());
            std::exit(3);
        },
        testing::KilledBySignal(GetParam()), "");
}

// Started with the signal ignored, as nohup does for SIGHUP or a shell for a
// background job's SIGINT: it stays ignored, and the game plays on.
TEST_P(QuitSignal, InheritedAsIgnoredStaysIgnored)
{
    EXPECT_EXIT(
        {
            std::signal(GetParam(), SIG_IGN);
            quitOnRequests();
            std::raise(GetParam());
            std::exit(quitRequested() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Session, QuitSignal, testing::Values(SIGTERM, SIGINT, SIGHUP));

// Output to a pipe whose reader has gone: the write fails, and the process
// lives on.
TEST(ClosedOutput, AWriteFailsQuietly)
{
    EXPECT_EXIT(
        {
            prepareProcess();
            int ends[2];
            if (pipe(ends) != 0)
                std::exit(1);
            close(ends[0]);
            const bool failed = write(ends[1], "boom", 4) < 0 && errno == EPIPE;
            std::exit(failed ? 0 : 2);
        },
        testing::ExitedWithCode(0), "");
}

// Where the game is the X server's only client, the check that a display is
// there must not close the server's last connection before SFML opens its
// own: the server would reset, or end as this one is told to, and SFML
// aborts when it cannot connect.
TEST(Display, TheCheckLeavesTheServerUpForTheWindow)
{
    Server server;
    ASSERT_FALSE(server.name.empty()) << server.process.standardError();
    EXPECT_EXIT(
        {
            setenv("DISPLAY", server.name.c_str(), 1);
            if (!displayAvailable())
                std::exit(1);
            Display* const window = XOpenDisplay(nullptr);
            if (!window)
                std::exit(2);
            XCloseDisplay(window);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

// The display goes while SFML's error stream holds a report without its line
// break: the process ends at once with status 1, and says that report first.
TEST(Display, ItsLossSaysTheUnfinishedReportBeforeEnding)
{
    Server server;
    ASSERT_FALSE(server.name.empty()) << server.process.standardError();
    EXPECT_EXIT(
        {
            Display* const connection = XOpenDisplay(server.name.c_str());
            if (!connection)
                std::exit(2);
            endWhenTheDisplayGoesAway(OnceEachReport::passOnEverythingHeld);
            OnceEachReport filter(std::cerr.rdbuf());
            std::ostream errors(&filter);
            errors << "Failed to open the sound device" << std::flush;
            server.process.signal(SIGKILL);
            XSync(connection, False);
            std::exit(3);
        },
        testing::ExitedWithCode(1), "Failed to open the sound deviceZephyrion: the X display .* went away");
}
