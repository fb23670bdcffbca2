/*
 * Tests how the game ends explosions. The explosion pass marks one as dead and prints its word,
 * and the later list update removes it, so for the rest of that frame it is still registered.
 */
#include "support/TestHelpers.h"

#include "enemies/EntityBoom.h"
#include "entities/Tags.h"

#include <algorithm>

namespace {

// Compares addresses without following the pointer, so it can also be asked about an entity that
// is already gone. An entry in either list counts.
bool registered(Game& game, const DynamicEntity* entity)
{
    const auto& all = game.entities;
    const auto& explosions = game.entitiesWithTag(Tags::explosion);
    return std::count(all.begin(), all.end(), entity) + std::count(explosions.begin(), explosions.end(), entity) > 0;
}

class ExplosionsTest : public GameTest {};

} // namespace

TEST_F(ExplosionsTest, AnExplosionSaysBoomOnceOnItsThirdStepAndIsGoneAfterThatFrame)
{
    EntityBoom* boom = addEntity(*game, new EntityBoom(200, 200, false));
    // Each frame adds one step, so the third reaches frameIndex 3. The fourth checks that the
    // explosion is gone and prints nothing more.
    for (int frame = 1; frame <= 4; ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        const bool ending = frame == 3;
        ASSERT_EQ(registered(*game, boom), frame <= 3);
        advanceTime(0.2f);
        game->updateWorld();
        EXPECT_EQ(outputOf([&] { game->updateExplosions(); }), ending ? "boom" : "");
        if (ending) {
            EXPECT_FALSE(boom->alive);
            EXPECT_TRUE(registered(*game, boom)) << "dropped only at the end of the frame";
        }
        game->updateEntityLists();
    }
    EXPECT_TRUE(game->entitiesWithTag(Tags::explosion).empty());
}

TEST_F(ExplosionsTest, TheExplosionPassEndsOnlyExplosionsAtTheirThirdStep)
{
    // The value must be exactly 3: an explosion at 4 stays alive, and the single word printed
    // shows that just one ended.
    const int steps[] = {0, 1, 2, 3, 4};
    std::vector<EntityBoom*> booms;
    for (const int step : steps) {
        booms.push_back(addEntity(*game, new EntityBoom(0, 0, false)));
        booms.back()->frameIndex = step;
    }
    EXPECT_EQ(outputOf([&] { game->updateExplosions(); }), "boom");
    for (std::size_t i = 0; i < booms.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "frameIndex " << steps[i]);
        EXPECT_EQ(booms[i]->alive, steps[i] != 3);
    }
}
