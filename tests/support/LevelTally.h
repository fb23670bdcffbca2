#pragma once

#include "support/TestGame.h"

#include "core/Game.h"

#include <map>
#include <string>
#include <vector>

// What the game queued over a run: every entity, and the level's enemies by class.
struct Tally {
    int queued = 0;
    std::map<std::string, int> byKind;

    void count(const std::vector<DynamicEntity*>& pending);
};

// One pass of the loop, with a look at what it queued before the merge.
// Drawing is left out: a software-rendered frame costs some 20 ms, minutes
// over the whole level.
void iterate(Game& game, Tally& tally);

// Starts a game from the title screen with the ship so far out of the window
// that no enemy, shot or boss bullet reaches it during the run.
void startOutOfHarm(Game& game);

// A player shot that meets the boss's weak spot in the next logic frame.
DynamicEntity* shotOnTheWeakSpot(const DynamicEntity& boss);

// Puts shots on the boss's weak spot, one an iteration, until it falls; gives
// up after 200.
void bringDownTheBoss(Game& game, Tally& tally);
