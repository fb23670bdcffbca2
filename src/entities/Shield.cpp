/*
 * With this definition linked, a call to raiseShield spends no energy and adds no shield.
 */
#include "core/Game.h"

void Game::raiseShield() {}
