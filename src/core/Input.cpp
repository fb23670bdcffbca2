#include "core/Game.h"

void Game::handleEvents()
{
    sf::Event event;
    while (window.pollEvent(event))
        handleEvent(event);
}

void Game::handleEvent(const sf::Event& event)
{
    if (event.type == sf::Event::Closed)
        running = false;
}

void Game::checkPlayerDeath() {}
void Game::restartLevel() {}
void Game::setGameOver() {}
void Game::resetBackground() {}
