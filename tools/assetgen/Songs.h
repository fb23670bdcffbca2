#pragma once

#include "assetgen/Score.h"

// The game's music, written as note patterns for the chip voices.
namespace songs {

score::Song intro();     // title and congratulations screens, plays once
score::Song level1();    // the level, loops
score::Song bossAries(); // the boss fight, loops
score::Song start();     // start and pause jingle

} // namespace songs
