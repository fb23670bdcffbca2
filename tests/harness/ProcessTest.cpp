#include "harness/Process.h"
#include "harness/Polling.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct FaultCase {
    const char* label;
    std::vector<std::string> arguments;
    long leastFaults;
    long mostFaults;
};

void PrintTo(const FaultCase& faultCase, std::ostream* out)
{
    *out << faultCase.label;
}

class ProcessFaults : public testing::TestWithParam<FaultCase> {};

} // namespace

// dd reads 1 MiB from /dev/zero into a fresh buffer, too small for a huge page:
// each of its 256 pages faults once. Doing nothing, dd faults about a hundred
// times, fewer than its peak memory in kilobytes.
TEST_P(ProcessFaults, CountsTheMinorFaultsOfTheEndedProcess)
{
    Process child("dd", GetParam().arguments, std::filesystem::current_path(), Process::inheritedEnvironment());

    ASSERT_TRUE(child.waitForExit(std::chrono::seconds(10)));
    ASSERT_EQ(child.exitStatus(), 0) << child.standardError();
    EXPECT_GE(child.minorPageFaults(), GetParam().leastFaults);
    EXPECT_LT(child.minorPageFaults(), GetParam().mostFaults);
}

INSTANTIATE_TEST_SUITE_P(
    Buffer, ProcessFaults,
    testing::Values(FaultCase{"none", {"count=0", "status=none"}, 1, 256},
                    FaultCase{"of1MiB", {"if=/dev/zero", "of=/dev/null", "bs=1M", "count=1", "status=none"}, 256, 768}),
    [](const testing::TestParamInfo<FaultCase>& instance) { return instance.param.label; });

// Read from /proc while it runs; what wait4 reports at the end includes them.
TEST(Process, CountsTheMinorFaultsSoFarWhileRunning)
{
    Process child("sleep", {"60"}, std::filesystem::current_path(), Process::inheritedEnvironment());

    ASSERT_TRUE(waitUntil([&child] { return child.minorPageFaults() > 0; }, std::chrono::seconds(10)));
    const long running = child.minorPageFaults();
    EXPECT_TRUE(child.running());
    child.stop();
    EXPECT_GE(child.minorPageFaults(), running);
}

// A program that ignores the request to end is killed once the patience is spent.
TEST(Process, StopKillsAProgramThatIgnoresTheRequest)
{
    Process child("sh", {"-c", "trap '' TERM; exec sleep 60"}, std::filesystem::current_path(),
                  Process::inheritedEnvironment());
    // Once it is sleep, the shell has set the signal aside.
    const std::string name = "/proc/" + std::to_string(child.id()) + "/comm";
    ASSERT_TRUE(waitUntil(
        [&name] {
            std::ifstream comm(name);
            std::string command;
            return std::getline(comm, command) && command == "sleep";
        },
        std::chrono::seconds(10)));

    child.stop(std::chrono::milliseconds(200));

    EXPECT_FALSE(child.running());
    EXPECT_EQ(child.exitStatus(), 128 + SIGKILL);
}
