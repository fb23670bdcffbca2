#pragma once

#include "e2e/GameSession.h"

// A run that needs none of the game's files to be seen: the debug view (F1)
// draws the collision circles whatever pictures and font there are.

// Window, F1, Enter, and the ship's circle where the ship starts on the play field.
bool reachPlayInDebugView(GameSession& game);

// K, and a shot's circle above the ship.
bool fireInDebugView(GameSession& game);

// F1 again: the ship's circle gone, the pictures drawn instead, whatever they hold.
bool leaveDebugView(GameSession& game);
