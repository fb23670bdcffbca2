#include "platform/Platform.h"

#include <windows.h>

#include <cstdio>

// A desktop is always there, but a window station without one (a service, a
// remote session gone) refuses windows: one is tried before the game makes its own.
bool displayAvailable()
{
    HWND probe
        = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 1, 1, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (probe) {
        DestroyWindow(probe);
        return true;
    }
    std::fprintf(stderr, "Zephyrion: cannot open a window on this desktop (error %lu).\n", GetLastError());
    return false;
}

// Windows keeps a desktop for as long as the game runs.
void endWhenTheDisplayGoesAway(void (*)())
{
}

// Windows moves and sizes a window in a loop of its own, on the window's
// thread, and says so of the thread.
bool desktopIsMovingTheWindow(sf::WindowHandle window)
{
    GUITHREADINFO thread = {};
    thread.cbSize = sizeof thread;
    return window && GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread)
        && (thread.flags & GUI_INMOVESIZE) && thread.hwndMoveSize == window;
}
