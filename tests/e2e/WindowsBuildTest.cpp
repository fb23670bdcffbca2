#include "e2e/DebugViewRun.h"
#include "e2e/GameSession.h"
#include "e2e/Screens.h"
#include "harness/Polling.h"
#include "harness/TemporaryDirectory.h"
#include "sfml/Sfml.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The Windows build as a Windows player meets it: zephyrion.exe from the
// unpacked zip, under Wine, on this test's private X server, driven by the same
// keys and read through the same pixels as this build's Linux binary, which
// serves as the reference. scripts/test-windows runs these with
// ZEPHYRION_WINDOWS_GAME naming the unpacked folder and WINEPREFIX a fresh
// Wine prefix; without them they are skipped.

namespace {

const std::filesystem::path linuxGameDirectory = ZEPHYRION_GAME_DIRECTORY;

std::optional<std::filesystem::path> windowsGameDirectory()
{
    const char* folder = std::getenv("ZEPHYRION_WINDOWS_GAME");
    if (!folder || !*folder)
        return std::nullopt;
    return std::filesystem::path(folder);
}

// The zephyrion.exe in `gameDirectory`, the unpacked zip's unless another is
// given, started in `workingDirectory`; Wine finds OpenAL32.dll beside it.
GameSession startWindowsGame(const std::filesystem::path& workingDirectory,
                             const GameSession::EnvironmentChanges& environment = {}, const DesktopSetup& desktop = {},
                             const std::filesystem::path& gameDirectory = *windowsGameDirectory())
{
    return GameSession(workingDirectory, environment, "wine", {(gameDirectory / "zephyrion.exe").string()}, desktop);
}

GameSession startLinuxGame(const std::filesystem::path& workingDirectory)
{
    return GameSession(workingDirectory);
}

// Runs `arguments` under Wine and waits until its server has gone, so that
// what it wrote to the registry is there for the next program.
void runUnderWine(const std::vector<std::string>& arguments)
{
    Process program("wine", arguments, linuxGameDirectory, Process::inheritedEnvironment());
    EXPECT_TRUE(program.waitForExit(std::chrono::seconds(60)));
    EXPECT_EQ(program.exitStatus(), 0) << program.standardError();
    Process wineServer("wineserver", {"--wait"}, linuxGameDirectory, Process::inheritedEnvironment());
    EXPECT_TRUE(wineServer.waitForExit(std::chrono::seconds(30)));
}

// Wine's display scaling, in dots per inch (96 is 100 %), for the programs
// started while it lives; back to 100 % after.
class DisplayScaling {
public:
    explicit DisplayScaling(int dpi) { set(dpi); }
    ~DisplayScaling() { set(96); }
    DisplayScaling(const DisplayScaling&) = delete;
    DisplayScaling& operator=(const DisplayScaling&) = delete;

private:
    static void set(int dpi)
    {
        runUnderWine({"reg", "add", "HKCU\\Control Panel\\Desktop", "/v", "LogPixels", "/t", "REG_DWORD", "/d",
                      std::to_string(dpi), "/f"});
    }
};

class WindowsBuild : public testing::Test {
protected:
    void SetUp() override
    {
        if (!windowsGameDirectory())
            GTEST_SKIP() << "ZEPHYRION_WINDOWS_GAME names no unpacked Windows build";
    }

    // Wine's server outlives the game for a few seconds, with its desktop on
    // this test's X server, which goes with the test: the next test's game
    // must start with a server of its own.
    void TearDown() override
    {
        if (!windowsGameDirectory())
            return;
        Process wineServer("wineserver", {"--wait"}, linuxGameDirectory, Process::inheritedEnvironment());
        EXPECT_TRUE(wineServer.waitForExit(std::chrono::seconds(30)));
    }
};

} // namespace

// The title as Wine's OpenGL draws it is the Linux build's, within the
// renderers' rounding; then a player's run: Enter, the level's intro, play,
// a shot, pause and back, the debug view and back, and Escape with status 0.
TEST_F(WindowsBuild, PlaysFromTheTitleToEscapeWithTheLinuxBuildsPictures)
{
    GameSession game = startWindowsGame(*windowsGameDirectory());
    const std::optional<double> titleDifference = titleDifferenceFromThisBuild(game);
    ASSERT_TRUE(titleDifference);
    EXPECT_LT(*titleDifference, 0.005);
    EXPECT_EQ(game.display.size(game.window), sf::Vector2u(1024, 960));

    EXPECT_TRUE(playAndFire(game));
    game.display.tap("p");
    EXPECT_TRUE(game.waitForScreen([](const sf::Image& frame) { return showsText(frame, textBox::pause); }));
    game.display.tap("p");
    EXPECT_TRUE(game.waitForScreen([](const sf::Image& frame) { return !showsText(frame, textBox::pause); }));
    game.display.tap("F1");
    EXPECT_TRUE(game.waitForScreen([](const sf::Image& frame) { return showsText(frame, textBox::frameCounter); }));
    EXPECT_TRUE(leaveDebugView(game));

    ASSERT_TRUE(game.quit());
    EXPECT_EQ(game.process.exitStatus(), 0) << game.process.standardError();
    EXPECT_EQ(game.process.standardError().find("Unhandled"), std::string::npos) << game.process.standardError();
}

// On a laptop's screen the window opens smaller, of the frame's shape, within
// the screen once Windows' frame is around it, and shows the whole frame: the
// title, then the heads-up display at the top and the ship near the bottom.
TEST_F(WindowsBuild, OnALaptopScreenTheWholeFrameShowsInASmallerWindow)
{
    const sf::Vector2u screen(1366, 768);
    GameSession game = startWindowsGame(*windowsGameDirectory(), {}, DesktopSetup{screen});
    ASSERT_TRUE(titleFrame(game));
    const sf::Vector2u size = game.display.size(game.window);
    EXPECT_LT(size.y, screen.y);
    EXPECT_EQ(size.x % 16, 0u);
    EXPECT_EQ(size.x / 16 * 15, size.y);
    const sf::IntRect place = game.display.place(game.window);
    EXPECT_TRUE(left(place) >= 0 && top(place) >= 0 && left(place) + width(place) <= static_cast<int>(screen.x)
                && top(place) + height(place) <= static_cast<int>(screen.y))
        << "at " << left(place) << ", " << top(place);

    game.display.tap("Return");
    EXPECT_TRUE(game.waitForScreen(
        [](const sf::Image& frame) { return shipMark(frame).has_value() && showsText(frame, textBox::esLabel); }));
    ASSERT_TRUE(game.quit());
    EXPECT_EQ(game.process.exitStatus(), 0) << game.process.standardError();
}

// At 150 % on a 1920 x 1080 screen, with the taller title bar of that
// scaling, the window opens at full size and wholly on the screen. (Wine tells
// every process the screen in its own pixels, aware of the scaling or not:
// what Windows tells an unaware one is in WindowPlacementTest.)
TEST_F(WindowsBuild, AtADisplayScalingOf150PercentTheWindowOpensAtFullSizeOnTheScreen)
{
    const sf::Vector2u screen(1920, 1080);
    const DisplayScaling scaling(144);
    GameSession game = startWindowsGame(*windowsGameDirectory(), {}, DesktopSetup{screen});
    ASSERT_TRUE(game.waitForWindow());
    EXPECT_EQ(game.display.size(game.window), sf::Vector2u(1024, 960));
    const sf::IntRect place = game.display.place(game.window);
    EXPECT_TRUE(left(place) >= 0 && top(place) >= 0 && left(place) + width(place) <= static_cast<int>(screen.x)
                && top(place) + height(place) <= static_cast<int>(screen.y))
        << "at " << left(place) << ", " << top(place);
    ASSERT_TRUE(game.quit());
    EXPECT_EQ(game.process.exitStatus(), 0) << game.process.standardError();
    // The scaling goes back to 100 % once Wine's server, which holds the
    // game's desktop on this test's X server, has ended.
    Process wineServer("wineserver", {"--wait"}, linuxGameDirectory, Process::inheritedEnvironment());
    EXPECT_TRUE(wineServer.waitForExit(std::chrono::seconds(30)));
}

// A shortcut with another "Start in", a launcher or a prompt elsewhere: the
// game finds its assets beside itself all the same, the window's icon among
// them, which Wine gives the X server as Windows shows it.
TEST_F(WindowsBuild, StartedFromAnotherFolderShowsTheTitleAndItsIcon)
{
    TemporaryDirectory elsewhere;
    GameSession game = startWindowsGame(elsewhere.path());
    EXPECT_TRUE(titleFrame(game));
    sf::Image icon;
    ASSERT_TRUE(icon.loadFromFile((*windowsGameDirectory() / "assets/16/icon.png").string()));
    EXPECT_TRUE(waitUntil([&] { return isPicture(game.display.icon(game.window, icon.getSize()), icon); },
                          std::chrono::seconds(5)));
    ASSERT_TRUE(game.quit());
    EXPECT_EQ(game.process.exitStatus(), 0) << game.process.standardError();
}

// Without assets/ both builds say the same on standard output, byte for byte:
// no line break added. The Windows build reads them beside itself, so it runs
// from a folder that holds the program and its DLL alone; before its window
// opens, a message box says that the folder is missing, and Enter closes it.
TEST_F(WindowsBuild, WithoutAssetsSaysSoInABoxThenWhatTheLinuxBuildSays)
{
    TemporaryDirectory emptyDirectory;
    TemporaryDirectory programAlone;
    for (const char* file : {"zephyrion.exe", "OpenAL32.dll"})
        std::filesystem::copy_file(*windowsGameDirectory() / file, programAlone.path() / file);
    const std::string linuxOutput = standardOutputOfDebugViewRun(startLinuxGame(emptyDirectory.path()));
    GameSession windowsGame = startWindowsGame(emptyDirectory.path(), {}, {}, programAlone.path());
    EXPECT_NE(windowsGame.display.waitForWindow("Zephyrion: files missing", std::chrono::seconds(30)), 0u);
    EXPECT_EQ(windowsGame.display.waitForWindow("Zephyrion", std::chrono::milliseconds(0)), 0u)
        << "the window opened before the box was closed";
    windowsGame.display.tap("Return");
    const std::string windowsOutput = standardOutputOfDebugViewRun(std::move(windowsGame));
    EXPECT_NE(linuxOutput, "");
    EXPECT_EQ(windowsOutput, linuxOutput);
}

// A log-off or shutdown asked and then cancelled leaves the game playing; a
// session that ends ends it as its close button does, with status 0.
TEST_F(WindowsBuild, ACancelledShutdownPlaysOnAndASessionThatEndsEndsTheGame)
{
    const char* helper = std::getenv("ZEPHYRION_WINDOWS_END_SESSION");
    if (!helper || !*helper)
        GTEST_SKIP() << "ZEPHYRION_WINDOWS_END_SESSION names no program that ends the session";
    GameSession game = startWindowsGame(*windowsGameDirectory());
    ASSERT_TRUE(titleFrame(game));
    auto endSession = [&](const std::string& how) {
        Process::Environment environment = Process::inheritedEnvironment();
        environment["DISPLAY"] = game.display.name();
        Process session("wine", {helper, how}, linuxGameDirectory, environment);
        return session.waitForExit(std::chrono::seconds(30)) && session.exitStatus() == 0;
    };

    ASSERT_TRUE(endSession("cancelled"));
    game.display.tap("Return");
    EXPECT_TRUE(game.waitForScreen(
        [](const sf::Image& frame) { return showsText(frame, textBox::level) && blackBut(frame, textBox::level); }));
    ASSERT_TRUE(endSession("ends"));
    EXPECT_TRUE(game.process.waitForExit(std::chrono::seconds(10)));
    EXPECT_EQ(game.process.exitStatus(), 0) << game.process.standardError();
}

// Wine with its sound drivers left out is a Windows machine without a sound
// device: the game says so in one line and plays on in silence.
TEST_F(WindowsBuild, WithoutASoundDeviceSaysSoOnceAndPlays)
{
    GameSession game
        = startWindowsGame(*windowsGameDirectory(), {{"WINEDLLOVERRIDES", "winealsa.drv,winepulse.drv,wineoss.drv=d"}});
    ASSERT_TRUE(game.waitForWindow());
    game.display.tap("Return");
    ASSERT_TRUE(game.waitForScreen([](const sf::Image& frame) { return shipMark(frame).has_value(); }));
    game.display.tap("k");
    ASSERT_TRUE(game.quit());
    EXPECT_EQ(game.process.exitStatus(), 0);
    EXPECT_EQ(game.process.standardError(), "Zephyrion: no sound device could be opened; playing without sound.\n");
}
