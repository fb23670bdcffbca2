#pragma once

// The other time source of the clocks (Clock.h), linked instead of real time
// by the tests and by the screenshots tool: a time line that stands still
// until it is moved, so that cool-downs, lifetimes and animations come out the
// same on a fast machine and a slow one.

// Moves every clock forward.
void advanceTime(float seconds);
