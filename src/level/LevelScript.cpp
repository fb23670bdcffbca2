/*
 * Plays the level from a frame counter: runLevelScript compares the current count with a table of
 * timed actions and a table of wall rows, and runs what matches. The actions are small functions
 * that start music, set checkpoint flags or call the spawn methods, which append new entities to
 * pendingEntities. The two checkpoint flags link one run of the script to a later one, since an
 * early action reads them to jump the counter ahead. levelPhases reads the same schedule to list
 * the named stretches.
 */
#include "level/LevelScript.h"

#include "core/Game.h"
#include "enemies/BossAries.h"
#include "enemies/EAssault.h"
#include "enemies/EBomber.h"
#include "enemies/ECannon.h"
#include "enemies/EDoubleCannon.h"
#include "enemies/Eeye.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace {

using Action = void (*)(Game&);

// A null phase keeps the entry out of levelPhases and has no effect on when its action runs.
struct ScheduledAction {
    int frame;
    // Takes nothing but the game, so a side, lane or wave size has to be fixed in a small function
    // of its own.
    Action action;
    // Set where a stretch of the level begins, named for what it sends.
    const char* phase = nullptr;
};

// Both bounds are columns that hold an eye; the gap lies strictly between them. {3, 8} leaves
// columns 4 to 7 open.
struct WallRow {
    int leftEnd;
    int rightStart;
};

// The level reads as its script: one-line actions, then the schedule and the
// wall rows as tables, which the formatter would pack or unfold.
// clang-format off
void startLevelMusic(Game& game) { playMusic(game.levelMusic); }

// Runs at frame 150, so checkpoint 1 leads to 150 + 2850 = 3000. The jump passes over frame 160,
// where clearCheckpoints would run, so the flag survives it; without a jump, frame 160 clears
// both.
void checkpointJump(Game& game)
{
    // The second step adds to what the first left; in play at most one flag is set.
    if (game.checkpoint1)
        game.frameCount += 2850;
    // 150 + 3930 = 4080, the first wall row, although the flag is set at frame 4300: the rows
    // between are played again. Moving firstWallFrame means changing this number too.
    if (game.checkpoint2)
        game.frameCount += 3930;
}

void clearCheckpoints(Game& game)
{
    game.checkpoint1 = false;
    game.checkpoint2 = false;
}

void reachCheckpoint1(Game& game)
{
    game.checkpoint1 = true;
    game.checkpoint2 = false;
}

void reachCheckpoint2(Game& game)
{
    game.checkpoint1 = false;
    game.checkpoint2 = true;
}

void doubleCannonLeft(Game& game) { game.spawnDoubleCannon(true); }
void doubleCannonRight(Game& game) { game.spawnDoubleCannon(false); }

void cannonPair(Game& game)
{
    game.spawnDoubleCannon(true);
    game.spawnDoubleCannon(false);
}

// Each call draws its own drift and x, so the members of a wave are placed independently.
void assaultWave(Game& game, int size)
{
    for (int i = 0; i < size; ++i)
        game.spawnAssault();
}

void assaultWaveOf4(Game& game) { assaultWave(game, 4); }
void assaultWaveOf6(Game& game) { assaultWave(game, 6); }

void cannon(Game& game) { game.spawnCannon(); }
void bomberLane1(Game& game) { game.spawnBomber(1); }
void bomberLane2(Game& game) { game.spawnBomber(2); }
void bomberLane3(Game& game) { game.spawnBomber(3); }
void boss(Game& game) { game.spawnBoss(); }

void switchToBossMusic(Game& game)
{
    stopMusic(game.levelMusic);
    playMusic(game.bossMusic);
}

// Frames match by equality only; entries that share a frame run in table order.
constexpr ScheduledAction schedule[] = {
    {10, startLevelMusic},
    {150, checkpointJump},
    {160, doubleCannonLeft, "waves"}, {160, clearCheckpoints},
    {180, doubleCannonLeft}, {200, doubleCannonLeft}, {220, doubleCannonLeft},
    {460, doubleCannonRight}, {480, doubleCannonRight}, {500, doubleCannonRight}, {520, doubleCannonRight},
    {700, cannonPair}, {720, cannonPair}, {740, cannonPair}, {760, cannonPair},
    {1100, assaultWaveOf4}, {1130, assaultWaveOf4}, {1160, assaultWaveOf4}, {1190, assaultWaveOf4},
    {1300, assaultWaveOf4}, {1330, assaultWaveOf4}, {1360, assaultWaveOf4}, {1390, assaultWaveOf4},
    {1500, doubleCannonLeft}, {1520, doubleCannonLeft}, {1540, doubleCannonLeft},
    {1560, doubleCannonLeft}, {1580, doubleCannonLeft}, {1600, doubleCannonLeft},
    {1510, doubleCannonRight}, {1530, doubleCannonRight}, {1550, doubleCannonRight},
    {1570, doubleCannonRight}, {1590, doubleCannonRight}, {1610, doubleCannonRight},
    {2000, cannon, "cannons"}, {2100, cannon}, {2200, cannon}, {2300, cannon}, {2400, cannon},
    {2550, bomberLane2, "bombers"},
    {2700, bomberLane1}, {2700, bomberLane3},
    {3000, cannonPair, "waves"}, {3000, reachCheckpoint1},
    {3020, cannonPair}, {3040, cannonPair}, {3060, cannonPair},
    {3160, cannonPair}, {3180, cannonPair}, {3200, cannonPair}, {3220, cannonPair},
    {3300, assaultWaveOf6}, {3330, assaultWaveOf6}, {3360, assaultWaveOf6}, {3390, assaultWaveOf6},
    {3400, assaultWaveOf6}, {3430, assaultWaveOf6}, {3460, assaultWaveOf6}, {3490, assaultWaveOf6},
    {3650, bomberLane2, "bombers"}, {3650, bomberLane1}, {3650, bomberLane3},
    {3900, cannon, "cannons"}, {3940, cannon}, {3980, cannon}, {4020, cannon}, {4039, cannon},
    {4300, reachCheckpoint2},
    {6100, boss, "boss"}, {6100, switchToBossMusic},
};

constexpr int firstWallFrame = 4080;
constexpr int wallRowGap = 20;

// (leftEnd, rightStart) of one eye row every 20 frames from frame 4080 to 5800.
constexpr WallRow wallRows[] = {
    {0, 16}, {0, 15}, {0, 14}, {0, 13}, {1, 12}, {1, 11}, {2, 11}, {2, 10}, {3, 10}, {3, 9},  // 4080-4260
    {3, 8}, {3, 7}, {3, 7}, {4, 8}, {4, 8}, {5, 9}, {5, 9}, {6, 10}, {6, 10}, {7, 11},  // 4280-4460
    {7, 11}, {8, 12}, {8, 12}, {9, 13}, {9, 13}, {10, 14}, {10, 14}, {10, 14}, {10, 14}, {9, 13},  // 4480-4660
    {9, 13}, {8, 12}, {8, 12}, {7, 11}, {7, 11}, {6, 10}, {6, 10}, {7, 11}, {7, 11}, {8, 12},  // 4680-4860
    {8, 12}, {9, 11}, {3, 12}, {2, 12}, {1, 11}, {1, 10}, {1, 5}, {1, 5}, {1, 5}, {2, 6},  // 4880-5060
    {2, 6}, {2, 6}, {3, 7}, {3, 7}, {4, 8}, {4, 8}, {5, 9}, {5, 9}, {6, 10}, {6, 10},  // 5080-5260
    {7, 11}, {7, 11}, {8, 12}, {8, 12}, {9, 13}, {9, 13}, {10, 14}, {10, 14}, {11, 15}, {11, 15},  // 5280-5460
    {11, 15}, {10, 14}, {10, 14}, {9, 13}, {9, 13}, {8, 12}, {9, 11}, {8, 12}, {7, 12}, {7, 13},  // 5480-5660
    {6, 14}, {6, 13}, {5, 13}, {4, 14}, {3, 14}, {2, 15}, {1, 16},  // 5680-5800
};
// clang-format on

constexpr int wallColumns = 17;
constexpr int wallColumnWidth = 64;

} // namespace

// Phases come out ordered by frame, with a name appearing again for each stretch that carries it,
// as "waves" does at 160 and 3000.
std::vector<LevelPhase> levelPhases()
{
    // The walls have their own table and no schedule entry, so their phase is added by hand; the
    // sort then moves it between 3900 and 6100.
    std::vector<LevelPhase> phases = {{firstWallFrame, "eye walls"}};
    for (const ScheduledAction& entry : schedule)
        if (entry.phase)
            phases.push_back({entry.frame, entry.phase});
    std::stable_sort(phases.begin(), phases.end(),
                     [](const LevelPhase& a, const LevelPhase& b) { return a.frame < b.frame; });
    return phases;
}

// Nothing records that a frame has been handled: a second call with the same frameCount would run
// its actions and spawn its wall row again.
void Game::runLevelScript()
{
    // Read once: the jump at frame 150 moves the counter, and the actions of
    // the frame it lands on must not run in this call.
    const int frame = frameCount;

    // The wall row comes first so that at frame 4300 the checkpoint follows it.
    const int sinceFirstWall = frame - firstWallFrame;
    if (sinceFirstWall >= 0 && sinceFirstWall % wallRowGap == 0) {
        const std::size_t row = static_cast<std::size_t>(sinceFirstWall / wallRowGap);
        // Frame 5800 gives row 86, the last; 5820 gives 87 and spawns nothing.
        if (row < std::size(wallRows))
            spawnEyeWall(wallRows[row].leftEnd, wallRows[row].rightStart);
    }

    // The whole table is scanned because it is not sorted by frame: 1510 stands after 1600.
    for (const ScheduledAction& entry : schedule)
        if (entry.frame == frame)
            entry.action(*this);
}

void Game::spawnAssault()
{
    // Two draws in this order: the drift, then x.
    const float drift = static_cast<float>(std::rand() % 5 - 3);
    // Gives 40 to 1039.
    const int x = std::rand() % 1000 + 40;
    pendingEntities.push_back(new EAssault(x, drift));
}

void Game::spawnBomber(int lane)
{
    // The script counts lanes from 1, the constructor receives 0 to 2.
    pendingEntities.push_back(new EBomber(static_cast<std::int64_t>(lane - 1)));
}

void Game::spawnBoss()
{
    pendingEntities.push_back(new BossAries());
}

void Game::spawnCannon()
{
    pendingEntities.push_back(new ECannon(cannonFromLeft, cannonSlot));
    // The slot runs 0 to 4 and wraps by equality, so it must start within that range. With the
    // side flipping each time, a slot and side pair comes back after ten cannons.
    cannonSlot = cannonSlot == 4 ? 0 : cannonSlot + 1;
    cannonFromLeft = !cannonFromLeft;
}

void Game::spawnDoubleCannon(bool fromLeft)
{
    pendingEntities.push_back(new EDoubleCannon(fromLeft));
}

void Game::spawnEye(int x)
{
    pendingEntities.push_back(new Eeye(x));
}

void Game::spawnEyeWall(int leftEnd, int rightStart)
{
    // For {3, 8} the eyes stand at x 0 to 192 and 512 to 1024, in steps of 64. Column 16 is the
    // last, at 1024.
    for (int column = 0; column < wallColumns; ++column)
        if (column <= leftEnd || column >= rightStart)
            spawnEye(column * wallColumnWidth);
}
