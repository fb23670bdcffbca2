#include "core/Game.h"

void Game::updateExplosions() {}
