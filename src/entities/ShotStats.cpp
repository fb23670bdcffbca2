#include "entities/ShotStats.h"

#include "entities/RowsInOrder.h"
#include "entities/Tags.h"

#include <array>
#include <cstddef>

namespace {

// What each class is made with, in the order of ShotRow. The enemies' shot is
// the plain shot's picture flipped upside down; after the flip the sprite's
// position is the picture's lower-left corner.
// clang-format off
constexpr std::array<ShotStats, static_cast<std::size_t>(ShotRow::count)> table{{
    // class           tag                picture               scale x scale y radius offset x offset y
    {ShotRow::BSimple, Tags::bullet,      "assets/bsimple.png", 2,      2,      3,     -32,     -32},
    {ShotRow::BLaser,  Tags::bullet,      "assets/blaser.png",  3,      3,      3,     -48,     -48},
    {ShotRow::BTriple, Tags::bullet,      "assets/btriple.png", 3,      3,      6,     -48,     -48},
    {ShotRow::BEnemy,  Tags::enemyBullet, "assets/bsimple.png", 2,      -2,     3,     -32,     32},
}};
// clang-format on

static_assert(rowsInOrder(table), "every ShotRow has its row, in the enum's order");

} // namespace

const ShotStats& shotStats(ShotRow row)
{
    return table[static_cast<std::size_t>(row)];
}
