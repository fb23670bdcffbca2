#include "harness/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

// Stand-ins for an X server's start, by what the starter writes and when it
// ends: the name is waited for while a server may still write it, and not
// once the starter has failed.
TEST(AnnouncedDisplayName, IsTheNumberTheServerWritesOrNoneOnceTheStarterFails)
{
    const struct {
        const char* starter;
        const char* name;
    } cases[] = {
        {"echo 7", ":7"},
        // A shell that leaves the server in the background ends before it writes.
        {"(sleep 0.3; echo 12) &", ":12"},
        {"echo Xvfb failed >&2; exit 1", ""},
        {"exec a-command-that-does-not-exist", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.starter);
        Process starter("sh", {"-c", c.starter}, std::filesystem::current_path(), Process::inheritedEnvironment());
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(announcedDisplayName(starter), c.name);
        // Well before the 20 s that a server that writes nothing is given.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    }
}
