/*
 * Keeps the starting values of the enemies, the boss and the boss's bullet in one compile-time
 * table and copies a row into an entity. enemyStats looks a row up by its enum value, which is
 * sound because the static_assert holds the rows to the enum's order. giveStats then writes part
 * of that row into the entity; x, xOther, picture and scale are not applied here and stay with
 * whoever asked for the row.
 */
#include "enemies/EnemyStats.h"

#include "enemies/EnemyKind.h"
#include "entities/DynamicEntity.h"
#include "entities/RowsInOrder.h"

#include <array>
#include <cstddef>

namespace {

// What each class starts with, in the order of EnemyRow.
// clang-format off
constexpr std::array<EnemyStats, static_cast<std::size_t>(EnemyRow::count)> table{{
    // class                  kind          hp   points speed x    xOther y    radius origin red green picture                        scale
    {EnemyRow::ECannon,       Cannon,       1,   250,   10,   -50, 1074,  -50, 32,    32,    0,  0,    "assets/16/ecannon.png",       4},
    {EnemyRow::EDoubleCannon, DoubleCannon, 1,   100,   5,    -50, 1010,  0,   32,    32,    0,  0,    "assets/16/edoublecannon.png", 4},
    {EnemyRow::EAssault,      Assault,      1,   500,   14,   0,   0,     -50, 32,    32,    0,  0,    "assets/16/eassault.png",      4},
    {EnemyRow::EBomber,       Bomber,       2,   1000,  10,   250, 250,   -50, 32,    32,    0,  0,    "assets/16/ebomber.png",       4},
    {EnemyRow::Eeye,          Eye,          100, 10000, 2,    0,   0,     -50, 24,    32,    0,  0,    "assets/16/eye.png",           4},
    {EnemyRow::EBossBullet,   0,            1,   50,    0,    0,   0,     0,   32,    32,    0,  0,    "assets/16/bossbullet.png",    4},
    {EnemyRow::BossAries,     Boss,         100, 0,     3,    100, 0,     -99, 120,   0,     32, 120,  "assets/16/bossaries.png",     4},
}};
// clang-format on

static_assert(rowsInOrder(table), "every EnemyRow has its row, in the enum's order");

} // namespace

// The enum value is the index, without a range check, so EnemyRow::count must not be passed: it is
// one past the last row. The reference points into static storage and stays valid for the whole
// run.
const EnemyStats& enemyStats(EnemyRow row)
{
    return table[static_cast<std::size_t>(row)];
}

void giveStats(DynamicEntity& entity, const EnemyStats& stats)
{
    entity.kind = stats.kind;
    entity.hp = stats.hp;
    entity.points = stats.points;
    entity.speed = stats.speed;
    entity.y = stats.y;
    entity.hitbox.setRadius(stats.radius);
    // The origin shifts only the drawn circle, as contact in Collisions.cpp works from the
    // circle's position. For Eeye, radius 24 and origin 32 draw the centre 8 pixels left of and
    // above that position.
    entity.hitbox.setOrigin(sf::Vector2f(stats.origin, stats.origin));
    // Only BossAries has radii above 0 here; for the other rows both circles shrink to nothing.
    entity.redCircle.setRadius(stats.redRadius);
    entity.greenCircle.setRadius(stats.greenRadius);
}
