#include "platform/Platform.h"

#include <malloc.h>

#include <csignal>
#include <cstdio>

void prepareProcess()
{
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
