/*
 * Checks the two halves of a pickup's life outside the collision pass: dropPowerUp, which chooses
 * a kind from one random draw and queues it, and collectPowerUp, which applies a kind's effect to
 * the game. The drop test maps each possible draw to its outcome and compares the map with the
 * expected ranges. The collect tests call the effect directly, so no pickup has to touch the ship.
 */
#include "support/AudioCues.h"
#include "support/Probe.h"
#include "support/SceneHelpers.h"
#include "support/TestHelpers.h"

#include "enemies/EntityBoom.h"
#include "entities/PULaser.h"
#include "entities/Tags.h"

#include <cstdlib>
#include <map>
#include <vector>

using DropPowerUpTest = GameTest;

TEST_F(DropPowerUpTest, OneDrawChoosesTheKindAndFourTenAndTwentyGiveNothing)
{
    // The expected draws come from the same seeded sequence; if a call drew
    // more or less than once, the same c would map to different outcomes.
    std::map<int, int> outcomeOfC;
    // The numbers are listed ahead and dropPowerUp then draws the same ones in step with the loop.
    // Nothing else in the loop may call rand(), or the two would drift apart.
    for (int number : randSequence(11, 600)) {
        const int c = number % 50 + 1;
        game->dropPowerUp(30, 40);
        ASSERT_LE(game->pendingEntities.size(), 1u);
        // 0 stands for a draw that drops nothing; the pickup's kind replaces it when there is one.
        int outcome = 0;
        if (!game->pendingEntities.empty()) {
            const DynamicEntity* pickup = game->pendingEntities.front();
            ASSERT_NE(dynamic_cast<const PULaser*>(pickup), nullptr);
            EXPECT_EQ(pickup->x, 30);
            EXPECT_EQ(pickup->y, 40);
            outcome = static_cast<int>(pickup->kind);
        }
        // For a c already seen, emplace keeps the old entry, so the comparison is with the first
        // outcome. For a new c it compares the outcome with itself and passes.
        const auto [known, isNew] = outcomeOfC.emplace(c, outcome);
        EXPECT_EQ(known->second, outcome) << "c = " << c;
        // Leaves the queue empty, as the size check of the next round allows one pickup at most.
        takePending(*game);
    }
    ASSERT_EQ(outcomeOfC.size(), 50u) << "the seed must reach every c";

    // Both ends of each range: 1 to 3 Life, 5 to 9 XBlast, 11 to 19 Triple and 21 to 50 Laser,
    // with the gaps giving nothing.
    const std::map<int, int> boundaries = {
        {1, Life},    {3, Life},    {4, 0},  {5, XBlast}, {9, XBlast}, {10, 0},
        {11, Triple}, {19, Triple}, {20, 0}, {21, Laser}, {50, Laser},
    };
    for (const auto& [c, outcome] : boundaries)
        EXPECT_EQ(outcomeOfC.at(c), outcome) << "c = " << c;

    std::map<int, int> valuesPerOutcome;
    for (const auto& [c, outcome] : outcomeOfC)
        valuesPerOutcome[outcome] += 1;
    // Counts how many of the 50 values lead to each outcome. They add up to 3 + 30 + 9 + 3 + 5 =
    // 50, so a wrong value inside a range shows here even though the boundaries hold.
    const std::map<int, int> expectedShares = {{0, 3}, {Laser, 30}, {Triple, 9}, {Life, 3}, {XBlast, 5}};
    EXPECT_EQ(valuesPerOutcome, expectedShares);
}

namespace {

// A game with entities put in its registry by tag.
class CollectPowerUpTest : public GameTest {
protected:
    // A registered entity of `tag` at `at`.
    Probe* put(const char* tag, sf::Vector2f at, int hp = 1, int points = 0)
    {
        Probe* entity = addEntity(*game, new Probe(tag));
        entity->x = at.x;
        entity->y = at.y;
        entity->hp = hp;
        entity->points = points;
        return entity;
    }
};

} // namespace

TEST_F(CollectPowerUpTest, EffectsByKind)
{
    // Named, as clang-format 14 and 19 lay out a named pointer to member differently.
    using Cue = sf::Sound Game::*;
    struct Case {
        const char* name;
        int kind;
        int energyBefore;
        bool laser, triple;
        int hp, points, energy;
        // The sound that must play, or null when neither may. Both sounds are compared with it, so
        // the wrong cue fails as well as a missing one.
        Cue cue;
    };
    // Both weapons start set, to show which flags each kind touches.
    const Case cases[] = {
        {"Laser", Laser, 1, true, false, 3, 500, 1, &Game::powerUpSound},
        {"Triple", Triple, 1, false, true, 3, 1000, 1, &Game::powerUpSound},
        {"Life", Life, 1, true, true, 4, 0, 1, &Game::powerUpSound},
        {"Energy", Energy, 1, true, true, 3, 0, 2, &Game::energyChargeSound},
        {"Energy when full", Energy, 3, true, true, 3, 0, 3, &Game::energyChargeSound},
        {"unknown kind", 0, 1, true, true, 3, 0, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every value an effect can touch is set again, since all cases share one game. Energy
        // stops at 3, yet collecting it when full still plays its cue.
        game->player->hp = 3;
        game->player->points = 0;
        game->energy = c.energyBefore;
        game->laserWeapon = true;
        game->tripleWeapon = true;
        game->powerUpSound.stop();
        game->energyChargeSound.stop();

        game->collectPowerUp(c.kind);

        EXPECT_EQ(game->laserWeapon, c.laser);
        EXPECT_EQ(game->tripleWeapon, c.triple);
        EXPECT_EQ(game->player->hp, c.hp);
        EXPECT_EQ(game->player->points, c.points);
        EXPECT_EQ(game->energy, c.energy);
        EXPECT_EQ(game->displayedScore, 0) << "pickup points reach the display only with the next kill";
        EXPECT_EQ(playing(game->powerUpSound), c.cue == &Game::powerUpSound);
        EXPECT_EQ(playing(game->energyChargeSound), c.cue == &Game::energyChargeSound);
    }
}

TEST_F(CollectPowerUpTest, XBlastClearsEnemiesAndTheirBulletsButNotTheBossForItsOwnPointsOnly)
{
    // The same seed goes to srand and to drawsSince, which must find that the blast used no random
    // number: its victims get no drop roll.
    const unsigned seed = 5;
    Probe* eye = put(Tags::enemy, {100, 100}, 100, 10000);
    Probe* cannon = put(Tags::enemy, {700, 300}, 1, 250);
    Probe* bullet = put(Tags::enemyBullet, {400, 400});
    Probe* boss = put(Tags::boss, {300, 100}, 100);

    std::srand(seed);
    game->collectPowerUp(XBlast);

    EXPECT_EQ(drawsSince(seed), 0);
    EXPECT_FALSE(eye->alive);
    EXPECT_FALSE(cannon->alive);
    EXPECT_FALSE(bullet->alive);
    EXPECT_TRUE(boss->alive);
    EXPECT_EQ(boss->hp, 100);
    // A fixed 2500 for the blast. The victims' own 10000 and 250 are not added, and the kill
    // counter stays put.
    EXPECT_EQ(game->player->points, 2500);
    EXPECT_EQ(game->displayedScore, 0);
    EXPECT_EQ(game->killCounter, 0);
    // The booms come in the order the two enemies were registered. The bullet gets none.
    const std::vector<EntityBoom*> booms = pendingOf<EntityBoom>(*game);
    ASSERT_EQ(booms.size(), 2u);
    EXPECT_EQ(sf::Vector2f(booms[0]->x, booms[0]->y), sf::Vector2f(100, 100));
    EXPECT_EQ(sf::Vector2f(booms[1]->x, booms[1]->y), sf::Vector2f(700, 300));
    EXPECT_EQ(game->pendingEntities.size(), 2u) << "nothing is dropped";
}
