#include "enemies/EnemyStats.h"

#include "enemies/EnemyKind.h"
#include "entities/DynamicEntity.h"

#include <algorithm>
#include <iterator>

namespace {

// What each class starts with. `start by` says how its constructor's arguments
// choose where it starts (StartBy).
// clang-format off
constexpr EnemyStats table[] = {
    // class                  kind          hp   points speed start by         x    xOther y    picture                        scale
    {EnemyRow::ECannon,       Cannon,       1,   250,   10,   StartBy::side,   -50, 1074,  -50, "assets/16/ecannon.png",       4},
    {EnemyRow::EDoubleCannon, DoubleCannon, 1,   100,   5,    StartBy::side,   -50, 1010,  0,   "assets/16/edoublecannon.png", 4},
    {EnemyRow::EAssault,      Assault,      1,   500,   14,   StartBy::column, 0,   0,     -50, "assets/16/eassault.png",      4},
    {EnemyRow::EBomber,       Bomber,       2,   1000,  10,   StartBy::lane,   250, 250,   -50, "assets/16/ebomber.png",       4},
    {EnemyRow::Eeye,          Eye,          100, 10000, 2,    StartBy::column, 0,   0,     -50, "assets/16/eye.png",           4},
    {EnemyRow::EBossBullet,   0,            1,   50,    0,    StartBy::ring,   0,   0,     0,   "assets/16/bossbullet.png",    4},
    {EnemyRow::BossAries,     Boss,         100, 0,     3,    StartBy::fixed,  100, 0,     -99, "assets/16/bossaries.png",     4},
};
// clang-format on

} // namespace

const EnemyStats& enemyStats(EnemyRow row)
{
    return *std::find_if(std::begin(table), std::end(table),
                         [row](const EnemyStats& stats) { return stats.row == row; });
}

void giveStats(DynamicEntity& entity, const EnemyStats& stats)
{
    entity.kind = stats.kind;
    entity.hp = stats.hp;
    entity.points = stats.points;
    entity.speed = stats.speed;
    entity.y = stats.y;
}
