#pragma once

#include "harness/TemporaryDirectory.h"

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// A program started for a test, as a user's shell would start it: its own
// working directory and environment, standard output and standard error
// captured in files of its own, and its exit status, CPU time, peak memory
// and page faults read when it ends. A process still running when the object
// goes is killed.
//
//     Process::Environment environment = Process::inheritedEnvironment();
//     environment["DISPLAY"] = display.name();
//     Process game(binary, {}, scratchDirectory, environment);
//     ...
//     ASSERT_TRUE(game.waitForExit(std::chrono::seconds(5)));
//     EXPECT_EQ(game.exitStatus(), 0);
//     EXPECT_EQ(game.standardOutput(), "");
class Process {
public:
    // Variable name to value; a name left out is unset in the process.
    using Environment = std::map<std::string, std::string>;

    // This test's own environment, to be changed for the process.
    static Environment inheritedEnvironment();

    // Starts `command` (a path, or a name looked up on PATH) with `arguments`
    // in `workingDirectory`. A command that cannot be started ends at once
    // with status 127, as in a shell.
    Process(const std::string& command, const std::vector<std::string>& arguments,
            const std::filesystem::path& workingDirectory, const Environment& environment);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t id() const { return pid; }
    bool running();

    // Waits until the process has ended, at most `bound`; false if it still runs.
    bool waitForExit(std::chrono::milliseconds bound);
    // Sends SIGTERM and waits for the end; one still running after `patience`
    // is killed, so that a program stuck in its shutdown (an X server seen
    // once) cannot hold a test past its time limit.
    void stop(std::chrono::milliseconds patience = std::chrono::seconds(20));
    // Sends `signal` and returns at once.
    void signal(int number);

    // Valid once the process has ended: its exit code, or 128 plus the number
    // of the signal that ended it, as a shell reports it (134 for an abort).
    int exitStatus() const { return status; }
    // User and system time of the ended process, all its threads together.
    double cpuSeconds() const { return cpuTime; }
    // The most memory the ended process held resident at once, in kilobytes.
    long peakResidentKilobytes() const { return peakResident; }
    // Page faults that needed no read from disk, all threads together: mostly
    // memory touched for the first time since it was mapped. So far while the
    // process runs, all of them once it has ended.
    long minorPageFaults() const;

    // What the process has written so far.
    std::string standardOutput() const;
    std::string standardError() const;
    std::uintmax_t standardErrorSize() const;

private:
    bool reap(int options);

    TemporaryDirectory captureDirectory;
    pid_t pid = -1;
    bool ended = false;
    int status = -1;
    double cpuTime = 0;
    long peakResident = 0;
    long minorFaults = 0;
};
