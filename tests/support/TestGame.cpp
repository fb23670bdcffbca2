#include "TestGame.h"

sf::Event keyEvent(sf::Event::EventType type, sf::Keyboard::Key key)
{
    sf::Event event;
    event.type = type;
    event.key = sf::Event::KeyEvent{key, false, false, false, false};
    return event;
}

void press(Game& game, sf::Keyboard::Key key)
{
    game.handleEvent(keyEvent(sf::Event::KeyPressed, key));
}

void release(Game& game, sf::Keyboard::Key key)
{
    game.handleEvent(keyEvent(sf::Event::KeyReleased, key));
}
