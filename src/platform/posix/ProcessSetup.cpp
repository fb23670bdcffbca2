#include "platform/Platform.h"

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <initializer_list>

void prepareProcess()
{
    // A launcher may start the game with standard input, output or error
    // closed: the first file or connection opened would take that number, and
    // the game's words would be written into it (its X connection, which then
    // hangs). Each closed one is opened on /dev/null first, in order, as open
    // takes the lowest free number.
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        if (fcntl(stream, F_GETFD) == -1)
            open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);

    // Objects, shots and vertex arrays are made and freed every frame, and each
    // picture load decodes into a buffer of its own. Left to itself, glibc's
    // allocator hands the heap's top back to the system after such frees and
    // faults it in again as soon as the heap grows. The top keeps up to 64 MiB
    // free and grows 16 MiB at a time; either setting stops glibc raising its
    // mmap threshold by itself, so buffers below 32 MiB stay on the reused heap
    // instead of being mapped, faulted in and unmapped on every load.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_TOP_PAD, 16 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);

    // The game's words carry no line break ("boom", the load failures), so
    // line buffering would hold them as well: each write goes out at once.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    // A reader of the output that goes away (`zephyrion | head -c 5`) is no
    // reason to end the game: the writes fail quietly and play goes on.
    std::signal(SIGPIPE, SIG_IGN);
}

void sayTheAssetsAreMissing(const std::filesystem::path& folder)
{
    std::fprintf(stderr, "Zephyrion: the game's files are missing: no folder \"%s\" to read; playing without them.\n",
                 folder.c_str());
}
