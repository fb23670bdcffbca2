#include "platform/Platform.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>

namespace {

// A shortcut with another "Start in", a launcher or a prompt may start the
// game in any folder, and its assets lie beside the .exe.
void enterTheProgramsFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = 0;
    while ((length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) == path.size()
           && path.size() < 32768)
        path.resize(path.size() * 2);
    path.resize(length);
    const std::size_t separator = path.find_last_of(L"\\/");
    if (separator != std::wstring::npos)
        SetCurrentDirectoryW(path.substr(0, separator + 1).c_str());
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
    enterTheProgramsFolder();
}

// A double-click shows no standard error: the box says it before the window opens.
void sayTheAssetsAreMissing(const std::filesystem::path& folder)
{
    std::fprintf(stderr, "Zephyrion: the game's files are missing: no folder \"%s\" to read; playing without them.\n",
                 folder.u8string().c_str());
    const std::wstring text = L"The folder of the game's pictures and sounds cannot be read. It is called assets "
                              L"and belongs beside zephyrion.exe, here:\n\n"
        + folder.wstring() + L"\n\nThe game plays on without them.";
    MessageBoxW(nullptr, text.c_str(), L"Zephyrion: files missing", MB_OK | MB_ICONWARNING);
}
