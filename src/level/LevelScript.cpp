#include "core/Game.h"

void Game::runLevelScript() {}
void Game::spawnAssault() {}
void Game::spawnBomber(int) {}
void Game::spawnBoss() {}
void Game::spawnCannon() {}
void Game::spawnDoubleCannon(bool) {}
void Game::spawnEye(int) {}
void Game::spawnEyeWall(int, int) {}
