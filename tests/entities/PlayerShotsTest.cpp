/*
 * Checks the volleys that fire queues for each weapon: which shots, in what order, from where, how
 * fast and with how many random draws. The ship is first moved and updated, because shots start
 * from its circle; fire then puts them in the pending queue, and takePending hands them to the
 * test. A chosen seed fixes the triple volley's spread, so its sideways steps can be compared
 * exactly.
 */
#include "support/AudioCues.h"
#include "support/TestHelpers.h"

#include "entities/BLaser.h"
#include "entities/BSimple.h"
#include "entities/BTriple.h"

#include <cstdlib>
#include <vector>

namespace {

enum class Shot { simple, laser, triple };

// One shot of a volley. Shots are compared by index, so the order within a volley is part of what
// is checked.
struct ExpectedShot {
    Shot kind;
    // Start relative to the centre of the ship's circle.
    float dx, dy;
    float speed;
    // The sideways step, in units of the volley's random spread.
    float stepInSpreads;
};

struct VolleyCase {
    const char* name;
    bool laserWeapon;
    bool tripleWeapon;
    // Also the index of the number rand() must return next: after no draws it is the sequence's
    // first, after one its second.
    int randDraws;
    std::vector<ExpectedShot> shots;
};

// The triple volley goes straight, left, right; its single draw serves both outer shots, which
// therefore open symmetrically.
const VolleyCase volleyCases[] = {
    {"plain", false, false, 0, {{Shot::simple, 0, -32, 2, 0}}},
    {"laser pair, right beam first", true, false, 0, {{Shot::laser, 16, 0, 18, 0}, {Shot::laser, -16, 0, 18, 0}}},
    {"triple spread",
     false,
     true,
     1,
     {{Shot::triple, 0, -32, 20, 0}, {Shot::triple, 0, -32, 20, -1}, {Shot::triple, 0, -32, 20, 1}}},
};

bool isKind(const DynamicEntity& entity, Shot kind)
{
    switch (kind) {
    case Shot::simple: return dynamic_cast<const BSimple*>(&entity) != nullptr;
    case Shot::laser: return dynamic_cast<const BLaser*>(&entity) != nullptr;
    case Shot::triple: return dynamic_cast<const BTriple*>(&entity) != nullptr;
    }
    return false;
}

// Gives 0 for a shot that is not a BTriple, so one expectation covers every kind of volley.
float stepXOf(const DynamicEntity& entity)
{
    const auto* triple = dynamic_cast<const BTriple*>(&entity);
    return triple ? triple->stepX : 0;
}

// A seed whose first rand() % 5 is 4, the widest spread.
unsigned widestSpreadSeed()
{
    return seedWhere([] { return std::rand() % 5 == 4; });
}

class FiringTest : public GameTest {
protected:
    // Away from the start point, so the shots' start can only come from the
    // circle this frame's update placed: (231, 636).
    sf::Vector2f placeShip()
    {
        game->player->x = 200;
        game->player->y = 600;
        // The circle moves only in update. It lands 31 right of and 36 below the ship's corner:
        // (200 + 31, 600 + 36).
        game->player->update();
        return game->player->hitbox.getPosition();
    }
};

} // namespace

TEST_F(FiringTest, EachWeaponFiresItsVolleyFromTheShipsCircle)
{
    const sf::Vector2f centre = placeShip();
    ASSERT_EQ(centre, sf::Vector2f(231, 636));
    const unsigned seed = widestSpreadSeed();

    for (const VolleyCase& c : volleyCases) {
        SCOPED_TRACE(c.name);
        game->laserWeapon = c.laserWeapon;
        game->tripleWeapon = c.tripleWeapon;
        // The check after fire relies on the generator standing at the start of this seed's
        // sequence again once the numbers have been listed.
        const std::vector<int> numbers = randSequence(seed, 2);
        game->fire();
        EXPECT_EQ(std::rand(), numbers[c.randDraws]) << "rand() drawn a different number of times";

        // Taking the shots also empties the queue, so the next volley is counted alone.
        const auto shots = takePending(*game);
        ASSERT_EQ(shots.size(), c.shots.size());
        for (std::size_t i = 0; i < shots.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "shot " << i);
            const ExpectedShot& expected = c.shots[i];
            EXPECT_TRUE(isKind(*shots[i], expected.kind));
            EXPECT_EQ(shots[i]->x, centre.x + expected.dx);
            EXPECT_EQ(shots[i]->y, centre.y + expected.dy);
            EXPECT_EQ(shots[i]->speed, expected.speed);
            // The seed makes the spread 4, so the outer shots step -4 and 4 a frame and the others
            // 0.
            EXPECT_EQ(stepXOf(*shots[i]), 4 * expected.stepInSpreads);
        }
        EXPECT_TRUE(game->entities.empty()) << "shots join the registry only at the end of the frame";
    }
}

TEST_F(FiringTest, TheWidestTripleSpreadOpensEightyPixelsInTenFrames)
{
    const sf::Vector2f centre = placeShip();
    game->tripleWeapon = true;
    std::srand(widestSpreadSeed());
    game->fire();
    const auto shots = takePending(*game);
    ASSERT_EQ(shots.size(), 3u);
    for (int frame = 0; frame < 10; ++frame)
        for (const auto& shot : shots)
            shot->update();

    // Ten steps of 4 put each outer shot 40 pixels to its side, 80 apart. All three start 32 above
    // the centre and rise 20 a frame, 200 in all.
    EXPECT_EQ(shots[1]->x, centre.x - 40);
    EXPECT_EQ(shots[2]->x, centre.x + 40);
    EXPECT_EQ(shots[0]->x, centre.x);
    for (const auto& shot : shots)
        EXPECT_EQ(shot->y, centre.y - 32 - 200);
}

TEST_F(FiringTest, EveryVolleyPlaysTheShotCue)
{
    giveSilence(game->shootBuffer);
    for (const VolleyCase& c : volleyCases) {
        SCOPED_TRACE(c.name);
        // Without the stop, a cue still playing from the previous volley would satisfy the check.
        game->shootSound.stop();
        game->laserWeapon = c.laserWeapon;
        game->tripleWeapon = c.tripleWeapon;
        game->fire();
        EXPECT_TRUE(playing(game->shootSound));
    }
}
