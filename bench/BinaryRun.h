#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Runs the real zephyrion binary as a player starts it, at its frame limit,
// under a private X server: a few launches timed to the first frame on screen,
// then one game of 20 seconds of play with a shot four times a second, read
// for its CPU time, peak memory, page faults and frames per second. A Windows
// build (a path ending in .exe) runs under Wine from its own folder, where its
// assets lie; a Linux binary from the current directory.
class BinaryRun {
public:
    explicit BinaryRun(const std::string& binary) : binaryPath(std::filesystem::absolute(binary)) {}

    void run();

    // From the start of the process to the first frame that is not all black.
    std::vector<double> firstFrameSeconds;
    double playCpuSeconds = 0;
    double playWallSeconds = 0;
    long playPeakKilobytes = 0;
    // From launch to exit, and of those the ones from the start of play on.
    long playMinorPageFaults = 0;
    long playMinorPageFaultsInPlay = 0;
    int playExitStatus = -1;
    // Distinct frames shown a second over the last seconds of play.
    double playFramesPerSecond = 0;

private:
    std::filesystem::path binaryPath;
};
