#include "platform/Platform.h"

#include <windows.h>

// The work area of the monitor that the window opens on: the one under the
// pointer, where the player has just started the game, else the primary. The
// process is aware of each monitor's scaling from its start (its manifest), so
// these are the screen's own pixels.
DesktopArea usableDesktopArea()
{
    POINT pointer = {0, 0};
    // Where the pointer cannot be read, the corner of the primary monitor stands for it.
    if (!GetCursorPos(&pointer))
        pointer = {0, 0};
    const HMONITOR monitor = MonitorFromPoint(pointer, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(monitor, &info))
        return {};
    const RECT& work = info.rcWork;
    // The frame of a window with a title bar and a close button, as SFML makes
    // it: its left and top lie at negative offsets from the inside.
    RECT frame = {0, 0, 0, 0};
    AdjustWindowRectEx(&frame, WS_CAPTION | WS_MINIMIZEBOX | WS_SYSMENU, FALSE, 0);
    return {sf::IntRect(sf::Vector2i(work.left - frame.left, work.top - frame.top),
                        sf::Vector2i((work.right - work.left) - (frame.right - frame.left),
                                     (work.bottom - work.top) - (frame.bottom - frame.top))),
            sf::Vector2i(-frame.left, -frame.top)};
}
