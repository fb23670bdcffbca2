#include "core/Game.h"

#include "entities/DynamicEntity.h"

#include <cstdio>

void Game::updateExplosions()
{
    for (DynamicEntity* explosion : entitiesWithTag("explosion")) {
        if (explosion->frameIndex == 3) {
            explosion->alive = false;
            std::printf("boom");
        }
    }
}
