/*
 * Runs updateWorld directly and checks the order and the arithmetic of one pass: the ship moves,
 * the entities update, shields are put on the ship, and the background layers scroll. Probes
 * report through their onUpdate hooks, and time moves only by advanceTime.
 */
#include "support/Probe.h"
#include "support/TestGame.h"

#include "entities/Player.h"
#include "entities/Tags.h"

using World = GameTest;

TEST_F(World, TheShipMovesBeforeTheEntitiesWhichUpdateInListOrder)
{
    std::vector<int> order;
    float shipYSeenByEntity = 0;
    auto* first = addEntity(*game, new Probe(Tags::enemy));
    auto* second = addEntity(*game, new Probe(Tags::bullet));
    // The hook reads the ship in the middle of the pass: 794 is one step of 6 up from 800, so the
    // ship has already moved.
    first->onUpdate = [&] {
        order.push_back(1);
        shipYSeenByEntity = game->player->y;
    };
    second->onUpdate = [&] { order.push_back(2); };
    game->player->moveUp = true;

    game->updateWorld();

    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(shipYSeenByEntity, 794);
}

TEST_F(World, ShieldsArePinnedToTheShipAndEndStrictlyAfterTwoSeconds)
{
    auto* shield = addEntity(*game, new Probe(Tags::shield));
    // Whatever the shield's own update did, the pass puts it on the ship.
    shield->onUpdate = [&] { shield->sprite.setPosition(sf::Vector2f(5, 5)); };
    game->player->moveRight = true;

    advanceTime(2.0f);
    game->updateWorld();

    // The ship went from 480 to 486 in this pass, so the shield follows the new position, less 32
    // on both axes.
    EXPECT_EQ(shield->sprite.getPosition(), sf::Vector2f(486 - 32, 800 - 32));
    EXPECT_EQ(shield->hitbox.getPosition(), sf::Vector2f(486 - 32, 800 - 32));
    EXPECT_TRUE(shield->alive);

    advanceTime(0.001f);
    game->updateWorld();
    EXPECT_FALSE(shield->alive);
}

// The steps shrink as the run goes on: 16 and 24 pixels at first, 0.5 and 1 after frame 140. A
// copy that reaches 960 goes to -960, which keeps the two copies of a layer 960 apart.
TEST_F(World, TheBackgroundRushesThenDriftsAndEveryCopyWrapsOnExactly960)
{
    struct Checkpoint {
        int frames;
        float bg1, bg1Next, bg2, bg2Next;
    };
    // Positions after the given number of frames of a run that starts at frame 0.
    // clang-format off
    const Checkpoint checkpoints[] = {
        {1, 16, -944, 24, -936},
        {40, 640, -320, -960, 0},
        {60, -960, 0, -480, 480},
        {120, 0, -960, -960, 0},
        {140, 100, -860, -820, 140},
        {141, 100.5f, -859.5f, -819, 141},
        {1859, 959.5f, -0.5f, 899, -61},
        {1860, -960, 0, 900, -60},
        {1920, -930, 30, -960, 0},
    };
    // clang-format on

    game->frameCount = 0;
    // Counts on across the checkpoints. The test advances frameCount itself, so the first update
    // runs at frame 0.
    int frames = 0;
    for (const Checkpoint& expected : checkpoints) {
        for (; frames < expected.frames; ++frames) {
            game->updateWorld();
            game->frameCount += 1;
        }
        SCOPED_TRACE(expected.frames);
        // Exact comparison works because the positions are multiples of 0.5, which a float holds
        // exactly.
        EXPECT_EQ(game->bg1Sprite.getPosition().y, expected.bg1);
        EXPECT_EQ(game->bg1SpriteNext.getPosition().y, expected.bg1Next);
        EXPECT_EQ(game->bg2Sprite.getPosition().y, expected.bg2);
        EXPECT_EQ(game->bg2SpriteNext.getPosition().y, expected.bg2Next);
    }
}

TEST_F(World, ACopyThatStepsOver960SlidesOnWithoutWrapping)
{
    // At this count the step is 16, so 950 becomes 966 and never equals 960.
    game->frameCount = -60;
    game->bg1Sprite.setPosition(sf::Vector2f(0, 950));
    game->updateWorld();
    EXPECT_EQ(game->bg1Sprite.getPosition().y, 966);
}
