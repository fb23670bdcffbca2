#include "core/QuitSignals.h"

#include <gtest/gtest.h>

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
            quitOnSignals();
            if (quitSignalled())
                std::exit(1);
            std::raise(GetParam());
            if (!quitSignalled())
                std::exit(2);
            std::raise(GetParam());
            std::exit(3);
        },
        testing::KilledBySignal(GetParam()), "");
}

INSTANTIATE_TEST_SUITE_P(Session, QuitSignal, testing::Values(SIGTERM, SIGINT, SIGHUP));
