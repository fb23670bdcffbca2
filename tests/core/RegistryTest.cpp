/*
 * Follows entities through the game's lists: a new one waits in pendingEntities, updateEntityLists
 * moves it into entities and the list of its tag, and once alive is false the next such call
 * removes and destroys it. Probe reports its updates through onUpdate and its destruction through
 * a bool. The game owns what it is given, so no test deletes a probe.
 */
#include "support/Probe.h"
#include "support/TestGame.h"

#include "entities/Tags.h"

#include <string>
#include <vector>

using Registry = GameTest;

namespace {

// Turns a braced list of Probe pointers into the vector type that the game's lists are compared
// with; EXPECT_EQ cannot take the bare braces.
std::vector<DynamicEntity*> listOf(std::initializer_list<DynamicEntity*> entities)
{
    return entities;
}

} // namespace

TEST_F(Registry, PendingEntitiesJoinAtTheEndOfTheIterationInCreationOrder)
{
    auto* a = new Probe(Tags::enemy);
    auto* b = new Probe(Tags::bullet);
    auto* c = new Probe(Tags::enemy);
    game->pendingEntities = {a, b, c};
    EXPECT_TRUE(game->entities.empty());

    game->updateEntityLists();

    EXPECT_TRUE(game->pendingEntities.empty());
    EXPECT_EQ(game->entities, listOf({a, b, c}));
    EXPECT_EQ(game->entitiesWithTag(Tags::enemy), listOf({a, c}));
    EXPECT_EQ(game->entitiesWithTag(Tags::bullet), listOf({b}));
}

TEST_F(Registry, DeadEntitiesLeaveEveryListKeepingTheOrderAndAreDestroyed)
{
    bool destroyed = false;
    auto* a = addEntity(*game, new Probe(Tags::enemy));
    auto* b = addEntity(*game, new Probe(Tags::enemy, &destroyed));
    auto* c = addEntity(*game, new Probe(Tags::enemy));
    auto* d = addEntity(*game, new Probe(Tags::bullet));

    b->alive = false;
    // Marked dead, it stays in every list until the housekeeping.
    EXPECT_EQ(game->entitiesWithTag(Tags::enemy).size(), 3u);
    EXPECT_FALSE(destroyed);

    game->updateEntityLists();

    EXPECT_TRUE(destroyed);
    EXPECT_EQ(game->entities, listOf({a, c, d}));
    EXPECT_EQ(game->entitiesWithTag(Tags::enemy), listOf({a, c}));
    EXPECT_EQ(game->entitiesWithTag(Tags::bullet), listOf({d}));
}

TEST_F(Registry, AnEntityCreatedAndKilledInOneIterationIsNeverUpdated)
{
    int updates = 0;
    bool destroyed = false;
    auto* probe = new Probe(Tags::enemy, &destroyed);
    probe->onUpdate = [&] { ++updates; };
    game->pendingEntities.push_back(probe);
    probe->alive = false;

    // The lists must be updated before the world: this is where the dead probe is dropped, so that
    // updateWorld finds nothing to update.
    game->updateEntityLists();
    game->updateWorld();

    EXPECT_EQ(updates, 0);
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(game->entities.empty());
    EXPECT_TRUE(game->entitiesWithTag(Tags::enemy).empty());
}

TEST_F(Registry, KillAllSparesThePendingList)
{
    auto* registered = addEntity(*game, new Probe(Tags::enemy));
    auto* pending = new Probe(Tags::enemy);
    game->pendingEntities.push_back(pending);

    game->killAll();
    EXPECT_FALSE(registered->alive);
    EXPECT_TRUE(pending->alive);

    game->updateEntityLists();
    EXPECT_EQ(game->entities, listOf({pending}));
}

TEST_F(Registry, LookingUpAnUnknownTagLeavesAnEmptyList)
{
    EXPECT_TRUE(game->entitiesWithTag("nothing").empty());
    // The lookup itself adds the tag with an empty list, so a later updateEntityLists has to cope
    // with such an entry.
    EXPECT_EQ(game->entitiesByTag.count("nothing"), 1u);
    game->updateEntityLists();
    EXPECT_TRUE(game->entitiesWithTag("nothing").empty());
}

TEST(RegistryOwnership, TheGameDestroysWhatIsStillRegisteredOrPending)
{
    // Both flags are declared outside the block because the probes write to them while the game is
    // being destroyed.
    bool registeredDestroyed = false;
    bool pendingDestroyed = false;
    {
        Game game;
        addEntity(game, new Probe(Tags::enemy, &registeredDestroyed));
        game.pendingEntities.push_back(new Probe(Tags::enemy, &pendingDestroyed));
    }
    EXPECT_TRUE(registeredDestroyed);
    EXPECT_TRUE(pendingDestroyed);
}
