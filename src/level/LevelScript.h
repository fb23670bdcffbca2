#pragma once

#include <vector>

// A stretch of the level, named for what the script sends in it, from its first frame.
struct LevelPhase {
    int frame;
    const char* name;
};

// The level's stretches in the order they come, read off its schedule and its
// eye walls; the last is the boss's.
std::vector<LevelPhase> levelPhases();
