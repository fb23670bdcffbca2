#include "core/Game.h"

#include "entities/DynamicEntity.h"
#include "entities/Player.h"

Game::Game(const DesktopArea& desktopArea) : desktop(desktopArea)
{
    loadAssets();
}

Game::~Game()
{
    // The registry lists are the only holders of entities; each one is in
    // `entities` or still waiting in `pendingEntities`, never in both.
    for (DynamicEntity* entity : entities)
        delete entity;
    for (DynamicEntity* entity : pendingEntities)
        delete entity;
    delete player;
}

void Game::run()
{
    while (running)
        runIteration();
}

bool Game::logicRuns() const
{
    return !paused && !titleScreen && !bossDefeated && !gameOver;
}

void Game::runIteration()
{
    if (logicRuns())
        runLogicFrame();
    render();
    finishIteration();
}

void Game::finishIteration()
{
    updateHud();
    resetBackground();
    finishStoppingMusic();
    handleEvents();
    updateEntityLists();
}

void Game::runLogicFrame()
{
    updateWorld();
    checkCollisions();
    updateEnemyFire();
    updateExplosions();
    checkPlayerDeath();
    frameCount += 1;
    runLevelScript();
}
