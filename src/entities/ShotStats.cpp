#include "entities/ShotStats.h"

#include "entities/Tags.h"

#include <algorithm>
#include <iterator>

namespace {

// The enemies' shot is the plain shot's picture flipped upside down; after the
// flip the sprite's position is the picture's lower-left corner.
// clang-format off
const ShotStats table[] = {
    // class           tag                picture               scale x scale y radius offset x offset y
    {ShotRow::BSimple, Tags::bullet,      "assets/bsimple.png", 2,      2,      3,     -32,     -32},
    {ShotRow::BLaser,  Tags::bullet,      "assets/blaser.png",  3,      3,      3,     -48,     -48},
    {ShotRow::BTriple, Tags::bullet,      "assets/btriple.png", 3,      3,      6,     -48,     -48},
    {ShotRow::BEnemy,  Tags::enemyBullet, "assets/bsimple.png", 2,      -2,     3,     -32,     32},
};
// clang-format on

} // namespace

const ShotStats& shotStats(ShotRow row)
{
    return *std::find_if(std::begin(table), std::end(table),
                         [row](const ShotStats& stats) { return stats.row == row; });
}
