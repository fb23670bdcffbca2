#pragma once

#include <SFML/Config.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/Keyboard.hpp>

// A key event as the window delivers it, without modifiers. It lives with the
// game because the tests, the benchmark and the screenshots tool all feed the
// game such events. The fields are set by name: SFML 2.6 added a scancode
// after the key code, which a positional initialiser would fill with a flag.
inline sf::Event keyEvent(sf::Event::EventType type, sf::Keyboard::Key key)
{
    sf::Event event;
    event.type = type;
    event.key.code = key;
    event.key.alt = false;
    event.key.control = false;
    event.key.shift = false;
    event.key.system = false;
#if SFML_VERSION_MAJOR > 2 || (SFML_VERSION_MAJOR == 2 && SFML_VERSION_MINOR >= 6)
    event.key.scancode = sf::Keyboard::Scan::Unknown;
#endif
    return event;
}
