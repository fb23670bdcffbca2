/*
 * Launches a game binary on a private display and measures it from outside, through screen
 * captures, key taps and the process's own counters. Constructing a Launch picks the command line,
 * spawns the process and returns only once a picture has appeared, so run() can send keys straight
 * after it. run() first times short launches that are told to quit at once, then plays one longer
 * game and takes its totals after the exit. A missing window or first frame, or a played game that
 * does not quit, ends the run with an exception.
 */
#include "BinaryRun.h"

#include "harness/Process.h"
#include "harness/VirtualDisplay.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr int launches = 5;
constexpr auto playTime = std::chrono::seconds(20);
constexpr auto timeBetweenShots = std::chrono::milliseconds(250);
// Bounds three waits: for the window, for the first frame and for the exit. The first frame's is
// counted from the launch, so a window that comes after 12 seconds leaves about 18 for the
// picture.
constexpr auto windowBound = std::chrono::seconds(30);
constexpr auto frameCountingTime = std::chrono::seconds(5);
constexpr auto timeBetweenCaptures = std::chrono::milliseconds(4);

bool drawn(const sf::Image& frame)
{
    // Four bytes a pixel. Alpha is not looked at, since an opaque black pixel has a non-zero alpha
    // and would count as drawn.
    const std::uint8_t* pixel = frame.getPixelsPtr();
    const std::uint8_t* end = pixel + 4u * frame.getSize().x * frame.getSize().y;
    for (; pixel != end; pixel += 4)
        if (pixel[0] || pixel[1] || pixel[2])
            return true;
    return false;
}

double secondsSince(Stopwatch::time_point start)
{
    return std::chrono::duration<double>(Stopwatch::now() - start).count();
}

// How a binary starts: a Windows build's .exe under Wine from its own folder,
// where it finds its DLL and assets; a Linux build as it is, from here.
struct CommandLine {
    std::string command;
    std::vector<std::string> arguments;
    std::filesystem::path workingDirectory;
};

CommandLine commandLineFor(const std::filesystem::path& binary)
{
    if (binary.extension() == ".exe")
        return {"wine", {binary.string()}, binary.parent_path()};
    return {binary.string(), {}, std::filesystem::current_path()};
}

// The game on `display`, started at `start`; its window once it shows a frame.
struct Launch {
    Launch(VirtualDisplay& display, const std::filesystem::path& binary) : Launch(display, commandLineFor(binary)) {}
    Launch(VirtualDisplay& display, const CommandLine& line)
        : start(Stopwatch::now()), game(line.command, line.arguments, line.workingDirectory, environmentFor(display))
    {
        window = display.waitForWindow("Zephyrion", windowBound);
        if (!window)
            throw std::runtime_error("the game's window did not come: " + game.standardError());
        // Read again and again without a pause: a frame read takes a few
        // milliseconds, which is then the measure's grain.
        while (!drawn(display.capture(window)))
            if (Stopwatch::now() - start > windowBound)
                throw std::runtime_error("the game drew no frame");
        firstFrame = secondsSince(start);
    }

    static Process::Environment environmentFor(const VirtualDisplay& display)
    {
        Process::Environment environment = Process::inheritedEnvironment();
        environment["DISPLAY"] = display.name();
        return environment;
    }

    // Must stay declared before `game`: members are built in this order, so the clock is read
    // before the process is spawned and its start-up is timed too.
    Stopwatch::time_point start;
    Process game;
    VirtualDisplay::WindowId window = 0;
    double firstFrame = 0;
};

} // namespace

void BinaryRun::run()
{
    VirtualDisplay display;
    for (int i = 0; i < launches; ++i) {
        Launch launch(display, binaryPath);
        firstFrameSeconds.push_back(launch.firstFrame);
        display.tap("Escape");
        launch.game.waitForExit(windowBound);
    }

    Launch launch(display, binaryPath);
    const long faultsBeforePlay = launch.game.minorPageFaults();
    display.tap("Return");
    const Stopwatch::time_point playEnd = Stopwatch::now() + playTime;
    // Covers the first 15 of the 20 seconds without captures; the last 5 belong to the counting
    // loop.
    while (Stopwatch::now() < playEnd - frameCountingTime) {
        display.tap("k");
        std::this_thread::sleep_for(timeBetweenShots);
    }
    // The backdrop scrolls every frame, so each frame shown differs from the
    // last; captures, several a frame, count them.
    int framesShown = 0;
    sf::Image last = display.capture(launch.window);
    Stopwatch::time_point nextShot = Stopwatch::now();
    const Stopwatch::time_point countingStart = Stopwatch::now();
    while (Stopwatch::now() < playEnd) {
        if (Stopwatch::now() >= nextShot) {
            display.tap("k");
            // Steps on from the planned time, not from now, so a slow capture does not stretch the
            // rhythm of the shots.
            nextShot += timeBetweenShots;
        }
        sf::Image frame = display.capture(launch.window);
        // The sizes are compared first because std::equal reads as many bytes from `last` as
        // `frame` has.
        if (frame.getSize() == last.getSize()
            && !std::equal(frame.getPixelsPtr(), frame.getPixelsPtr() + 4u * frame.getSize().x * frame.getSize().y,
                           last.getPixelsPtr()))
            ++framesShown;
        last = std::move(frame);
        std::this_thread::sleep_for(timeBetweenCaptures);
    }
    playFramesPerSecond = framesShown / secondsSince(countingStart);
    display.tap("Escape");
    if (!launch.game.waitForExit(windowBound))
        throw std::runtime_error("the game did not quit on Escape");
    playWallSeconds = secondsSince(launch.start);
    playCpuSeconds = launch.game.cpuSeconds();
    playPeakKilobytes = launch.game.peakResidentKilobytes();
    playMinorPageFaults = launch.game.minorPageFaults();
    // 9000 faults before play and 12000 at the exit give 3000 in play.
    playMinorPageFaultsInPlay = playMinorPageFaults - faultsBeforePlay;
    playExitStatus = launch.game.exitStatus();
}
