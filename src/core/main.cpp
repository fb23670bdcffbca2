#include "core/Game.h"
#include "core/OnceEachLine.h"
#include "core/QuitSignals.h"
#include "core/Startup.h"

#include <SFML/System/Err.hpp>

#include <malloc.h>

int main()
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

    writeOutputAsItComes();
    if (!displayAvailable())
        return 1;
    // Before the Game: its music and sounds open the audio device.
    chooseSilentOutputWithoutSoundDevice();
    endWhenTheDisplayGoesAway();
    quitOnSignals();
    OnceEachLine libraryErrors(sf::err().rdbuf());
    std::streambuf* const libraryErrorTarget = sf::err().rdbuf(&libraryErrors);

    Game* game = new Game();
    game->run();
    delete game;

    // SFML may still report while it unloads, after this filter is gone.
    sf::err().rdbuf(libraryErrorTarget);
    return 0;
}
