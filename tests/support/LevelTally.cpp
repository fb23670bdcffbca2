#include "support/LevelTally.h"

#include "support/SceneHelpers.h"
#include "support/TestHelpers.h"

#include "enemies/BossAries.h"
#include "entities/BSimple.h"
#include "entities/Tags.h"

void Tally::count(const std::vector<DynamicEntity*>& pending)
{
    queued += static_cast<int>(pending.size());
    for (const DynamicEntity* entity : pending) {
        const std::string name = enemyName(*entity);
        if (!name.empty())
            byKind[name] += 1;
    }
}

void iterate(Game& game, Tally& tally)
{
    advanceTime(frameSeconds);
    if (game.logicRuns())
        game.runLogicFrame();
    tally.count(game.pendingEntities);
    game.finishIteration();
}

void startOutOfHarm(Game& game)
{
    press(game, sf::Keyboard::Key::Enter);
    ASSERT_FALSE(game.titleScreen);
    game.player->setX(100000);
    game.player->setY(100000);
}

DynamicEntity* shotOnTheWeakSpot(const DynamicEntity& boss)
{
    // On the weak spot's test point: the boss moves 3 pixels and the shot
    // less than one before they meet.
    const sf::Vector2f weakSpot = BossAries::weakSpotOffset + BossAries::weakSpotPoint;
    return new BSimple(boss.x + weakSpot.x, boss.y + weakSpot.y, 0);
}

void bringDownTheBoss(Game& game, Tally& tally)
{
    const std::vector<DynamicEntity*>& bosses = game.entitiesWithTag(Tags::boss);
    ASSERT_EQ(bosses.size(), 1u);
    const DynamicEntity* boss = bosses.front();
    for (int shots = 0; !game.bossDefeated && shots < 200; ++shots) {
        tally.queued += 1;
        addEntity(game, shotOnTheWeakSpot(*boss));
        iterate(game, tally);
    }
}
