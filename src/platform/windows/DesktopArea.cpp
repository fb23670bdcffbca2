#include "platform/Platform.h"

#include <windows.h>

DesktopArea usableDesktopArea()
{
    RECT work = {};
    if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0))
        return {};
    // The frame of a window with a title bar and a close button, as SFML makes
    // it: its left and top lie at negative offsets from the inside.
    RECT frame = {0, 0, 0, 0};
    AdjustWindowRectEx(&frame, WS_CAPTION | WS_MINIMIZEBOX | WS_SYSMENU, FALSE, 0);
    return {sf::IntRect(sf::Vector2i(work.left - frame.left, work.top - frame.top),
                        sf::Vector2i((work.right - work.left) - (frame.right - frame.left),
                                     (work.bottom - work.top) - (frame.bottom - frame.top))),
            sf::Vector2i(-frame.left, -frame.top)};
}
