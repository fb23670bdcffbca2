#include "core/Game.h"

void Game::dropPowerUp(float, float) {}
