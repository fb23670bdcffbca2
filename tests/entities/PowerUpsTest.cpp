#include "TestHelpers.h"

#include "entities/PULaser.h"

#include <map>
#include <vector>

using DropPowerUpTest = GameTest;

TEST_F(DropPowerUpTest, OneDrawChoosesTheKindAndFourTenAndTwentyGiveNothing)
{
    // The expected draws come from the same seeded sequence; if a call drew
    // more or less than once, the same c would map to different outcomes.
    std::map<int, int> outcomeOfC;
    for (int number : randSequence(11, 600)) {
        const int c = number % 50 + 1;
        game->dropPowerUp(30, 40);
        ASSERT_LE(game->pendingEntities.size(), 1u);
        int outcome = 0;
        if (!game->pendingEntities.empty()) {
            const DynamicEntity* pickup = game->pendingEntities.front();
            ASSERT_NE(dynamic_cast<const PULaser*>(pickup), nullptr);
            EXPECT_EQ(pickup->x, 30);
            EXPECT_EQ(pickup->y, 40);
            outcome = static_cast<int>(pickup->kind);
        }
        const auto [known, isNew] = outcomeOfC.emplace(c, outcome);
        EXPECT_EQ(known->second, outcome) << "c = " << c;
        takePending(*game);
    }
    ASSERT_EQ(outcomeOfC.size(), 50u) << "the seed must reach every c";

    const std::map<int, int> boundaries = {
        {1, Life},    {3, Life},    {4, 0},  {5, XBlast}, {9, XBlast}, {10, 0},
        {11, Triple}, {19, Triple}, {20, 0}, {21, Laser}, {50, Laser},
    };
    for (const auto& [c, outcome] : boundaries)
        EXPECT_EQ(outcomeOfC.at(c), outcome) << "c = " << c;

    std::map<int, int> valuesPerOutcome;
    for (const auto& [c, outcome] : outcomeOfC)
        valuesPerOutcome[outcome] += 1;
    const std::map<int, int> expectedShares = {{0, 3}, {Laser, 30}, {Triple, 9}, {Life, 3}, {XBlast, 5}};
    EXPECT_EQ(valuesPerOutcome, expectedShares);
}
