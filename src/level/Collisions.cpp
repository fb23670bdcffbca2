#include "core/Game.h"

void Game::checkCollisions() {}
