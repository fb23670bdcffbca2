#include "core/Game.h"

#include "entities/PULaser.h"

#include <cstdlib>

namespace {

struct DropChance {
    int above;
    int below;
    PowerUpKind kind;
};

// Tested in this order on c from 1 to 50; c = 4, 10 and 20 fall between the
// rows and give nothing.
constexpr DropChance dropChances[] = {
    {20, 51, Laser},
    {10, 20, Triple},
    {4, 10, XBlast},
    {0, 4, Life},
};

} // namespace

void Game::dropPowerUp(float x, float y)
{
    const int c = std::rand() % 50 + 1;
    for (const DropChance& chance : dropChances) {
        if (c > chance.above && c < chance.below) {
            pendingEntities.push_back(new PULaser(x, y, chance.kind));
            return;
        }
    }
}
