#include "platform/Platform.h"

#include <windows.h>

#include <atomic>
#include <cstdlib>

namespace {

// Set on the thread that Windows starts for a console's request, or in the
// window's procedure; read by the main thread's loop.
std::atomic<bool> quitAsked{false};

// Set once main is done, so that a handler that must keep the process alive
// until then (the console closing) knows when it may let go.
HANDLE gameFinished = nullptr;

WNDPROC sfmlWindowProcedure = nullptr;

BOOL WINAPI noteConsoleRequest(DWORD request)
{
    quitAsked = true;
    // Once the handler of a closing console returns, Windows ends the process;
    // it waits up to five seconds for the loop to finish its iteration first.
    if (request == CTRL_CLOSE_EVENT || request == CTRL_LOGOFF_EVENT || request == CTRL_SHUTDOWN_EVENT)
        WaitForSingleObject(gameFinished, 4000);
    return TRUE;
}

void signalGameFinished()
{
    SetEvent(gameFinished);
}

LRESULT CALLBACK noteSessionEnd(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_QUERYENDSESSION || (message == WM_ENDSESSION && wParam)) {
        quitAsked = true;
        return TRUE;
    }
    return CallWindowProcW(sfmlWindowProcedure, window, message, wParam, lParam);
}

} // namespace

void quitOnRequests()
{
    gameFinished = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::atexit(signalGameFinished);
    SetConsoleCtrlHandler(noteConsoleRequest, TRUE);
}

// A program with windows is told of log-off and shutdown through its windows,
// not its console: SFML's window procedure is wrapped to hear it.
void quitWhenTheSessionEnds(sf::WindowHandle window)
{
    if (!window || sfmlWindowProcedure)
        return;
    sfmlWindowProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(noteSessionEnd)));
}

bool quitRequested()
{
    return quitAsked;
}
