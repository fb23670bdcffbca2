#include "platform/Platform.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace {

class QuitSignal : public testing::TestWithParam<int> {};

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
