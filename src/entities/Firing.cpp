/*
 * With this definition linked, a call to fire adds no shot and plays no sound.
 */
#include "core/Game.h"

void Game::fire() {}
