#include "e2e/GameSession.h"
#include "e2e/Screens.h"
#include "harness/Polling.h"
#include "harness/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <thread>

// What a desktop session does to a running program: its display goes away at
// logout or in a crash, it is sent a signal to quit, and its output goes to a
// file or a pipe that someone reads while it runs.

namespace {

const std::filesystem::path gameDirectory = ZEPHYRION_GAME_DIRECTORY;

std::size_t occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

std::string repeated(const std::string& text, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

// The threads of a running process, from /proc.
int threadsOf(pid_t process)
{
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("Threads:", 0) == 0)
            return std::stoi(line.substr(8));
    return 0;
}

// A copy of the game's files, less one.
void copyAssetsWithout(const std::filesystem::path& directory, const std::string& missing)
{
    std::filesystem::copy(gameDirectory / "assets", directory / "assets", std::filesystem::copy_options::recursive);
    std::filesystem::remove(directory / missing);
}

// From the title into play: the ship on screen.
bool startPlaying(GameSession& game)
{
    if (!game.waitForWindow())
        return false;
    game.display.tap("Return");
    return game.waitForScreen([](const sf::Image& frame) { return shipMark(frame).has_value(); });
}

class DisplayLost : public testing::TestWithParam<int> {};

} // namespace

// Xlib's own answer to a lost display ends the process with exit(), whose
// teardown raced the music thread and dumped core in 7 of 18 runs: the game
// ends at once with status 1 and one line of its own, every time.
TEST_P(DisplayLost, TheGameEndsWithStatus1AndSaysSoInOneLine)
{
    GameSession game(gameDirectory);
    ASSERT_TRUE(game.waitForWindow());
    // Once the title is drawn its music streams, in a thread of its own; Enter
    // stops it, and the level's starts ten frames into the run, in a thread of
    // its own again.
    ASSERT_TRUE(game.waitForScreen([](const sf::Image& frame) { return showsText(frame, textBox::hiScore); }));
    const int threadsWithMusic = threadsOf(game.process.id());
    game.display.tap("Return");
    ASSERT_TRUE(game.waitForScreen([](const sf::Image& frame) { return shipMark(frame).has_value(); }));
    ASSERT_TRUE(waitUntil([&] { return threadsOf(game.process.id()) >= threadsWithMusic; }, std::chrono::seconds(10)));

    game.display.killServer();
    const auto killed = std::chrono::steady_clock::now();
    ASSERT_TRUE(game.process.waitForExit(std::chrono::seconds(10)));
    const std::chrono::duration<double> ending = std::chrono::steady_clock::now() - killed;

    const std::string errors = game.process.standardError();
    EXPECT_EQ(game.process.exitStatus(), 1) << errors;
    EXPECT_EQ(occurrences(errors, "Zephyrion: the X display \"" + game.display.name() + "\" went away; quitting.\n"),
              1u)
        << errors;
    EXPECT_EQ(occurrences(errors, "Assertion"), 0u) << errors;
    EXPECT_LT(ending.count(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(TenTimes, DisplayLost, testing::Range(0, 10));

namespace {

struct QuitSignal {
    const char* name;
    int number;
};

void PrintTo(const QuitSignal& quitSignal, std::ostream* out)
{
    *out << quitSignal.name;
}

class QuitBySignal : public testing::TestWithParam<QuitSignal> {};

} // namespace

// A session manager at logout (SIGTERM), Ctrl+C in the terminal (SIGINT) and a
// terminal closed (SIGHUP) end the game as its close button does: status 0,
// and standard output, a file here, held every word as soon as it was written.
TEST_P(QuitBySignal, TheGameEndsWithStatus0AndItsOutputInPlace)
{
    TemporaryDirectory directory;
    // Without the shot's picture every shot says so: words written during play.
    copyAssetsWithout(directory.path(), "assets/bsimple.png");
    const std::string shotMessage = "cannot load Bullet texture";
    GameSession game(directory.path());
    ASSERT_TRUE(startPlaying(game));
    for (int shots = 1; shots <= 3; ++shots) {
        game.display.tap("k");
        ASSERT_TRUE(waitUntil([&] { return game.process.standardOutput() == repeated(shotMessage, shots); },
                              std::chrono::seconds(10)))
            << "standard output: " << game.process.standardOutput();
    }

    game.process.signal(GetParam().number);
    ASSERT_TRUE(game.process.waitForExit(std::chrono::seconds(10)));
    EXPECT_EQ(game.process.exitStatus(), 0) << game.process.standardError();
    EXPECT_EQ(game.process.standardOutput(), repeated(shotMessage, 3));
}

INSTANTIATE_TEST_SUITE_P(Session, QuitBySignal,
                         testing::Values(QuitSignal{"SIGTERM", SIGTERM}, QuitSignal{"SIGINT", SIGINT},
                                         QuitSignal{"SIGHUP", SIGHUP}),
                         [](const testing::TestParamInfo<QuitSignal>& instance) { return instance.param.name; });

// Started with the three ignored, as `nohup zephyrion &` does for SIGHUP and a
// shell for a background job's SIGINT: the terminal closing or a Ctrl+C
// meant for another program leaves the game playing.
TEST(IgnoredSignals, StayIgnored)
{
    GameSession game(gameDirectory, {}, "bash", {"-c", "trap '' HUP INT TERM; exec \"$0\"", ZEPHYRION_BINARY});
    ASSERT_TRUE(startPlaying(game));
    for (const int signal : {SIGHUP, SIGINT, SIGTERM})
        game.process.signal(signal);
    // Paused and resumed: the game has gone on handling its events since.
    game.display.tap("p");
    ASSERT_TRUE(game.waitForScreen([](const sf::Image& frame) { return showsText(frame, textBox::pause); }));
    game.display.tap("p");
    ASSERT_TRUE(game.waitForScreen([](const sf::Image& frame) { return !showsText(frame, textBox::pause); }));
    ASSERT_TRUE(game.process.running());
    ASSERT_TRUE(game.quit());
    EXPECT_EQ(game.process.exitStatus(), 0) << game.process.standardError();
}

// `zephyrion | head -c 5`: once the reader has gone, each word the game
// writes finds a closed pipe. The writes fail, and the game plays on.
TEST(ClosedOutput, TheGamePlaysOn)
{
    TemporaryDirectory directory;
    copyAssetsWithout(directory.path(), "assets/bsimple.png");
    GameSession game(directory.path(), {}, "bash",
                     {"-c", "\"$0\" | head -c 5 >/dev/null; exit \"${PIPESTATUS[0]}\"", ZEPHYRION_BINARY});
    ASSERT_TRUE(startPlaying(game));
    // Each shot says that its picture is missing: the first fills what head
    // reads, and the others are written after it has gone.
    for (int shots = 0; shots < 3; ++shots) {
        game.display.tap("k");
        game.display.tap("p");
        ASSERT_TRUE(game.waitForScreen([](const sf::Image& frame) { return showsText(frame, textBox::pause); }));
        game.display.tap("p");
        ASSERT_TRUE(game.waitForScreen([](const sf::Image& frame) { return !showsText(frame, textBox::pause); }));
    }
    ASSERT_TRUE(game.quit());
    EXPECT_EQ(game.process.exitStatus(), 0) << game.process.standardError();
}

// Started with standard input, output and error closed, as some launchers
// and service managers start programs: nothing the game writes may land in a
// connection that took one of their numbers. Left alone, the ship's first
// death froze it for good, its X connection fed the word "boom".
TEST(ClosedStandardStreams, TheGamePlaysThroughADeathAndQuits)
{
    GameSession game(gameDirectory, {}, "sh", {"-c", "exec \"$0\" <&- >&- 2>&-", ZEPHYRION_BINARY});
    ASSERT_TRUE(startPlaying(game));
    // Nobody steers: the first wave shoots the ship down, and it comes back.
    ASSERT_TRUE(game.waitForScreen([](const sf::Image& frame) { return !shipMark(frame); }, std::chrono::seconds(30)))
        << "the ship never died";
    ASSERT_TRUE(game.waitForScreen([](const sf::Image& frame) { return shipMark(frame).has_value(); }))
        << "no ship after the death";
    ASSERT_TRUE(game.quit());
    EXPECT_EQ(game.process.exitStatus(), 0);
}

// Killed outright, the game has already handed its load failures to the file.
TEST(KilledGame, ItsLoadFailureIsInItsOutput)
{
    TemporaryDirectory directory;
    copyAssetsWithout(directory.path(), "assets/16/player.png");
    GameSession game(directory.path());
    ASSERT_TRUE(game.waitForWindow());
    ASSERT_TRUE(waitUntil([&] { return game.process.standardOutput() == "Player texture cannot load"; },
                          std::chrono::seconds(10)))
        << "standard output: " << game.process.standardOutput();
    game.process.signal(SIGKILL);
    ASSERT_TRUE(game.process.waitForExit(std::chrono::seconds(10)));
    EXPECT_EQ(game.process.exitStatus(), 128 + SIGKILL);
    EXPECT_EQ(game.process.standardOutput(), "Player texture cannot load");
}

// SFML says that a picture failed once per object that loads it; a minute of
// play without any, the shots and the waves of enemies among them, says each
// failure once and leaves standard error a few kilobytes long.
TEST(NoAssetsFolder, AMinuteOfPlaySaysEachFailureOnce)
{
    TemporaryDirectory emptyDirectory;
    GameSession game(emptyDirectory.path());
    ASSERT_TRUE(game.waitForWindow());
    game.display.tap("Return");
    const auto playEnd = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < playEnd) {
        game.display.tap("k");
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    ASSERT_TRUE(game.quit());
    EXPECT_EQ(game.process.exitStatus(), 0);

    const std::string errors = game.process.standardError();
    std::istringstream lines(errors);
    std::set<std::string> distinct;
    int count = 0;
    // SFML 3 says a failure over several lines, of which the reports of two
    // files share some: each line that names a file is said once.
    for (std::string line; std::getline(lines, line); ++count) {
        if (line.find("assets/") != std::string::npos) {
            EXPECT_TRUE(distinct.insert(line).second) << "said again: " << line;
        }
    }
    std::cout << count << " lines, " << errors.size() << " bytes on standard error\n";
    EXPECT_LT(errors.size(), 8192u);
}
