#include "platform/Platform.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <mmsystem.h>

#include <atomic>
#include <cstdio>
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

// Windows' allocator keeps freed memory for reuse by itself, and has no
// settings to tune.
void prepareProcess()
{
    // The C library would write every line break as CR LF: the game's output
    // and its errors are the same bytes as on every other system.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
}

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

// OpenAL reads its choice of output once, on first use: the system is asked
// for an output device before any sound object exists.
void chooseSilentOutputWithoutSoundDevice()
{
    if (waveOutGetNumDevs() > 0)
        return;
    _putenv_s("ALSOFT_DRIVERS", "null");
    std::fprintf(stderr, "Zephyrion: no sound device could be opened; playing without sound.\n");
}

// Windows keeps a desktop for as long as the game runs.
void endWhenTheDisplayGoesAway()
{
}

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

DesktopArea usableDesktopArea()
{
    RECT work = {};
    if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0))
        return {};
    // The frame of a window with a title bar and a close button, as SFML makes
    // it: its left and top lie at negative offsets from the inside.
    RECT frame = {0, 0, 0, 0};
    AdjustWindowRectEx(&frame, WS_CAPTION | WS_MINIMIZEBOX | WS_SYSMENU, FALSE, 0);
    return {sf::IntRect(work.left - frame.left, work.top - frame.top,
                        (work.right - work.left) - (frame.right - frame.left),
                        (work.bottom - work.top) - (frame.bottom - frame.top)),
            sf::Vector2i(-frame.left, -frame.top)};
}
