#include "platform/Platform.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>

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
