#pragma once

#include "e2e/GameSession.h"

#include <string>

// A run that needs none of the game's files to be seen: the debug view (F1)
// draws the collision circles whatever pictures and font there are.

// Window, F1, Enter, and the ship's circle where the ship starts on the play field.
bool reachPlayInDebugView(GameSession& game);

// K, and a shot's circle above the ship.
bool fireInDebugView(GameSession& game);

// F1 again: the ship's circle gone, the pictures drawn instead, whatever they hold.
bool leaveDebugView(GameSession& game);

// Play reached and a shot fired in the debug view, then Escape: what the game
// said on standard output. A step that fails, or a status other than 0,
// fails the test.
std::string standardOutputOfDebugViewRun(GameSession&& game);
