/*
 * Checks the ship's movement, shape and cell changes, mostly on a Player with no Game around it.
 * Movement flags are set by hand and update is called once per frame; the position, sprite and
 * circle are then read back. The last test goes through a Game's key handling instead, to show how
 * keys reach those same flags.
 */
#include "support/TestHelpers.h"

#include "entities/Player.h"
#include "entities/Tags.h"

#include <initializer_list>

namespace {

// A start position, the flags held down throughout, the number of updates and the position
// expected after them.
struct MoveCase {
    const char* name;
    float startX, startY;
    bool left, up, right, down;
    int frames;
    float endX, endY;
};

// From the start point at speed 6 the ship's range is x 0..960 and y 2..896:
// each bound is tested before the step.
const MoveCase moveCases[] = {
    {"up stops at 2", 480, 800, false, true, false, false, 200, 480, 2},
    {"down stops at 896", 480, 800, false, false, false, true, 200, 480, 896},
    {"left stops at 0", 480, 800, true, false, false, false, 200, 0, 800},
    {"right stops at 960", 480, 800, false, false, true, false, 200, 960, 800},
    {"up and down cancel", 480, 800, false, true, false, true, 10, 480, 800},
    {"blocked up lets down win", 480, 2, false, true, false, true, 1, 480, 8},
    {"diagonal moves both axes", 480, 800, false, true, true, false, 1, 486, 794},
};

using PlayerMove = EntityTest;
using PlayerShape = EntityTest;
using PlayerAnimation = EntityTest;

} // namespace

TEST_F(PlayerMove, BoundsAndFlags)
{
    for (const MoveCase& c : moveCases) {
        SCOPED_TRACE(c.name);
        // A new ship for each case, so no flag or position carries over. The 200 frames of the
        // bound cases are more than enough: going up takes 133 steps of 6 from 800 to 2, going
        // down 16 to 896, and either side 80.
        Player player(c.startX, c.startY, 6);
        player.moveLeft = c.left;
        player.moveUp = c.up;
        player.moveRight = c.right;
        player.moveDown = c.down;
        for (int i = 0; i < c.frames; ++i)
            player.update();
        EXPECT_EQ(player.x, c.endX);
        EXPECT_EQ(player.y, c.endY);
        EXPECT_EQ(player.sprite.getPosition(), sf::Vector2f(c.endX, c.endY));
    }
}

TEST_F(PlayerShape, StartsWithLivesScoreAndCircleCentredOnTheShip)
{
    Player player(480, 800, 6);
    EXPECT_EQ(player.hp, Player::startLives);
    EXPECT_EQ(player.points, 0);
    EXPECT_EQ(player.tag, Tags::untagged);
    EXPECT_EQ(player.sprite.getScale(), sf::Vector2f(4, 4));
    EXPECT_EQ(player.sprite.getTextureRect(), player.frame0);

    // The circle gets its place in update. Its origin equals its radius, so its position is its
    // centre: (480 + 31, 800 + 36).
    player.update();
    EXPECT_EQ(player.hitbox.getRadius(), 24);
    EXPECT_EQ(player.hitbox.getOrigin(), sf::Vector2f(24, 24));
    EXPECT_EQ(player.hitbox.getPosition(), sf::Vector2f(511, 836));
    // A 16 pixel cell at scale 4 covers 64 pixels, measured from the ship's own corner.
    EXPECT_EQ(player.sprite.getGlobalBounds(), sf::FloatRect(sf::Vector2f(480, 800), sf::Vector2f(64, 64)));
}

TEST_F(PlayerAnimation, ChangesCellOnceThe02SecondsHaveGatheredAndDropsTheExcess)
{
    Player player(480, 800, 6);
    advanceTime(0.15f);
    player.update();
    EXPECT_EQ(player.sprite.getTextureRect(), player.frame0);
    EXPECT_FLOAT_EQ(player.animTime, 0.15f);

    advanceTime(0.15f);
    player.update();
    EXPECT_EQ(player.sprite.getTextureRect(), player.frame1);
    // The two steps gather 0.3 s. The 0.1 s beyond the limit is thrown away, so the next cell
    // lasts its full time.
    EXPECT_EQ(player.animTime, 0);

    // A long hold changes the cell only once.
    advanceTime(1.0f);
    player.update();
    EXPECT_EQ(player.sprite.getTextureRect(), player.frame0);
    EXPECT_EQ(player.animTime, 0);

    // A cell that is neither of the two goes back to the first.
    player.sprite.setTextureRect(player.frame2);
    advanceTime(0.2f);
    player.update();
    EXPECT_EQ(player.sprite.getTextureRect(), player.frame0);
}

TEST_F(PlayerMove, ReleasingAKeyClearsOnlyItsFlag)
{
    Game game;
    // All four keys are held first, so that a release clearing more than its own flag would show.
    for (sf::Keyboard::Key key :
         {sf::Keyboard::Key::A, sf::Keyboard::Key::W, sf::Keyboard::Key::D, sf::Keyboard::Key::S})
        press(game, key);
    release(game, sf::Keyboard::Key::A);
    EXPECT_FALSE(game.player->moveLeft);
    EXPECT_TRUE(game.player->moveUp);
    EXPECT_TRUE(game.player->moveRight);
    EXPECT_TRUE(game.player->moveDown);
}
