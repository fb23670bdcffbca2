#include "e2e/GameSession.h"
#include "e2e/Screens.h"
#include "harness/Polling.h"
#include "sfml/Sfml.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace {

const std::filesystem::path gameDirectory = ZEPHYRION_GAME_DIRECTORY;

// A screen the window fits on at full size, and a laptop's, where it opens
// smaller and shows the frame scaled down.
struct ScreenCase {
    const char* name;
    sf::Vector2u screenSize;
    sf::Vector2u windowSize;
};

void PrintTo(const ScreenCase& screen, std::ostream* out)
{
    *out << screen.name;
}

// The game as a player meets it: started where assets/ lies, driven by keys.
// Every test ends with Escape, which must end the game promptly with status 0.
class PlayerScreens : public testing::TestWithParam<ScreenCase> {
protected:
    void SetUp() override { ASSERT_TRUE(titlePicture.loadFromFile((gameDirectory / "assets/16/title.png").string())); }

    void TearDown() override
    {
        EXPECT_TRUE(game.quit(std::chrono::seconds(3)));
        EXPECT_EQ(game.process.exitStatus(), 0) << game.process.standardError();
    }

    bool showsTitle(const sf::Image& frame) const { return titlePictureMatch(frame, titlePicture) > 0.97; }

    // Title, Enter, "Level 1" on black, the play field: where the ship is then.
    std::optional<sf::Vector2f> startPlay()
    {
        if (!game.waitForWindow() || !game.waitForScreen([&](const sf::Image& frame) { return showsTitle(frame); }))
            return std::nullopt;
        game.display.tap("Return");
        EXPECT_TRUE(game.waitForScreen([](const sf::Image& frame) {
            return showsText(frame, textBox::level) && blackBut(frame, textBox::level);
        })) << "no \"Level 1\" on black";
        std::optional<sf::Vector2f> mark;
        EXPECT_TRUE(game.waitForScreen([&](const sf::Image& frame) {
            mark = shipMark(frame);
            return mark && showsText(frame, textBox::esLabel);
        })) << "no ship and heads-up display";
        return mark;
    }

    // How far the ship's mark may stray, in the frame's pixels: one at full
    // size; two of a smaller window's, where a texel covers 3 or 4 of its
    // pixels in turn, so the mark's pixels shift as the ship moves.
    float markTolerance() const
    {
        const float windowPixel = 1024.0f / static_cast<float>(GetParam().windowSize.x);
        return windowPixel == 1 ? 1 : 2 * windowPixel;
    }

    GameSession game{gameDirectory, DesktopSetup{GetParam().screenSize}};
    sf::Image titlePicture;
};

struct Move {
    const char* key;
    sf::Vector2f direction;
};

float along(sf::Vector2f step, sf::Vector2f direction)
{
    return step.x * direction.x + step.y * direction.y;
}

} // namespace

// The window comes centred by the game right after it opens, with the game's
// icon for the desktop's title bar, taskbar and window switcher.
TEST_P(PlayerScreens, WindowIsTitledZephyrionWithItsIconAsLargeAsTheScreenAllowsAndOnIt)
{
    ASSERT_TRUE(game.waitForWindow());
    sf::Image icon;
    ASSERT_TRUE(icon.loadFromFile((gameDirectory / "assets/16/icon.png").string()));
    EXPECT_TRUE(waitUntil([&] { return isPicture(game.display.icon(game.window, icon.getSize()), icon); },
                          std::chrono::seconds(5)));
    EXPECT_EQ(game.display.size(game.window), GetParam().windowSize);
    const sf::Vector2i screen(GetParam().screenSize);
    const sf::Vector2i window(GetParam().windowSize);
    const sf::IntRect centred((screen - window) / 2, window);
    EXPECT_TRUE(waitUntil([&] { return game.display.place(game.window) == centred; }, std::chrono::seconds(5)));
}

TEST_P(PlayerScreens, TitleShowsItsPictureAndTextsWithPressStartBlinking)
{
    ASSERT_TRUE(game.waitForWindow());
    EXPECT_TRUE(game.waitForScreen([&](const sf::Image& frame) {
        return showsTitle(frame) && showsText(frame, textBox::hiScore) && showsText(frame, textBox::credit)
            && showsText(frame, textBox::pressStart);
    }));
    EXPECT_TRUE(game.waitForScreen(
        [&](const sf::Image& frame) { return showsTitle(frame) && !showsText(frame, textBox::pressStart); }));
}

// The whole field shows: the heads-up display at its top, the ship where it
// starts near its bottom.
TEST_P(PlayerScreens, EnterShowsLevel1OnBlackThenThePlayField)
{
    const std::optional<sf::Vector2f> mark = startPlay();
    ASSERT_TRUE(mark);
    EXPECT_NEAR(mark->x, shipStartMark.x, markTolerance());
    EXPECT_NEAR(mark->y, shipStartMark.y, markTolerance());
}

TEST_P(PlayerScreens, WASDMoveTheShip)
{
    ASSERT_TRUE(startPlay());
    const Move moves[] = {{"d", {1, 0}}, {"a", {-1, 0}}, {"w", {0, -1}}, {"s", {0, 1}}};
    for (const Move& move : moves) {
        SCOPED_TRACE(move.key);
        const std::optional<sf::Vector2f> reference = shipMark(game.frame());
        ASSERT_TRUE(reference);
        std::optional<sf::Vector2f> start;
        std::optional<sf::Vector2f> end;
        game.display.press(move.key);
        // The ship moves 6 pixels a frame while the key is held. Once it goes the
        // new way the last key's release has been read, so from there on it must
        // keep a straight line.
        const bool moved = game.waitForScreen([&](const sf::Image& frame) {
            start = shipMark(frame);
            return start && along(*start - *reference, move.direction) >= 6;
        }) && game.waitForScreen([&](const sf::Image& frame) {
            end = shipMark(frame);
            return end && along(*end - *start, move.direction) >= 30;
        });
        game.display.release(move.key);
        ASSERT_TRUE(moved);
        const sf::Vector2f across(move.direction.y, move.direction.x);
        EXPECT_NEAR(along(*end - *start, across), 0, markTolerance());
    }
}

TEST_P(PlayerScreens, KFiresAShotAboveTheShip)
{
    const std::optional<sf::Vector2f> mark = startPlay();
    ASSERT_TRUE(mark);
    EXPECT_FALSE(showsShotAbove(game.frame(), *mark));
    game.display.tap("k");
    EXPECT_TRUE(game.waitForScreen([&](const sf::Image& frame) { return showsShotAbove(frame, *mark); }));
}

TEST_P(PlayerScreens, PDarkensTheFieldUnderPauseAndPResumes)
{
    ASSERT_TRUE(startPlay());
    const double playing = meanBrightness(game.frame());
    game.display.tap("p");
    // The overlay lets 75 of 255 through; over it only "PAUSE" is white.
    EXPECT_TRUE(game.waitForScreen([&](const sf::Image& frame) {
        const sf::IntRect window(sf::Vector2i(0, 0), sf::Vector2i(1024, 960));
        return meanBrightness(frame) < 0.45 * playing && showsText(frame, textBox::pause)
            && whitePixels(frame, window) == whitePixels(frame, textBox::pause);
    }));
    game.display.tap("p");
    EXPECT_TRUE(game.waitForScreen([&](const sf::Image& frame) {
        return meanBrightness(frame) > 0.8 * playing && !showsText(frame, textBox::pause);
    }));
}

TEST_P(PlayerScreens, F1ShowsTheCirclesAndTheFrameCounterInsteadOfThePicturesAndBack)
{
    const std::optional<sf::Vector2f> mark = startPlay();
    ASSERT_TRUE(mark);
    const sf::Vector2f circle = shipCircleCentre(*mark);
    game.display.tap("F1");
    EXPECT_TRUE(game.waitForScreen([&](const sf::Image& frame) {
        return !shipMark(frame) && showsShipCircle(frame, circle) && showsText(frame, textBox::frameCounter);
    }));
    game.display.tap("F1");
    EXPECT_TRUE(game.waitForScreen([&](const sf::Image& frame) {
        return shipMark(frame) && !showsShipCircle(frame, circle) && !showsText(frame, textBox::frameCounter);
    }));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Screens, PlayerScreens, testing::Values(
    ScreenCase{"Screen1280x1280", {1280, 1280}, {1024, 960}},
    ScreenCase{"Laptop1366x768", {1366, 768}, {816, 765}}),
    [](const testing::TestParamInfo<ScreenCase>& screen) { return std::string(screen.param.name); });
// clang-format on
