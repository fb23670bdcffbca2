/*
 * With this definition linked, a call to updateEnemyFire adds no shot and restarts no clock.
 */
#include "core/Game.h"

void Game::updateEnemyFire() {}
