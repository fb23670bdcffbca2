#include "platform/Platform.h"

#include <windows.h>

#include <atomic>

namespace {

// Set in the window's procedure, read by the loop.
std::atomic<bool> quitAsked{false};
std::atomic<bool> displayChanged{false};

WNDPROC sfmlWindowProcedure = nullptr;
void (*endTheGameInOrder)() = nullptr;

// Only the session's end itself counts: the question before it
// (WM_QUERYENDSESSION) is followed by WM_ENDSESSION with FALSE when the
// shutdown is cancelled, and the game then plays on.
LRESULT CALLBACK noteSessionEnd(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Another resolution, a monitor added or taken away, another scaling.
    if (message == WM_DISPLAYCHANGE || message == WM_DPICHANGED)
        displayChanged = true;
    if (message == WM_ENDSESSION && wParam) {
        endTheGameInOrder();
        quitAsked = true;
        return 0;
    }
    return CallWindowProcW(sfmlWindowProcedure, window, message, wParam, lParam);
}

} // namespace

// The game is a program of the desktop, with no console: no Ctrl+C, Ctrl+Break
// or closed console reaches it, and Windows tells a program with windows of
// log-off and shutdown through its windows alone.
void quitOnRequests()
{
}

void quitWhenTheSessionEnds(sf::WindowHandle window, void (*endInOrder)())
{
    // Installed twice, the procedure would call itself for every message.
    if (!window || sfmlWindowProcedure)
        return;
    endTheGameInOrder = endInOrder;
    sfmlWindowProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(noteSessionEnd)));
}

bool quitRequested()
{
    return quitAsked;
}

// Told to the game's window, whose procedure quitWhenTheSessionEnds extends.
bool desktopChanged()
{
    return displayChanged.exchange(false);
}
