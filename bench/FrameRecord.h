#pragma once

#include <cstddef>
#include <string>

// What one iteration of the game loop cost, in milliseconds of wall time.
struct FrameRecord {
    int iteration;
    // The level's frame counter after the iteration's logic.
    int frame;
    std::string phase;
    // The passes of the iteration but its drawing: logic frame, keys, heads-up
    // texts and housekeeping.
    double logic;
    // Clearing the window and every draw call.
    double drawing;
    // Showing the frame: with software OpenGL, where the pixels are filled.
    double display;
    double total;
    // What the frame draws, bottom first (frameContents).
    std::size_t drawables;
    // Pictures loaded: every entity loads its own when it is made.
    std::size_t textureLoads;
    // What else happened: musics stopped and started, the game started, the
    // ship hit; empty when nothing did.
    std::string events;
};
