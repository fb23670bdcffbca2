#include "platform/Platform.h"

// Windows takes the window's icon from what SFML gives it.
void showIconOnTheDesktop(sf::WindowHandle, const sf::Image&)
{
}
