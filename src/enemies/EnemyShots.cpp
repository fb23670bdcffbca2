#include "core/Game.h"

#include "enemies/BossAries.h"
#include "enemies/EBossBullet.h"
#include "enemies/EnemyKind.h"
#include "enemies/Steering.h"
#include "entities/BEnemy.h"
#include "entities/DynamicEntity.h"
#include "entities/Tags.h"

#include <cmath>
#include <cstdlib>

namespace {

// Where an enemy's shot leaves, from the enemy's top-left corner.
constexpr float muzzleX = 44;
constexpr float muzzleY = 48;

// Fire rates, in seconds between shots. The double cannon's wait is drawn
// anew every frame, a whole number from 1 to its longest.
constexpr int doubleCannonLongestWait = 4;
constexpr float cannonFireGap = 0.5f;
constexpr float bomberFireGap = 0.05f;
constexpr float ringGap = 1;

// A boss ring leaves from the boss's centre.
constexpr float ringCentre = BossAries::centreOffset;
constexpr int ringSize = 24;
constexpr float ringStepDegrees = 15;
// Slightly below pi / 180; the ring's directions are made with this factor.
constexpr float degreesToRadians = 0.01745328f;
constexpr float ringSpeed = 5;

BEnemy* shotFrom(const DynamicEntity& enemy, float speed, float stepX)
{
    return new BEnemy(enemy.x + muzzleX, enemy.y + muzzleY, speed, stepX);
}

float clockSeconds(const Clock& clock)
{
    return clock.getElapsedTime().asSeconds();
}

} // namespace

void Game::updateEnemyFire()
{
    for (DynamicEntity* enemy : entitiesWithTag(Tags::enemy)) {
        if (enemy->kind == DoubleCannon) {
            const int limit = std::rand() % doubleCannonLongestWait + 1;
            if (clockSeconds(enemy->actionClock) > static_cast<float>(limit)) {
                pendingEntities.push_back(shotFrom(*enemy, 12, 0));
                enemy->actionClock.restart();
            }
        }
        if (enemy->kind == Cannon) {
            enemy->aimLeft = enemy->x - 50 > player->x;
            enemy->aimRight = player->x > enemy->x + 50;
            const sf::Vector2f toPlayer(player->x - enemy->x, player->y - enemy->y);
            const sf::Vector2f direction = unitOf(toPlayer, lengthOf(toPlayer));
            if (enemy->speed == 0 && clockSeconds(enemy->actionClock) > cannonFireGap) {
                pendingEntities.push_back(shotFrom(*enemy, 10 * direction.y, 10 * direction.x));
                enemy->actionClock.restart();
            }
        }
        if (enemy->kind == Bomber) {
            // Drawn on every frame, moving or not; only a shot's frame uses it.
            const float drift = static_cast<float>(std::rand() % 10 - 5);
            if (enemy->speed == 0 && clockSeconds(enemy->actionClock) > bomberFireGap) {
                pendingEntities.push_back(shotFrom(*enemy, 5, drift));
                enemy->actionClock.restart();
            }
        }
    }

    for (DynamicEntity* boss : entitiesWithTag(Tags::boss)) {
        if (boss->kind != Boss || clockSeconds(boss->actionClock) <= ringGap)
            continue;
        for (int j = 0; j < ringSize; ++j) {
            const float theta = static_cast<float>(j) * ringStepDegrees * degreesToRadians;
            pendingEntities.push_back(new EBossBullet(boss->x + ringCentre, boss->y + ringCentre,
                                                      ringSpeed * std::cos(theta), ringSpeed * std::sin(theta)));
        }
        boss->actionClock.restart();
    }
}
