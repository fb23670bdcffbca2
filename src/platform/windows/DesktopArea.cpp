#include "platform/Platform.h"

#include <windows.h>

#include <algorithm>

namespace {

// A system function that older Windows lack, looked up so that the game still
// starts there; none where it is missing. GCC lets a function pointer be cast
// to any other through void (*)() alone.
template <typename Function>
Function systemFunction(const wchar_t* library, const char* name)
{
    const HMODULE module = LoadLibraryW(library);
    return module ? reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name))) : nullptr;
}

// The frame of a window with a title bar and a close button, as SFML makes it,
// at the monitor's own scaling: its left and top lie at negative offsets from
// the inside. Windows before 10 scale every monitor alike, the system's way,
// which is what AdjustWindowRectEx measures.
RECT frameOn(HMONITOR monitor)
{
    const DWORD style = WS_CAPTION | WS_MINIMIZEBOX | WS_SYSMENU;
    using FrameForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    using MonitorDpi = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
    static const auto frameForDpi = systemFunction<FrameForDpi>(L"user32.dll", "AdjustWindowRectExForDpi");
    static const auto monitorDpi = systemFunction<MonitorDpi>(L"shcore.dll", "GetDpiForMonitor");
    const int effectiveDpi = 0;
    UINT dpiX = 0, dpiY = 0;
    RECT frame = {0, 0, 0, 0};
    if (!frameForDpi || !monitorDpi || FAILED(monitorDpi(monitor, effectiveDpi, &dpiX, &dpiY))
        || !frameForDpi(&frame, style, FALSE, 0, dpiX))
        AdjustWindowRectEx(&frame, style, FALSE, 0);
    return frame;
}

} // namespace

// The work area of the monitor that the window opens on: the one under `around`
// or else the pointer, where the player has just started the game, else the
// primary. The
// process is aware of each monitor's scaling from its start (its manifest), so
// these are the screen's own pixels. A work area smaller than the frame leaves
// the inside a pixel, the least window there is, rather than nothing, which
// would stand for a desktop that did not say.
DesktopArea usableDesktopArea(std::optional<sf::Vector2i> around)
{
    POINT pointer = {0, 0};
    // Where the pointer cannot be read, the corner of the primary monitor stands for it.
    if (around)
        pointer = {around->x, around->y};
    else if (!GetCursorPos(&pointer))
        pointer = {0, 0};
    const HMONITOR monitor = MonitorFromPoint(pointer, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(monitor, &info))
        return {};
    const RECT& work = info.rcWork;
    const RECT frame = frameOn(monitor);
    return {sf::IntRect(sf::Vector2i(work.left - frame.left, work.top - frame.top),
                        sf::Vector2i(std::max(1L, (work.right - work.left) - (frame.right - frame.left)),
                                     std::max(1L, (work.bottom - work.top) - (frame.bottom - frame.top)))),
            sf::Vector2i(-frame.left, -frame.top)};
}
