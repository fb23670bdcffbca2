#include "support/TestGame.h"

void press(Game& game, sf::Keyboard::Key key)
{
    game.handleEvent(makeEvent(WindowEventKind::KeyPressed, key));
}

void release(Game& game, sf::Keyboard::Key key)
{
    game.handleEvent(makeEvent(WindowEventKind::KeyReleased, key));
}
