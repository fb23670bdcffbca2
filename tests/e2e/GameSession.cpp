/*
 * Starts the game on its own virtual display and drives it with key taps, taking a step as done
 * once a captured frame shows it. waitForWindow comes first, since it stores the window id that
 * every later capture reads. The helpers at the end chain such waits into longer runs and stop at
 * the first that fails.
 */
#include "e2e/GameSession.h"

#include "e2e/Screens.h"
#include "harness/Polling.h"

#include <gtest/gtest.h>

#include <iostream>

namespace {

Process::Environment gameEnvironment(const VirtualDisplay& display, const GameSession::EnvironmentChanges& changes)
{
    Process::Environment environment = Process::inheritedEnvironment();
    environment["DISPLAY"] = display.name();
    // Applied after DISPLAY is set, so a change that names DISPLAY wins over the display's own
    // name.
    for (const auto& [name, value] : changes) {
        if (value)
            environment[name] = *value;
        else
            environment.erase(name);
    }
    return environment;
}

std::filesystem::path lastFramePath()
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    // Parameterized tests have slashes in their names, which would read as folders:
    // "TenTimes/DisplayLost" becomes "TenTimes-DisplayLost". Needs a running test, as
    // current_test_info() is null outside one.
    for (char& c : name)
        if (c == '/')
            c = '-';
    return std::filesystem::temp_directory_path() / ("zephyrion-" + name + ".png");
}

} // namespace

// The environment reads display.name(), so `display` must stay declared before `process`: members
// are built in that order, and destroyed in reverse, the process before its display.
GameSession::GameSession(const std::filesystem::path& workingDirectory, const EnvironmentChanges& environment,
                         const std::string& command, const std::vector<std::string>& arguments,
                         const DesktopSetup& desktop)
    : display(desktop), process(command, arguments, workingDirectory, gameEnvironment(display, environment))
{
}

bool GameSession::waitForWindow()
{
    window = display.waitForWindow("Zephyrion", std::chrono::seconds(15));
    return window != 0;
}

bool GameSession::waitForScreen(const std::function<bool(const sf::Image&)>& shows, std::chrono::milliseconds bound)
{
    sf::Image last;
    // Each poll keeps its frame in `last`, so a timeout saves the very picture that was last
    // refused.
    if (waitUntil([&] { return shows(last = frame()); }, bound))
        return true;
    const std::filesystem::path path = lastFramePath();
    if (last.getSize().x > 0 && last.saveToFile(path.string()))
        std::cerr << "last frame: " << path.string() << "\n";
    return false;
}

bool GameSession::quit(std::chrono::milliseconds bound)
{
    display.tap("Escape");
    return process.waitForExit(bound);
}

std::optional<sf::Image> titleFrame(GameSession& game)
{
    sf::Image title;
    const std::filesystem::path picture = std::filesystem::path(ZEPHYRION_GAME_DIRECTORY) / "assets/16/title.png";
    if (!title.loadFromFile(picture.string()) || !game.waitForWindow())
        return std::nullopt;
    // Keeps the frame that passed every check; a fresh capture could already show something else.
    sf::Image frame;
    const bool shown = game.waitForScreen([&](const sf::Image& shot) {
        frame = shot;
        return titlePictureMatch(shot, title) > 0.97 && showsText(shot, textBox::hiScore)
            && showsText(shot, textBox::credit) && showsText(shot, textBox::pressStart);
    });
    if (!shown)
        return std::nullopt;
    return frame;
}

std::optional<double> titleDifferenceFromThisBuild(GameSession& game)
{
    // The reference has quit before the wait for `game`'s title begins; only its picture is kept
    // for the comparison.
    GameSession reference(ZEPHYRION_GAME_DIRECTORY);
    const std::optional<sf::Image> referenceTitle = titleFrame(reference);
    if (!referenceTitle || !reference.quit())
        return std::nullopt;
    const std::optional<sf::Image> title = titleFrame(game);
    if (!title)
        return std::nullopt;
    return differingShare(*title, *referenceTitle);
}

bool playAndFire(GameSession& game)
{
    game.display.tap("Return");
    if (!game.waitForScreen(
            [](const sf::Image& frame) { return showsText(frame, textBox::level) && blackBut(frame, textBox::level); }))
        return false;
    // Filled by the poll that succeeds, so it holds a value whenever the code below gets to
    // dereference it.
    std::optional<sf::Vector2f> mark;
    if (!game.waitForScreen([&](const sf::Image& frame) {
            mark = shipMark(frame);
            return mark && showsText(frame, textBox::esLabel);
        }))
        return false;
    game.display.tap("k");
    return game.waitForScreen([&](const sf::Image& frame) { return showsShotAbove(frame, *mark); });
}
