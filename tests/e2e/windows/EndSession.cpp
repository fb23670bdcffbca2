// Says to the game's window what Windows says to it at a log-off or shutdown:
// the question, then the session's end, real ("ends") or cancelled
// ("cancelled"). The Windows build's end-to-end tests run it under Wine.
#include <windows.h>

#include <cstring>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    HWND window = FindWindowW(nullptr, L"Zephyrion");
    if (!window)
        return 3;
    const BOOL ends = std::strcmp(argv[1], "ends") == 0;
    SendMessageW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF);
    SendMessageW(window, WM_ENDSESSION, ends, ENDSESSION_LOGOFF);
    return 0;
}
