#pragma once

// SIGTERM (a session ending), SIGINT (Ctrl+C in the starting terminal) and
// SIGHUP (the terminal gone) end the game the way its close button does: the
// handler only notes the request, and the key handler ends the loop after the
// current iteration, so everything is released and the status is 0. A second
// signal of the same kind, while the game is still quitting, ends it at once.
void quitOnSignals();

// Whether one of those signals has come.
bool quitSignalled();
