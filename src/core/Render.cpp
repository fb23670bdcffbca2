#include "core/Game.h"

void Game::render()
{
    window.clear(sf::Color(0, 0, 0, 255));
    window.display();
}

void Game::updateHud() {}
