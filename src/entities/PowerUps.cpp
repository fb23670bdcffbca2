/*
 * Decides which pickup a kill drops and applies a pickup once it is collected. dropPowerUp queues
 * a PULaser carrying a kind, and collectPowerUp switches on that kind to change the weapon, lives,
 * energy or score. Energy is not among the random drops; the collision pass makes it from its kill
 * counter.
 */
#include "core/Game.h"

#include "entities/DynamicEntity.h"
#include "entities/PULaser.h"
#include "entities/Tags.h"

#include <cstdint>
#include <cstdlib>

namespace {

// Both bounds are exclusive: {10, 20} covers 11 to 19.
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

// What the pickups that score are worth.
constexpr int laserPoints = 500;
constexpr int triplePoints = 1000;
constexpr int xBlastPoints = 2500;

} // namespace

void Game::dropPowerUp(float x, float y)
{
    // Of the 50 values, 30 give Laser, 9 Triple, 5 XBlast, 3 Life and 3 nothing. A draw of 7 fails
    // the first two rows and gives XBlast.
    const int c = std::rand() % 50 + 1;
    for (const DropChance& chance : dropChances) {
        if (c > chance.above && c < chance.below) {
            pendingEntities.push_back(new PULaser(x, y, chance.kind));
            return;
        }
    }
}

void Game::collectPowerUp(std::int64_t kind)
{
    switch (kind) {
    case Laser:
        // The two weapon flags are kept exclusive, because fire tests them separately and would
        // launch both volleys if both were set.
        laserWeapon = true;
        tripleWeapon = false;
        powerUpSound.play();
        player->points += laserPoints;
        break;
    case Triple:
        laserWeapon = false;
        tripleWeapon = true;
        powerUpSound.play();
        player->points += triplePoints;
        break;
    case Life:
        player->hp += 1;
        powerUpSound.play();
        break;
    case XBlast:
        // Hit points do not matter here, and the enemies' own points are not added, only the flat
        // award below. The boss has another tag and is not touched.
        for (DynamicEntity* enemy : entitiesWithTag(Tags::enemy)) {
            destroyEnemy(*enemy);
            enemyBoomSound.play();
        }
        for (DynamicEntity* bullet : entitiesWithTag(Tags::enemyBullet))
            bullet->alive = false;
        powerUpSound.play();
        player->points += xBlastPoints;
        break;
    case Energy:
        energyChargeSound.play();
        // Energy stops at 3; a pickup beyond that still plays its sound.
        if (energy != 3)
            energy += 1;
        break;
    default: break;
    }
}
