#include "platform/Platform.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstddef>
#include <cstdint>
#include <vector>

// Task bars and window switchers take a window's picture from _NET_WM_ICON:
// SFML 2 sets it, SFML 3 only the two-colour bitmap of the older WM_HINTS,
// which they pass over. The property holds the width, the height, then each
// pixel as a number, alpha, red, green and blue from the high byte down.
void showIconOnTheDesktop(sf::WindowHandle window, const sf::Image& icon)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return;
    const sf::Vector2u size = icon.getSize();
    std::vector<unsigned long> numbers = {size.x, size.y};
    const std::uint8_t* rgba = icon.getPixelsPtr();
    for (std::size_t pixel = 0; pixel < std::size_t{size.x} * size.y; ++pixel, rgba += 4)
        numbers.push_back(static_cast<unsigned long>(rgba[3]) << 24 | static_cast<unsigned long>(rgba[0]) << 16
                          | static_cast<unsigned long>(rgba[1]) << 8 | rgba[2]);
    // Xlib takes 32-bit items as longs.
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(numbers.data()), static_cast<int>(numbers.size()));
    XCloseDisplay(display);
}
