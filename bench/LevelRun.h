#pragma once

#include "FrameRecord.h"

#include "platform/Platform.h"

#include <SFML/System/Vector2.hpp>

#include <string>
#include <vector>

// Plays the whole level in the real game, in this process and its window, with
// the frame limit lifted: the title for a second and 60 frames, Enter, the
// level intro, the waves, cannons, bombers and eye walls, and the boss for at
// least 30 seconds and 1800 frames, a pilot at the keys; then the ship flies up
// into the boss's fire, and the run ends once the level, restarted after the
// hit, has started its music again. Times every iteration.
class LevelRun {
public:
    // Plays; the game's own words on standard output are dropped meanwhile.
    void play();

    // The desktop the game's window is fitted to: this one's, or a screen of
    // the given size with the window's frame drawn by nobody.
    DesktopArea desktop = usableDesktopArea();
    // The window's size, once it has played.
    sf::Vector2u windowSize;

    std::vector<FrameRecord> frames;
    // Every hit the ship took, and why the run stopped early if it did.
    std::vector<std::string> incidents;
    double seconds = 0;
};
