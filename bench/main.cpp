// bench: what the game costs on this machine. From the repository root, under
// an X server with software OpenGL:
//   bench [level] [--desktop WIDTHxHEIGHT]
//                   plays the whole level in-process, frame limit lifted, and
//                   prints the cost of every phase and the slowest frames; with
//                   a desktop, the window is the one the game opens on a
//                   screen of that size (scaled down where the frame does not fit)
//   bench binary [path...]
//                   runs the real binary (this build's, or each one named, in
//                   turn: a Windows build's zephyrion.exe runs under Wine)
//                   at its frame limit and prints its launch time to the
//                   first frame, CPU time, frames per second in play, peak
//                   memory and minor page faults
#include "BinaryRun.h"
#include "FrameReport.h"
#include "LevelRun.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace {

const char* environmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "(unset)";
}

void printConditions()
{
    std::printf("GALLIUM_DRIVER=%s LIBGL_ALWAYS_SOFTWARE=%s ALSOFT_DRIVERS=%s LP_NUM_THREADS=%s "
                "MESA_SHADER_CACHE_DISABLE=%s\n",
                environmentValue("GALLIUM_DRIVER"), environmentValue("LIBGL_ALWAYS_SOFTWARE"),
                environmentValue("ALSOFT_DRIVERS"), environmentValue("LP_NUM_THREADS"),
                environmentValue("MESA_SHADER_CACHE_DISABLE"));
}

// "1366x768" as a screen of that size; nullopt if it names none.
std::optional<DesktopArea> desktopOfSize(const std::string& size)
{
    int width = 0, height = 0;
    char end = 0;
    if (std::sscanf(size.c_str(), "%dx%d%c", &width, &height, &end) != 2 || width <= 0 || height <= 0)
        return std::nullopt;
    return DesktopArea{sf::IntRect(sf::Vector2i(0, 0), sf::Vector2i(width, height)), sf::Vector2i(0, 0)};
}

int playLevel(const std::optional<DesktopArea>& desktop)
{
    // As the game does, first: it also keeps the X server from resetting when
    // the level run's first connection closes, as xvfb-run's would.
    if (!displayAvailable())
        return 1;
    LevelRun run;
    if (desktop)
        run.desktop = *desktop;
    run.play();
    printConditions();
    std::printf("the level in-process, frame limit lifted, in a window of %u x %u: %zu iterations in %.1f s\n",
                run.windowSize.x, run.windowSize.y, run.frames.size(), run.seconds);
    printFrameReport(stdout, run.frames);
    std::printf("\n");
    if (run.incidents.empty())
        std::printf("the pilot kept the ship from every hit\n");
    for (const std::string& incident : run.incidents)
        std::printf("%s\n", incident.c_str());
    return 0;
}

int runBinary(const std::string& binary)
{
    BinaryRun run(binary);
    run.run();
    printConditions();
    std::vector<double> sorted = run.firstFrameSeconds;
    std::sort(sorted.begin(), sorted.end());
    std::printf("launch to first drawn frame (s):");
    for (double seconds : run.firstFrameSeconds)
        std::printf(" %.3f", seconds);
    std::printf("; median %.3f\n", sorted[sorted.size() / 2]);
    std::printf("%s\n", binary.c_str());
    std::printf("a game of 20 s of play at the frame limit: %.1f CPU s (user + system) over %.1f s from launch "
                "to exit, %.1f frames a second in play, peak resident memory %.1f MiB, %ld minor page faults (%ld "
                "of them from the start of play), exit status %d\n",
                run.playCpuSeconds, run.playWallSeconds, run.playFramesPerSecond,
                static_cast<double>(run.playPeakKilobytes) / 1024, run.playMinorPageFaults,
                run.playMinorPageFaultsInPlay, run.playExitStatus);
    return run.playExitStatus == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        if (arguments.empty() || (arguments[0] == "level" && arguments.size() == 1))
            return playLevel(std::nullopt);
        if (arguments[0] == "level" && arguments.size() == 3 && arguments[1] == "--desktop") {
            const std::optional<DesktopArea> desktop = desktopOfSize(arguments[2]);
            if (desktop)
                return playLevel(desktop);
        }
        if (arguments[0] == "binary" && arguments.size() == 1)
            return runBinary(ZEPHYRION_BINARY);
        if (arguments[0] == "binary") {
            int status = 0;
            for (auto binary = arguments.begin() + 1; binary != arguments.end(); ++binary)
                status |= runBinary(*binary);
            return status;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return 1;
    }
    std::fprintf(stderr, "usage: bench [level [--desktop WIDTHxHEIGHT] | binary [path...]]\n");
    return 2;
}
