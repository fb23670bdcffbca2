#include "core/Game.h"

#include "enemies/BossAries.h"
#include "enemies/EntityBoom.h"
#include "entities/PULaser.h"
#include "entities/Tags.h"
#include "level/PlayArea.h"

#include <SFML/Graphics/Color.hpp>

#include <cstdio>
#include <cstdlib>

namespace {

const sf::Vector2f noOffset(0, 0);
const sf::Vector2f bossCentre(BossAries::centreOffset, BossAries::centreOffset);
// What a shield earns for each enemy bullet it stops.
constexpr int stoppedBulletPoints = 50;

// Circles that exactly touch do not collide. Each test point is the circle's
// position plus an offset; the circle's origin plays no part.
bool contact(const sf::CircleShape& a, sf::Vector2f offsetA, const sf::CircleShape& b, sf::Vector2f offsetB)
{
    const sf::Vector2f diff = (a.getPosition() + offsetA) - (b.getPosition() + offsetB);
    const float reach = a.getRadius() + b.getRadius();
    return reach * reach > diff.x * diff.x + diff.y * diff.y;
}

bool outsidePlayArea(const DynamicEntity& enemy)
{
    return enemy.x > PlayArea::right || enemy.x < PlayArea::left || enemy.y > PlayArea::bottom
        || enemy.y < PlayArea::top;
}

void scoreKill(Game& game, const DynamicEntity& victim)
{
    game.player->points += victim.points;
    game.displayedScore = game.player->points;
}

// An enemy or the boss at its last hit point, hit by a shot.
void shootDown(Game& game, DynamicEntity& victim)
{
    game.destroyEnemy(victim);
    scoreKill(game, victim);
    game.enemyBoomSound.play();
}

void shotHitsEnemy(Game& game, DynamicEntity& shot, DynamicEntity& enemy)
{
    if (enemy.hp == 1) {
        shootDown(game, enemy);
        // Drawn on every kill, even when the counter rule forbids the drop.
        const int roll = std::rand() % 100 + 1;
        if (roll < 4 && game.killCounter != 15)
            game.dropPowerUp(enemy.getX(), enemy.getY());
        game.killCounter += 1;
        if (game.killCounter == 30) {
            game.pendingEntities.push_back(new PULaser(enemy.getX(), enemy.getY(), Energy));
            game.killCounter = 0;
        }
    } else {
        enemy.hp -= 1;
    }
    shot.alive = false;
    // A fixed output, which players' tools and the tests read (docs/architecture.md).
    std::printf("CRASH\n");
}

void shotHitsWeakSpot(Game& game, DynamicEntity& shot, DynamicEntity& boss)
{
    if (boss.hp == 1) {
        shootDown(game, boss);
        game.winLevel();
    } else {
        EntityBoom* flash = new EntityBoom(boss.x + bossCentre.x, boss.y + bossCentre.y, false);
        flash->sprite.setColor(sf::Color::Blue);
        game.pendingEntities.push_back(flash);
        boss.hp -= 1;
        game.hitBossSound.play();
        // Fixed outputs, as above.
        std::printf("Yes");
    }
    shot.alive = false;
    std::printf("CRASH\n");
}

} // namespace

// No step looks at `alive`: whatever an earlier step culled, destroyed or
// picked up still takes part in every later test of the pass.
void Game::checkCollisions()
{
    // 1. Enemies that left the play area, by their own position.
    for (DynamicEntity* enemy : entitiesWithTag(Tags::enemy))
        if (outsidePlayArea(*enemy))
            enemy->alive = false;

    // 2. Shots above the play area.
    for (DynamicEntity* shot : entitiesWithTag(Tags::bullet))
        if (shot->y < PlayArea::top)
            shot->alive = false;

    // 3. Enemy bullets below the play area.
    for (DynamicEntity* bullet : entitiesWithTag(Tags::enemyBullet))
        if (bullet->y > PlayArea::bottom)
            bullet->alive = false;

    // 4. Enemies against the player; the enemy is not harmed.
    for (DynamicEntity* enemy : entitiesWithTag(Tags::enemy))
        if (contact(enemy->hitbox, noOffset, player->hitbox, noOffset))
            startDying();

    // 5. The boss's body against the player; the boss is not harmed.
    for (DynamicEntity* boss : entitiesWithTag(Tags::boss))
        if (contact(boss->greenCircle, bossCentre, player->hitbox, noOffset))
            startDying();

    // 6. Enemy bullets against the player.
    for (DynamicEntity* bullet : entitiesWithTag(Tags::enemyBullet)) {
        if (contact(bullet->hitbox, noOffset, player->hitbox, noOffset)) {
            bullet->alive = false;
            startDying();
        }
    }

    // 7. Power-ups against the player, tested at their circle's corner.
    for (DynamicEntity* powerUp : entitiesWithTag(Tags::powerUp)) {
        if (contact(powerUp->hitbox, noOffset, player->hitbox, noOffset)) {
            powerUp->alive = false;
            collectPowerUp(powerUp->kind);
        }
    }

    // 8. Shots against enemies.
    for (DynamicEntity* shot : entitiesWithTag(Tags::bullet))
        for (DynamicEntity* enemy : entitiesWithTag(Tags::enemy))
            if (contact(shot->hitbox, noOffset, enemy->hitbox, noOffset))
                shotHitsEnemy(*this, *shot, *enemy);

    // 9. Shots against the boss: the body stops a shot, the weak spot is tested regardless.
    for (DynamicEntity* shot : entitiesWithTag(Tags::bullet)) {
        for (DynamicEntity* boss : entitiesWithTag(Tags::boss)) {
            if (contact(shot->hitbox, noOffset, boss->hitbox, bossCentre))
                shot->alive = false;
            if (contact(shot->hitbox, noOffset, boss->redCircle, BossAries::weakSpotPoint))
                shotHitsWeakSpot(*this, *shot, *boss);
        }
    }

    // 10. Shields against enemy bullets.
    const sf::Vector2f shieldCentre(2 * shieldOffset, 2 * shieldOffset);
    for (DynamicEntity* shield : entitiesWithTag(Tags::shield)) {
        for (DynamicEntity* bullet : entitiesWithTag(Tags::enemyBullet)) {
            if (contact(shield->hitbox, shieldCentre, bullet->hitbox, noOffset)) {
                bullet->alive = false;
                energyBulletSound.play();
                player->points += stoppedBulletPoints;
            }
        }
    }

    // 11. Shields against enemies: one touch destroys any enemy.
    for (DynamicEntity* shield : entitiesWithTag(Tags::shield)) {
        for (DynamicEntity* enemy : entitiesWithTag(Tags::enemy)) {
            if (contact(shield->hitbox, shieldCentre, enemy->hitbox, noOffset)) {
                destroyEnemy(*enemy);
                scoreKill(*this, *enemy);
            }
        }
    }

    // Hits beyond the last life are counted above, so that a Life pickup of
    // the same pass is weighed against all of them (startDying,
    // ScreenStates.cpp); the count shown and the death follow-up see no fewer
    // than none. The ship is parked from now on, so nothing takes a life
    // before the follow-up.
    if (player->hp < 0)
        player->hp = 0;
}
