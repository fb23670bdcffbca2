/*
 * Tests the game's firing pass, which reads the speed and clock of each enemy and the player's
 * position, and puts new projectiles on a pending list. The tests add shooters to the game, move
 * the time on, run the pass and then take the pending projectiles out to inspect them. Random
 * numbers are foreseen from a seed, so the tests also notice a draw too many or in another order.
 * The last test runs movement and firing together, movement first, to time a cannon's shots within
 * its stay.
 */
#include "support/TestHelpers.h"

#include "enemies/BossAries.h"
#include "enemies/EAssault.h"
#include "enemies/EBomber.h"
#include "enemies/EBossBullet.h"
#include "enemies/ECannon.h"
#include "enemies/EDoubleCannon.h"
#include "enemies/Eeye.h"
#include "entities/BEnemy.h"
#include "entities/Tags.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

namespace {

using MakeEntity = std::function<DynamicEntity*()>;

// One shooter, the state it is put in and the number of projectiles a single pass must yield.
struct FireCase {
    const char* name;
    MakeEntity make;
    // When empty, the shooter keeps the speed from its constructor. For cannons and bombers the
    // speed tells the pass their phase: 0 means parked or hovering, and such a shooter may fire.
    std::optional<float> speed;
    float clockSeconds;
    std::size_t projectiles;
};

// Every clock test is strict: a clock showing exactly its limit holds fire.
const FireCase fireCases[] = {
    {"double cannon past 4 s", [] { return new EDoubleCannon(true); }, std::nullopt, 4.001f, 1},
    {"double cannon at exactly 1 s", [] { return new EDoubleCannon(true); }, std::nullopt, 1.0f, 0},
    {"parked cannon past 0.5 s", [] { return new ECannon(true, 0); }, 0.0f, 0.501f, 1},
    {"parked cannon at exactly 0.5 s", [] { return new ECannon(true, 0); }, 0.0f, 0.5f, 0},
    {"approaching cannon", [] { return new ECannon(true, 0); }, 10.0f, 5.0f, 0},
    {"leaving cannon", [] { return new ECannon(true, 0); }, 16.0f, 5.0f, 0},
    {"hovering bomber past 0.05 s", [] { return new EBomber(1); }, 0.0f, 0.051f, 1},
    {"hovering bomber at exactly 0.05 s", [] { return new EBomber(1); }, 0.0f, 0.05f, 0},
    {"falling bomber", [] { return new EBomber(1); }, 10.0f, 5.0f, 0},
    {"assault, kind 10 among the enemies", [] { return new EAssault(100, 0); }, 0.0f, 10.0f, 0},
    {"eye", [] { return new Eeye(100); }, 0.0f, 10.0f, 0},
    {"boss bullet", [] { return new EBossBullet(100, 100, 0, 0); }, std::nullopt, 10.0f, 0},
    {"boss past 1 s", [] { return new BossAries(); }, std::nullopt, 1.001f, 24},
    {"boss at exactly 1 s", [] { return new BossAries(); }, std::nullopt, 1.0f, 0},
};

// Gives null when the entity is no enemy shot. The pointer is borrowed and lasts as long as the
// entity the caller holds.
const BEnemy* asShot(const std::unique_ptr<DynamicEntity>& entity)
{
    return dynamic_cast<const BEnemy*>(entity.get());
}

class EnemyPassTest : public GameTest {};

} // namespace

TEST_F(EnemyPassTest, EachKindFiresOnlyUnderItsConditions)
{
    for (const FireCase& c : fireCases) {
        SCOPED_TRACE(c.name);
        DynamicEntity* shooter = addEntity(*game, c.make());
        if (c.speed)
            shooter->speed = *c.speed;
        // The time moves on after the shooter is made, so its clock shows this many seconds.
        advanceTime(c.clockSeconds);
        game->updateEnemyFire();

        EXPECT_EQ(game->entities.size(), 1u) << "projectiles wait in the pending list";
        const auto projectiles = takePending(*game);
        EXPECT_EQ(projectiles.size(), c.projectiles);
        // The boss's bullets count as enemies themselves, while the shots of the other kinds carry
        // the enemy bullet tag.
        for (const auto& projectile : projectiles)
            EXPECT_EQ(projectile->tag, shooter->tag == Tags::boss ? Tags::enemy : Tags::enemyBullet);

        // Takes the shooter out of the game, so the next case starts with an empty list and the
        // size of 1 checked above holds again. The pointer must not be used after the lists are
        // updated.
        shooter->alive = false;
        game->updateEntityLists();
    }
}

TEST_F(EnemyPassTest, ShotsLeaveFromTheMuzzleWithTheirKindsSteps)
{
    // Aimed shots fly 10 pixels a frame, split by direction. From (400, 450) to (700, 850) the way
    // is (300, 400) with length 500, which gives a stepX of 6 and a speed of 8. On the player's
    // corner the length is zero and both steps must be 0.
    const struct {
        const char* name;
        MakeEntity make;
        sf::Vector2f at;
        sf::Vector2f player;
        float speed;
        float stepX;
    } cases[] = {
        {"double cannon fires straight down", [] { return new EDoubleCannon(false); }, {200, 300}, {480, 800}, 12, 0},
        {"cannon aims at the player's corner", [] { return new ECannon(true, 0); }, {400, 450}, {700, 850}, 8, 6},
        {"cannon aims up and left", [] { return new ECannon(true, 0); }, {400, 450}, {100, 50}, -8, -6},
        {"cannon on the player's corner", [] { return new ECannon(true, 0); }, {480, 800}, {480, 800}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DynamicEntity* shooter = addEntity(*game, c.make());
        shooter->x = c.at.x;
        shooter->y = c.at.y;
        // A parked cannon; the double cannon fires whatever its speed.
        shooter->speed = 0;
        game->player->x = c.player.x;
        game->player->y = c.player.y;
        // Long enough for both kinds: the cannon needs more than 0.5 s, and the double cannon
        // fires once 4 s have passed.
        advanceTime(4.5f);
        game->updateEnemyFire();

        const auto shots = takePending(*game);
        ASSERT_EQ(shots.size(), 1u);
        const BEnemy* shot = asShot(shots[0]);
        ASSERT_NE(shot, nullptr);
        // The shot starts at the muzzle, but its direction is measured from the cannon's corner,
        // as the numbers in the table show.
        EXPECT_EQ(sf::Vector2f(shot->x, shot->y), c.at + sf::Vector2f(44, 48));
        EXPECT_NEAR(shot->speed, c.speed, 1e-4);
        EXPECT_NEAR(shot->stepX, c.stepX, 1e-4);

        shooter->alive = false;
        game->updateEntityLists();
    }
}

TEST_F(EnemyPassTest, DrawsOneNumberPerDoubleCannonAndBomberInListOrderAndNoOther)
{
    // The boss joins 0.6 s before the others, so after the second wait its clock shows 1.1 s and
    // theirs 0.5 s.
    BossAries* boss = addEntity(*game, new BossAries());
    advanceTime(0.6f);
    DynamicEntity* lineUp[] = {
        new EBomber(0),       new EDoubleCannon(true), new EBomber(1), new Eeye(0),
        new ECannon(true, 0), new EAssault(0, 0),      new EBomber(2), new EBossBullet(0, 0, 0, 0),
    };
    // Speed 0 makes the first and last bombers hover. The middle one falls at 10 and must not
    // fire, yet it still draws its number.
    const float speeds[] = {0, 5, 10, 2, 10, 14, 0, 0};
    for (std::size_t i = 0; i < std::size(lineUp); ++i) {
        addEntity(*game, lineUp[i])->speed = speeds[i];
    }
    // The boss's clock is past 1 s; the others' at 0.5 s keep the double cannon quiet.
    advanceTime(0.5f);

    const std::vector<int> numbers = randSequence(3, 5);
    game->updateEnemyFire();
    // Three bombers and one double cannon use four numbers, so the fifth must be the next one out.
    EXPECT_EQ(std::rand(), numbers[4]);

    const auto projectiles = takePending(*game);
    // The two bomber shots come before the boss's 24 bullets, although the boss joined the game
    // first.
    ASSERT_EQ(projectiles.size(), 2u + 24u);
    // The hovering bombers, first and seventh in the list, drew the first and fourth numbers.
    ASSERT_NE(asShot(projectiles[0]), nullptr);
    ASSERT_NE(asShot(projectiles[1]), nullptr);
    // The sideways step lies between -5 and 4: a draw of 17 gives 7 - 5 = 2.
    EXPECT_EQ(asShot(projectiles[0])->stepX, static_cast<float>(numbers[0] % 10 - 5));
    EXPECT_EQ(asShot(projectiles[1])->stepX, static_cast<float>(numbers[3] % 10 - 5));
    EXPECT_EQ(asShot(projectiles[0])->speed, 5);
    // Firing the ring restarts the boss's clock.
    EXPECT_EQ(boss->actionClock.getElapsedTime(), sf::Time::Zero);
}

TEST_F(EnemyPassTest, WithNothingToFireItChangesNothingAndDrawsNoNumber)
{
    // The pass runs in a game without enemies, so the first foreseen number must still be unused
    // afterwards.
    const std::vector<int> numbers = randSequence(5, 1);
    game->updateEnemyFire();
    EXPECT_EQ(std::rand(), numbers[0]);
    EXPECT_TRUE(game->pendingEntities.empty());
}

TEST_F(EnemyPassTest, CannonsFollowThePlayerWithTheirAimFlagsWhateverTheyAreDoing)
{
    ECannon* cannon = addEntity(*game, new ECannon(true, 0));
    cannon->x = 400;
    // The cannon stands at x 400 and the flags need a gap of more than 50 pixels: a player at 350
    // or 450 sets neither, one at 349 or 451 sets one.
    const struct {
        float playerX;
        bool aimLeft;
        bool aimRight;
    } cases[] = {{349, true, false}, {350, false, false}, {400, false, false}, {450, false, false}, {451, false, true}};

    // The three speeds stand for approaching, leaving and parked.
    for (const float speed : {10.0f, 16.0f, 0.0f}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "speed " << speed << ", player x " << c.playerX);
            cannon->speed = speed;
            game->player->x = c.playerX;
            // Both flags start out wrong, so a pass that sets but never clears them, or skips a
            // cannon in some phase, fails.
            cannon->aimLeft = !c.aimLeft;
            cannon->aimRight = !c.aimRight;
            game->updateEnemyFire();
            EXPECT_EQ(cannon->aimLeft, c.aimLeft);
            EXPECT_EQ(cannon->aimRight, c.aimRight);
            takePending(*game);
        }
    }
}

TEST_F(EnemyPassTest, TheBossFiresARingOf24ThenWaitsMoreThanASecond)
{
    BossAries* boss = addEntity(*game, new BossAries());
    boss->x = 300;
    boss->y = 200;
    advanceTime(1.5f);
    game->updateEnemyFire();

    const auto ring = takePending(*game);
    ASSERT_EQ(ring.size(), 24u);
    for (std::size_t j = 0; j < ring.size(); ++j) {
        SCOPED_TRACE(testing::Message() << "bullet " << j);
        const auto* bullet = dynamic_cast<const EBossBullet*>(ring[j].get());
        ASSERT_NE(bullet, nullptr);
        // Every bullet starts from the same place, 120 pixels right of and below the boss's
        // corner.
        EXPECT_EQ(sf::Vector2f(bullet->x, bullet->y), sf::Vector2f(420, 320));
        // The angle in single precision with the game's own degree factor.
        const float theta = static_cast<float>(j) * 15 * 0.01745328f;
        // Compared exactly, so the angle above must be computed with the same float operations in
        // the same order as in the game. Bullet 6 has 6 * 15 = 90 degrees and a driftX close to 0.
        EXPECT_EQ(bullet->driftX, 5 * std::cos(theta));
        EXPECT_EQ(bullet->speed, 5 * std::sin(theta));
    }
    // Clockwise on screen from the right: the seventh falls, the nineteenth rises.
    EXPECT_EQ(ring[0]->driftX, 5);
    EXPECT_EQ(ring[0]->speed, 0);
    EXPECT_NEAR(ring[6]->driftX, 0, 1e-4);
    EXPECT_NEAR(ring[6]->speed, 5, 1e-4);
    EXPECT_NEAR(ring[18]->speed, -5, 1e-4);

    // The waits add up while nothing fires: 0 s and 1 s leave the clock at or below its limit, and
    // the last 0.001 s takes it past.
    const float waits[] = {0, 1.0f, 0.001f};
    const std::size_t fired[] = {0, 0, 24};
    for (std::size_t i = 0; i < std::size(waits); ++i) {
        SCOPED_TRACE(testing::Message() << "wait " << i);
        advanceTime(waits[i]);
        game->updateEnemyFire();
        EXPECT_EQ(takePending(*game).size(), fired[i]);
    }
}

TEST_F(EnemyPassTest, AParkedCannonFiresFourTimesInItsStayTheFirstOnTheFrameItParks)
{
    ECannon* cannon = addEntity(*game, new ECannon(true, 0));
    int parkFrame = -1;
    int leaveFrame = -1;
    std::vector<int> shotFrames;
    // The loop runs 40 frames past the departure, longer than the 31 frames between two shots, so
    // a shot fired while leaving would be counted.
    for (int frame = 0; leaveFrame < 0 || frame < leaveFrame + 40; ++frame) {
        ASSERT_LT(frame, 400);
        advanceTime(frameSeconds);
        // The cannon moves before the pass, so the frame that parks it can also fire.
        game->updateWorld();
        game->updateEnemyFire();
        if (parkFrame < 0 && cannon->parked)
            parkFrame = frame;
        if (leaveFrame < 0 && cannon->speed == 16)
            leaveFrame = frame;
        if (!takePending(*game).empty())
            shotFrames.push_back(frame);
    }

    ASSERT_EQ(shotFrames.size(), 4u);
    // The approach covers about 538 pixels at 10 a frame, some 54 frames or 0.9 s, so the clock is
    // past 0.5 s on arrival.
    EXPECT_EQ(shotFrames[0], parkFrame);
    // Frames of a sixtieth of a second: the 31st is the first past 0.5 s.
    for (std::size_t i = 1; i < shotFrames.size(); ++i)
        EXPECT_EQ(shotFrames[i] - shotFrames[i - 1], 31);
    // Shots come 0, 31, 62 and 93 frames after parking. A fifth would be due at 124, after the
    // stay of about 120 frames.
    EXPECT_LT(shotFrames.back(), leaveFrame);
}
