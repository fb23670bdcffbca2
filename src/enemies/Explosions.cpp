/*
 * Queues explosions and ends those that have played out. New ones wait in pendingEntities, so
 * spawning leaves the tag lists being walked alone.
 */
#include "core/Game.h"

#include "enemies/EntityBoom.h"
#include "entities/DynamicEntity.h"
#include "entities/Tags.h"

#include <cstdio>

void Game::updateExplosions()
{
    for (DynamicEntity* explosion : entitiesWithTag(Tags::explosion)) {
        // At 0.2 seconds a step, the third step comes after at least 0.6 seconds. The test is for
        // equality, so this pass must run before a fourth step.
        if (explosion->frameIndex == 3) {
            explosion->alive = false;
            // A fixed output, which players' tools and the tests read (docs/architecture.md).
            std::printf("boom");
        }
    }
}

void Game::spawnExplosion(float x, float y, bool playerExplosion)
{
    pendingEntities.push_back(new EntityBoom(x, y, playerExplosion));
}

// The enemy is only marked, not deleted, so callers can still read its points and position
// afterwards.
void Game::destroyEnemy(DynamicEntity& enemy)
{
    enemy.alive = false;
    spawnExplosion(enemy.x, enemy.y, false);
}
