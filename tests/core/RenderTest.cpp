/*
 * Checks what the game draws, at two levels. The first tests compare the list from frameContents,
 * pointer by pointer and in drawing order, with lists joined from the fixture's groups, and read
 * the texts and the gauge cell after updateHud. The later ones read pixels back from the window: a
 * frame drawn by drawFrame must equal the same contents drawn one by one by plainFrame. Screens
 * are entered through enterScreen, after which a test sets the view flags, the clock or the layer
 * positions it needs.
 */
#include "support/SceneHelpers.h"
#include "support/ScreenFlags.h"
#include "support/TestHelpers.h"

#include "enemies/BossAries.h"
#include "enemies/EBossBullet.h"
#include "enemies/Eeye.h"
#include "enemies/EntityBoom.h"
#include "entities/BEnemy.h"
#include "entities/BSimple.h"
#include "entities/PEnergyShield.h"
#include "entities/PULaser.h"
#include "entities/Player.h"
#include "sfml/Sfml.h"

#include <SFML/Graphics/Image.hpp>

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Drawables = std::vector<const sf::Drawable*>;

// Holds a game with two extra entities on it and names the groups of drawables a frame is made of.
// The order inside a group is part of the expectation, as the lists are compared element by
// element.
class Render : public GameTest {
protected:
    // The display step's wait for the 60 Hz cap would only slow the tests.
    explicit Render(const DesktopArea& desktop = usableDesktopArea()) : GameTest(desktop)
    {
        game->window.setFramerateLimit(0);
    }

    // These initialisers run after the GameTest constructor, so game already exists when the
    // entities are added.
    Still* first = addEntity(*game, new Still());
    Still* second = addEntity(*game, new Still());

    // The second layer comes after both copies of the first, so it covers them.
    Drawables backgrounds() const
    {
        return {&game->bg1Sprite, &game->bg1SpriteNext, &game->bg2Sprite, &game->bg2SpriteNext};
    }
    Drawables sprites() const { return {&first->sprite, &second->sprite, &game->player->sprite}; }
    // The debug view goes by kind and not by entity: both hitboxes, then both red circles, then
    // both green ones, and the ship's hitbox after them. The frame counter belongs to this group,
    // so it shows in the debug view only.
    Drawables circles() const
    {
        return {&first->hitbox,      &second->hitbox,      &first->redCircle,     &second->redCircle,
                &first->greenCircle, &second->greenCircle, &game->player->hitbox, &game->frameCountText};
    }
    Drawables hud() const
    {
        return {&game->lifeIcon, &game->livesText, &game->scoreText, &game->esLabelText, &game->energyGauge};
    }
    Drawables pause() const { return {&game->pauseOverlay, &game->pauseText}; }
};

// Keeps the order of the parts and of the drawables within them, since a later element is drawn
// over an earlier one.
Drawables joined(std::initializer_list<Drawables> parts)
{
    Drawables all;
    for (const Drawables& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Copies the whole window for a single pixel, which is fine for a few probes; differences works on
// images taken once.
sf::Color windowPixel(const Game& game, unsigned int x, unsigned int y)
{
    return pixelAt(windowImage(game), x, y);
}

} // namespace

TEST_F(Render, EachScreenDrawsItsOwnContentsBottomFirst)
{
    struct Case {
        Screen screen;
        bool debugView;
        Drawables expected;
    };
    // Paused adds its overlay and text after the HUD, so the pause covers everything that Play
    // shows in the same view.
    const Case cases[] = {
        {Intro, false, {&game->levelText}},
        {GameOver, false, {&game->gameOverText}},
        {Congratulations, false, {&game->congratsText}},
        {Play, false, joined({backgrounds(), sprites(), hud()})},
        {Play, true, joined({backgrounds(), circles(), hud()})},
        {Dying, false, joined({backgrounds(), sprites(), hud()})},
        {Paused, false, joined({backgrounds(), sprites(), hud(), pause()})},
        {Paused, true, joined({backgrounds(), circles(), hud(), pause()})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(screenSetups[c.screen].name) + (c.debugView ? ", debug view" : ""));
        enterScreen(*game, c.screen);
        // The two flags are set as opposites, so a case shows either the sprites or the circles.
        // They belong to the game and last from one case to the next, so both are set every time.
        game->drawSprites = !c.debugView;
        game->debugOverlay = c.debugView;

        EXPECT_EQ(game->frameContents(), c.expected);
    }
}

TEST_F(Render, APauseLeftOnAnotherScreenShowsThatScreenWithoutTheOverlay)
{
    // The contents are taken twice with nothing but paused changed in between, so a difference
    // could come only from that flag.
    for (Screen screen : {GameOver, Congratulations, Intro}) {
        SCOPED_TRACE(screenSetups[screen].name);
        enterScreen(*game, screen);
        const Drawables unpaused = game->frameContents();
        game->paused = true;

        EXPECT_EQ(game->frameContents(), unpaused);
    }
}

TEST_F(Render, PressStartIsHiddenUpToHalfASecondAndTheBlinkRestartsPastOneSecond)
{
    // The advances add up: the clock reads 0.5, 0.501, 1.0 and 1.001, and after the restart 0.2.
    // Both limits are strict, so exactly 0.5 is still hidden and exactly 1.0 does not restart the
    // clock.
    struct Step {
        float advance;
        bool shown;
        float clockAfterRender;
    };
    // The frame that first finds the clock past a second still shows the text.
    const Step steps[] = {
        {0.5f, false, 0.5f}, {0.001f, true, 0.501f}, {0.499f, true, 1.0f}, {0.001f, true, 0}, {0.2f, false, 0.2f},
    };
    const Drawables title = {&game->titleSprite, &game->creditText, &game->hiScoreText};
    const Drawables blinking = joined({title, {&game->pressStartText}});
    game->blinkClock.restart();
    for (const Step& step : steps) {
        advanceTime(step.advance);
        SCOPED_TRACE("clock at " + std::to_string(game->blinkClock.getElapsedTime().asSeconds()));

        // The contents are asked for before render, because in the fourth step render sets the
        // clock back to 0, and the text would be hidden again afterwards.
        EXPECT_EQ(game->frameContents(), step.shown ? blinking : title);
        game->render();
        EXPECT_NEAR(game->blinkClock.getElapsedTime().asSeconds(), step.clockAfterRender, 1e-6);
    }
}

TEST_F(Render, TheBlinkClockRunsOnAwayFromTheTitleSoPressStartShowsAtOnceOnReturn)
{
    enterScreen(*game, Play);
    game->blinkClock.restart();
    // Three seconds is well past the restart limit of the title, so a render that restarted the
    // clock on this screen too would leave 0 here.
    advanceTime(3);
    game->render();
    EXPECT_EQ(game->blinkClock.getElapsedTime(), sf::seconds(3));

    enterScreen(*game, TitleAfterGame);
    const Drawables contents = game->frameContents();
    // The last element is the topmost one. With the clock at 3 seconds the text is due in the
    // first frame of the title, without waiting half a second.
    EXPECT_EQ(contents.back(), &game->pressStartText);
}

TEST_F(Render, EntitiesQueuedThisIterationAreNotDrawnAndDeadOnesStillAre)
{
    enterScreen(*game, Play);
    // Nothing updates the entity lists before the check, so the dead entity is still among the
    // sprites, and the queued one, pushed straight to pendingEntities, is not among them yet.
    first->alive = false;
    auto* queued = new Still();
    game->pendingEntities.push_back(queued);

    EXPECT_EQ(game->frameContents(), joined({backgrounds(), sprites(), hud()}));
}

TEST_F(Render, TheHudWritesCounterLivesAndDisplayedScoreAndHoldsTheScoreAtZeroOnTheTitle)
{
    struct Case {
        Screen screen;
        int frameCount;
        int lives;
        int displayedScore;
        const char* frameText;
        const char* scoreText;
    };
    const Case cases[] = {
        {Play, 125, 3, 4500, "F: 125", "4500"},
        {Intro, -59, 2, 1234567, "F: -59", "1234567"},
        {GameOver, 300, 3, 80, "F: 300", "80"},
        {Title, 0, 3, 80, "F: 0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(screenSetups[c.screen].name);
        enterScreen(*game, c.screen);
        game->frameCount = c.frameCount;
        game->player->hp = c.lives;
        // Differs from every displayedScore below, so a HUD that wrote the points instead of the
        // displayed score would fail.
        game->player->points = 999;
        game->displayedScore = c.displayedScore;

        game->updateHud();

        EXPECT_EQ(game->frameCountText.getString(), c.frameText);
        EXPECT_EQ(game->livesText.getString(), std::to_string(c.lives));
        EXPECT_EQ(game->scoreText.getString(), c.scoreText);
        // On the title the stored value itself goes from 80 to 0, not just the text.
        EXPECT_EQ(game->displayedScore, c.screen == Title ? 0 : c.displayedScore);
    }
}

TEST_F(Render, TheGaugeShowsOneCellPerChargeAndKeepsItsCellForOtherValues)
{
    struct Case {
        int energy;
        sf::IntRect cell;
    };
    // clang-format off
    const sf::IntRect full(sf::Vector2i(0, 0), sf::Vector2i(15, 3));
    // The order matters, because a value outside 0 to 3 keeps the cell of the case before it: 4
    // keeps the full cell of 3, -1 the empty one of 0, and 7 the 10 pixels of 2. Within the range
    // a charge is 5 pixels wide.
    const Case cases[] = {
        {3, full},
        {4, full},
        {0, {{0, 0}, {0, 0}}},
        {-1, {{0, 0}, {0, 0}}},
        {1, {{0, 0}, {5, 3}}},
        {2, {{0, 0}, {10, 3}}},
        {7, {{0, 0}, {10, 3}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE("energy " + std::to_string(c.energy));
        game->energy = c.energy;

        game->updateHud();

        EXPECT_EQ(game->energyGauge.getTextureRect(), c.cell);
    }
}

TEST_F(Render, TheFrameIsClearedToBlackThenDrawnWithThePauseOverlayOnTop)
{
    struct Case {
        const char* name;
        bool debugView;
        bool paused;
        std::uint8_t level;
    };
    // 255 under an overlay of alpha 180 keeps 75; the last frame shows the clear.
    const Case cases[] = {
        {"debug view", true, false, 255},
        {"debug view, paused", true, true, 75},
        {"normal view", false, false, 0},
    };
    enterScreen(*game, Play);
    // The background pictures would cover the whole window.
    for (sf::Sprite* layer : {&game->bg1Sprite, &game->bg1SpriteNext, &game->bg2Sprite, &game->bg2SpriteNext})
        layer->setPosition(sf::Vector2f(0, 5000));
    // Puts a white pixel of the debug view's circle at (524, 200), away from the ship's sprite, so
    // the normal view leaves that place black.
    game->player->hitbox.setPosition(sf::Vector2f(500, 200));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->drawSprites = !c.debugView;
        game->debugOverlay = c.debugView;
        game->paused = c.paused;

        game->render();

        EXPECT_EQ(windowPixel(*game, 524, 200), sf::Color(c.level, c.level, c.level));
        // Nothing stands here in any of the cases, and black stays black under the overlay.
        EXPECT_EQ(windowPixel(*game, 100, 400), sf::Color::Black);
    }
}

namespace {

// Every drawable of the frame drawn the plain way, with the default render
// states, over the clear: what the frame must look like.
sf::Image plainFrame(Game& game)
{
    // Draws into the game's own window, so the returned image has to be taken before anything else
    // is drawn there.
    game.window.clear(sf::Color(0, 0, 0, 255));
    for (const sf::Drawable* drawable : game.frameContents())
        game.window.draw(*drawable);
    return windowImage(game);
}

// The pixels where two frames differ, and the first of them.
std::string differences(const sf::Image& expected, const sf::Image& actual)
{
    // Checked first, since the loops below use the expected size for both images.
    if (expected.getSize() != actual.getSize())
        return "frames of different sizes";
    int count = 0;
    std::string first;
    for (unsigned y = 0; y < expected.getSize().y; ++y) {
        for (unsigned x = 0; x < expected.getSize().x; ++x) {
            const sf::Color a = pixelAt(expected, x, y);
            const sf::Color b = pixelAt(actual, x, y);
            if (a == b)
                continue;
            // Only the first difference is described, but all of them are counted. The scan goes
            // row by row, so the first is the leftmost one in the topmost row that differs.
            if (count++ == 0)
                first = " first at (" + std::to_string(x) + ", " + std::to_string(y) + "): (" + std::to_string(a.r)
                    + ", " + std::to_string(a.g) + ", " + std::to_string(a.b) + ", " + std::to_string(a.a)
                    + ") drawn as (" + std::to_string(b.r) + ", " + std::to_string(b.g) + ", " + std::to_string(b.b)
                    + ", " + std::to_string(b.a) + ")";
        }
    }
    // An empty result means equal frames, so a test that expects "" prints the count and the first
    // differing pixel when it fails.
    return count == 0 ? "" : std::to_string(count) + " pixels differ," + first;
}

// Where the four background copies stand: bg1Sprite, bg1SpriteNext, bg2Sprite, bg2SpriteNext.
struct LayerPlaces {
    const char* name;
    // The y positions; x is always 0. The two copies of a layer stand 960 apart, one frame height:
    // 300.5 and -659.5, for example.
    float places[4];
};

const LayerPlaces layerPlaces[] = {
    // The bottom layer moves by half pixels, the top one by whole pixels.
    {"layers as the level scrolls them", {300.5f, -659.5f, 420, -540}},
    {"a copy just below the window, the top layer at half pixels", {960, 0, -0.5f, 959.5f}},
    {"the layers where a level starts", {0, -960, 0, -960}},
};

void placeLayers(Game& game, const LayerPlaces& layers)
{
    // The same order as in LayerPlaces, as the index ties a copy to its place.
    sf::Sprite* const copies[] = {&game.bg1Sprite, &game.bg1SpriteNext, &game.bg2Sprite, &game.bg2SpriteNext};
    for (int i = 0; i < 4; ++i)
        copies[i]->setPosition(sf::Vector2f(0, layers.places[i]));
}

// A busy frame: eyes in a wall row, beyond each edge, exactly touching the top
// and one damaged; turned boss bullets across the edges, the boss coming in,
// shots, an explosion, a pickup, a shield and the ship.
void buildBusyScene(Game& game)
{
    // The place is set before the single update, so that whatever the update derives from x and y
    // starts from there.
    auto placed = [&game](DynamicEntity* entity, float x, float y) {
        entity->x = x;
        entity->y = y;
        addEntity(game, entity)->update();
    };
    // The columns run from 0 to 1024, so the last eye starts right at the frame's right edge.
    // Leaving out column 7 makes a gap at x 448.
    for (int column = 0; column <= 16; ++column)
        if (column != 7)
            placed(new Eeye(column * 64), static_cast<float>(column * 64), 398);
    // An x of 1024 or a y of 960 is the first position outside the frame on that side; the two
    // places with .5 test positions between whole pixels.
    const sf::Vector2f edges[] = {{1024, 500}, {-64, 500}, {300, 960}, {300, -66}, {500, -65.5f}, {-63.5f, 700}};
    for (const sf::Vector2f at : edges)
        placed(new Eeye(0), at.x, at.y - 2);
    DynamicEntity* damaged = new Eeye(0);
    // Set before placed, so that the eye's update already sees the damage.
    damaged->hp = 99;
    placed(damaged, 700, 620);
    // The bullets stand 45 apart from x -40 to 995. Every third one is at the top, at y -40, and
    // the others are near the bottom, from 901 to 923.
    for (int i = 0; i < 24; ++i)
        placed(new EBossBullet(0, 0, 0, 0), static_cast<float>(i * 45 - 40),
               static_cast<float>(i % 3 == 0 ? -40 : 900 + i));
    placed(new BossAries(), 100, -99);
    placed(new BSimple(0, 0, 0), 512, 700);
    placed(new BEnemy(0, 0, 0, 0), 640, 300);
    placed(new EntityBoom(0, 0, false), 256, 256);
    placed(new PULaser(0, 0, 1), 800, 800);
    placed(new PEnergyShield(), 450, 760);
    // The ship is not added through placed, so it is moved and updated by hand.
    game.player->setX(480);
    game.player->setY(800);
    game.player->update();
}

// Draws busy scenes both ways, first the layers alone, where nothing hides a
// pixel of theirs.
void expectEveryShortcutToDrawAsThePlainWay(Game& game)
{
    // The reference stays valid because layerPlaces lives as long as the program.
    struct Case {
        Screen screen;
        bool debugView;
        const LayerPlaces& layers;
    };
    const Case cases[] = {
        {Play, false, layerPlaces[0]},   {Play, false, layerPlaces[1]}, {Play, false, layerPlaces[2]},
        {Paused, false, layerPlaces[0]}, {Play, true, layerPlaces[1]},  {Dying, false, layerPlaces[0]},
        {Title, false, layerPlaces[0]},
    };
    // The busy scene is built once, at the start of the second pass. The empty pass still has the
    // fixture's two entities and the ship.
    for (const bool busy : {false, true}) {
        if (busy)
            buildBusyScene(game);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(busy ? "busy " : "empty ") + screenSetups[c.screen].name
                         + (c.debugView ? ", debug view, " : ", ") + c.layers.name);
            enterScreen(game, c.screen);
            game.drawSprites = !c.debugView;
            game.debugOverlay = c.debugView;
            placeLayers(game, c.layers);

            // Both frames come from the same window and the same state, so the plain one is copied
            // out before drawFrame draws over it.
            const sf::Image expected = plainFrame(game);
            game.drawFrame();

            EXPECT_EQ(differences(expected, windowImage(game)), "");
        }
    }
}

struct SmallScreen {
    int width;
    int height;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of SmallScreen.
void PrintTo(const SmallScreen& screen, std::ostream* out)
{
    *out << screen.width << " x " << screen.height;
}

// A window on a screen too small for the frame.
class RenderInASmallWindow : public Render, public testing::WithParamInterface<SmallScreen> {
protected:
    // GetParam is static and the parameter is set before the fixture is made, so it can be used
    // here for the base class.
    RenderInASmallWindow() : Render(bareScreen(GetParam().width, GetParam().height)) {}
};

} // namespace

TEST_F(Render, EveryShortcutDrawsTheSamePixelsAsThePlainWay)
{
    expectEveryShortcutToDrawAsThePlainWay(*game);
}

// Scaled down, a texel covers 3 or 4 of the window's pixels: the shortcuts
// keep to the frame's pixels, and no pixel's centre lies where two texels meet.
TEST_P(RenderInASmallWindow, EveryShortcutDrawsTheSamePixelsAsThePlainWay)
{
    // Makes sure that the frame really is scaled down; at the full width of 1024 the test would
    // only repeat the one above.
    ASSERT_LT(game->window.getSize().x, 1024u);
    expectEveryShortcutToDrawAsThePlainWay(*game);
}

// Windows of 51, 48, 60 and 40 blocks of 16 x 15.
INSTANTIATE_TEST_SUITE_P(Screens, RenderInASmallWindow,
                         testing::Values(SmallScreen{1366, 768}, SmallScreen{1280, 720}, SmallScreen{1600, 900},
                                         SmallScreen{800, 600}),
                         [](const testing::TestParamInfo<SmallScreen>& screen) {
                             // Test names may hold only letters, digits and underscores, so the
                             // spaces that PrintTo writes are left out.
                             return std::to_string(screen.param.width) + "x" + std::to_string(screen.param.height);
                         });

// The first frame draws each kind of thing once before its clearing: it shows
// what the next frame shows, prints nothing, draws no random number and leaves
// the registry and the screen as they were.
TEST_F(Render, TheFirstFramesWarmUpLeavesThePictureAndTheGameAsTheyWere)
{
    enterScreen(*game, Intro);
    const std::size_t entities = game->entities.size();
    const unsigned seed = 11;
    // Seeded right before the frame, because drawsSince counts from this seed; a random number
    // drawn in between would be blamed on the warm-up.
    std::srand(seed);

    // Entering the screen must not have drawn a frame already, or the next call would not be the
    // one that warms up.
    ASSERT_FALSE(game->drawingWarmedUp);
    EXPECT_EQ(outputOf([&] { game->drawFrame(); }), "");
    EXPECT_TRUE(game->drawingWarmedUp);
    EXPECT_EQ(drawsSince(seed), 0);
    const sf::Image warmedUp = windowImage(*game);

    game->drawFrame();
    // The second frame has no warm-up left to do, so it serves as the reference for the first.
    EXPECT_EQ(differences(windowImage(*game), warmedUp), "");
    EXPECT_EQ(screenFlags(*game), screenSetups[Intro].flags);
    EXPECT_EQ(game->frameCount, screenSetups[Intro].frameCount);
    EXPECT_EQ(game->entities.size(), entities);
    // With the unchanged count above, this shows that the warm-up left no entity behind, not even
    // a queued one.
    EXPECT_TRUE(game->pendingEntities.empty());
}
