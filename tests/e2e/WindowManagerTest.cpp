#include "e2e/GameSession.h"
#include "e2e/Screens.h"
#include "harness/Polling.h"
#include "sfml/Sfml.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

// The game under a window manager, as on a desktop: the frame the window
// manager draws around its window, the panel it keeps room for, and the focus
// it hands to other windows.

namespace {

const std::filesystem::path gameDirectory = ZEPHYRION_GAME_DIRECTORY;

// The space between `inner` and the edges of `outer`: left, right, top, bottom.
struct Gaps {
    int left, right, top, bottom;
};

Gaps gapsBetween(const sf::IntRect& outer, const sf::IntRect& inner)
{
    return {left(inner) - left(outer), left(outer) + width(outer) - (left(inner) + width(inner)),
            top(inner) - top(outer), top(outer) + height(outer) - (top(inner) + height(inner))};
}

// Waits until the game's window with its frame lies wholly inside `area`,
// centred to a pixel; `framed` is where it was last seen.
bool centredWithin(GameSession& game, const sf::IntRect& area, sf::IntRect& framed)
{
    return waitUntil(
        [&] {
            framed = game.display.framedPlace(game.window);
            const Gaps gaps = gapsBetween(area, framed);
            return gaps.left >= 0 && gaps.right >= 0 && gaps.top >= 0 && gaps.bottom >= 0
                && std::abs(gaps.left - gaps.right) <= 1 && std::abs(gaps.top - gaps.bottom) <= 1;
        },
        std::chrono::seconds(5));
}

std::string asText(const sf::IntRect& place)
{
    return std::to_string(left(place)) + ", " + std::to_string(top(place)) + ", " + std::to_string(width(place)) + " x "
        + std::to_string(height(place));
}

// The inside of the framed window is a whole number of the frame's 16 x 15
// blocks: the full 64, or else the most that fit in `area` with the frame.
void expectLargestFit(const sf::IntRect& framed, const sf::IntRect& inside, const sf::IntRect& area)
{
    const sf::Vector2i frameWidths(width(framed) - width(inside), height(framed) - height(inside));
    const int blocks = width(inside) / 16;
    EXPECT_GT(frameWidths.y, 0) << "no frame drawn";
    EXPECT_EQ(sf::Vector2i(width(inside), height(inside)), sf::Vector2i(16 * blocks, 15 * blocks));
    EXPECT_TRUE(blocks == 64 || (blocks + 1) * 16 + frameWidths.x > width(area)
                || (blocks + 1) * 15 + frameWidths.y > height(area))
        << blocks << " blocks of 16 x 15";
}

// Waits until play runs, after the intro's level text.
bool playBegins(GameSession& game)
{
    return game.waitForScreen([](const sf::Image& frame) { return showsText(frame, textBox::level); })
        && game.waitForScreen(
            [&](const sf::Image& frame) { return !showsText(frame, textBox::level) && shipMark(frame).has_value(); });
}

// Whether the ship, seen at `start`, goes `distance` pixels right at least
// within `bound`.
bool shipGoesRight(GameSession& game, const sf::Vector2f& start, float distance,
                   std::chrono::milliseconds bound = std::chrono::seconds(15))
{
    return game.waitForScreen(
        [&](const sf::Image& frame) {
            const std::optional<sf::Vector2f> mark = shipMark(frame);
            return mark && mark->x >= start.x + distance;
        },
        bound);
}

} // namespace

// A laptop's screen of 1366 x 768 less a panel of 32 pixels along its top:
// the window with its frame is the largest of the frame's shape that fits
// below the panel, centred there, and shows the whole title.
TEST(WindowManager, TheFramedWindowFitsBelowAPanelCentredAndShowsTheWholeFrame)
{
    GameSession game(gameDirectory, DesktopSetup{{1366, 768}, true, 32});
    ASSERT_TRUE(game.waitForWindow());
    const sf::IntRect workArea(sf::Vector2i(0, 32), sf::Vector2i(1366, 736));
    // The game moves its window into place right after it opens.
    sf::IntRect framed;
    ASSERT_TRUE(centredWithin(game, workArea, framed)) << "framed at " << asText(framed);
    expectLargestFit(framed, game.display.place(game.window), workArea);

    sf::Image titlePicture;
    ASSERT_TRUE(titlePicture.loadFromFile((gameDirectory / "assets/16/title.png").string()));
    EXPECT_TRUE(
        game.waitForScreen([&](const sf::Image& frame) { return titlePictureMatch(frame, titlePicture) > 0.97; }));
    EXPECT_TRUE(game.quit());
    EXPECT_EQ(game.process.exitStatus(), 0) << game.process.standardError();
}

// D held, another window takes the focus, D is let go there, where the game
// never hears it. The game pauses and lets go of D itself; on return it stays
// paused until P, and then the ship answers the keys as they are.
TEST(WindowManager, SwitchingAwayPausesPlayAndLetsGoOfTheKeys)
{
    GameSession game(gameDirectory, DesktopSetup{{1280, 1280}, true, 0});
    ASSERT_TRUE(game.waitForWindow());
    game.display.tap("Return");
    std::optional<sf::Vector2f> start;
    ASSERT_TRUE(game.waitForScreen([&](const sf::Image& frame) { return (start = shipMark(frame)).has_value(); }));

    game.display.press("d");
    ASSERT_TRUE(game.waitForScreen([&](const sf::Image& frame) {
        const std::optional<sf::Vector2f> mark = shipMark(frame);
        return mark && mark->x >= start->x + 6;
    })) << "D does not steer";
    game.display.openWindow("Elsewhere");
    ASSERT_NE(game.display.waitForWindow("Elsewhere", std::chrono::seconds(10)), 0u);
    game.display.release("d");

    // The overlay lets 75 of 255 through: the ship's red is gone under it.
    EXPECT_TRUE(game.waitForScreen([](const sf::Image& frame) {
        return showsText(frame, textBox::pause) && !shipMark(frame);
    })) << "no pause";

    game.display.focus(game.window);
    // Had the return resumed the game, P would pause it again.
    game.display.tap("p");
    std::optional<sf::Vector2f> resumed;
    ASSERT_TRUE(game.waitForScreen([&](const sf::Image& frame) {
        return !showsText(frame, textBox::pause) && (resumed = shipMark(frame)).has_value();
    })) << "P does not resume";
    // With D still held the ship would drift right as it climbs.
    game.display.press("w");
    std::optional<sf::Vector2f> climbed;
    const bool climbs = game.waitForScreen([&](const sf::Image& frame) {
        climbed = shipMark(frame);
        return climbed && climbed->y <= resumed->y - 60;
    });
    game.display.release("w");
    ASSERT_TRUE(climbs);
    EXPECT_NEAR(climbed->x, resumed->x, 1);

    EXPECT_TRUE(game.quit());
    EXPECT_EQ(game.process.exitStatus(), 0) << game.process.standardError();
}

// A laptop's 1366 x 768 monitor beside a 1920 x 1080 one, and a work area
// that spans both: the game opens on the monitor that holds the pointer,
// wholly on it, centred and fitted to it, never across the edge between them.
TEST(WindowManager, TheWindowOpensWhollyOnTheMonitorThatHoldsThePointer)
{
    const sf::IntRect laptop(sf::Vector2i(0, 0), sf::Vector2i(1366, 768)),
        wide(sf::Vector2i(1366, 0), sf::Vector2i(1920, 1080));
    for (const sf::IntRect& monitor : {laptop, wide}) {
        SCOPED_TRACE(std::to_string(width(monitor)) + " x " + std::to_string(height(monitor)));
        DesktopSetup desktop{{3286, 1080}, true, 0};
        desktop.monitors = {laptop, wide};
        desktop.pointer = sf::Vector2i(left(monitor) + 100, top(monitor) + 100);
        GameSession game(gameDirectory, desktop);
        ASSERT_TRUE(game.waitForWindow());
        sf::IntRect framed;
        ASSERT_TRUE(centredWithin(game, monitor, framed)) << "framed at " << asText(framed);
        expectLargestFit(framed, game.display.place(game.window), monitor);
        EXPECT_TRUE(game.quit());
        EXPECT_EQ(game.process.exitStatus(), 0) << game.process.standardError();
    }
}

// Pressing on the title bar and dragging moves the window, while the window
// manager holds the keyboard: that is no change of focus, and play goes on.
// D, held as the drag begins and let go during it, where only the window
// manager hears it, is let go in the game too. Another window taking the
// focus still pauses play.
TEST(WindowManager, MovingTheWindowByItsTitleBarLeavesPlayRunningAndLetsGoOfTheKeys)
{
    GameSession game(gameDirectory, DesktopSetup{{1280, 1280}, true, 0});
    ASSERT_TRUE(game.waitForWindow());
    game.display.tap("Return");
    ASSERT_TRUE(playBegins(game)) << "play does not begin";
    std::optional<sf::Vector2f> start;
    ASSERT_TRUE(game.waitForScreen([&](const sf::Image& frame) { return (start = shipMark(frame)).has_value(); }));
    game.display.press("d");
    ASSERT_TRUE(shipGoesRight(game, *start, 6)) << "D does not steer";

    const sf::IntRect before = game.display.place(game.window);
    const sf::IntRect framed = game.display.framedPlace(game.window);
    const sf::Vector2i titleBar(left(before) + width(before) / 2, (top(framed) + top(before)) / 2);
    game.display.drag(titleBar, titleBar + sf::Vector2i(-60, 40), [&] { game.display.release("d"); });
    ASSERT_TRUE(
        waitUntil([&] { return left(game.display.place(game.window)) == left(before) - 60; }, std::chrono::seconds(5)))
        << "the window did not move";

    // D held on in the game would carry the ship on to the right.
    std::optional<sf::Vector2f> afterMove, later;
    ASSERT_TRUE(game.waitForScreen([&](const sf::Image& frame) {
        return !showsText(frame, textBox::pause) && (afterMove = shipMark(frame)).has_value();
    })) << "paused after the move";
    EXPECT_FALSE(shipGoesRight(game, *afterMove, 20, std::chrono::seconds(1))) << "D still held after the move";
    ASSERT_TRUE(game.waitForScreen([&](const sf::Image& frame) { return (later = shipMark(frame)).has_value(); }))
        << "paused after the move";
    game.display.press("d");
    const bool steers = shipGoesRight(game, *later, 6);
    game.display.release("d");
    EXPECT_TRUE(steers) << "play stopped after the move";

    game.display.openWindow("Elsewhere");
    ASSERT_NE(game.display.waitForWindow("Elsewhere", std::chrono::seconds(10)), 0u);
    EXPECT_TRUE(game.waitForScreen([](const sf::Image& frame) { return showsText(frame, textBox::pause); }))
        << "no pause";
    game.display.focus(game.window);
    EXPECT_TRUE(game.quit());
    EXPECT_EQ(game.process.exitStatus(), 0) << game.process.standardError();
}

// A screen locker, or any program that takes the keyboard, leaves the focus
// on the game's window while the game hears no key: play pauses as when
// another window takes the focus, and stays paused once the keyboard is back.
TEST(WindowManager, AnotherProgramTakingTheKeyboardPausesPlay)
{
    GameSession game(gameDirectory, DesktopSetup{{1280, 1280}, true, 0});
    ASSERT_TRUE(game.waitForWindow());
    game.display.tap("Return");
    ASSERT_TRUE(playBegins(game)) << "play does not begin";

    game.display.grabKeyboard();
    // Within a few seconds: play left running ends in Game Over, whose words
    // stand where PAUSE does.
    const bool paused = game.waitForScreen([](const sf::Image& frame) { return showsText(frame, textBox::pause); },
                                           std::chrono::seconds(5));
    game.display.ungrabKeyboard();
    EXPECT_TRUE(paused) << "play ran on under another program's grab";
    EXPECT_TRUE(game.waitForScreen([](const sf::Image& frame) { return showsText(frame, textBox::pause); }))
        << "the pause ended with the grab";
    EXPECT_TRUE(game.quit());
    EXPECT_EQ(game.process.exitStatus(), 0) << game.process.standardError();
}

// The screen shrinks under the game to 640 x 480, as when a laptop leaves its
// dock, and grows back: each time the window is fitted again by the rules it
// opened by, wholly on the screen and showing the whole frame, and play
// pauses until P.
TEST(WindowManager, AScreenThatChangesSizeGetsTheWindowFittedAgainAndPausesPlay)
{
    DesktopSetup desktop{{1600, 1200}, true};
    desktop.resizableScreen = true;
    GameSession game(gameDirectory, desktop);
    ASSERT_TRUE(game.waitForWindow());
    game.display.tap("Return");
    ASSERT_TRUE(playBegins(game)) << "play does not begin";

    for (const sf::Vector2u size : {sf::Vector2u(640, 480), sf::Vector2u(1600, 1200)}) {
        SCOPED_TRACE(std::to_string(size.x) + " x " + std::to_string(size.y));
        game.display.resizeScreen(size);
        const sf::IntRect screen(sf::Vector2i(0, 0), sf::Vector2i(size));
        sf::IntRect framed;
        EXPECT_TRUE(centredWithin(game, screen, framed)) << "framed at " << asText(framed);
        const sf::IntRect inside = game.display.place(game.window);
        expectLargestFit(framed, inside, screen);
        EXPECT_TRUE(game.waitForScreen([&](const sf::Image& frame) {
            return frame.getSize() == sf::Vector2u(sf::Vector2i(width(inside), height(inside)))
                && showsText(frame, textBox::pause);
        })) << "not paused, or not the whole frame";
        game.display.tap("p");
        EXPECT_TRUE(game.waitForScreen([](const sf::Image& frame) {
            return !showsText(frame, textBox::pause) && shipMark(frame).has_value();
        })) << "P does not resume";
    }
    EXPECT_TRUE(game.quit());
    EXPECT_EQ(game.process.exitStatus(), 0) << game.process.standardError();
}
