#include "TestGame.h"

void press(Game& game, sf::Keyboard::Key key)
{
    game.handleEvent(keyEvent(sf::Event::KeyPressed, key));
}

void release(Game& game, sf::Keyboard::Key key)
{
    game.handleEvent(keyEvent(sf::Event::KeyReleased, key));
}
