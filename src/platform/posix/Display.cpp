#include "platform/Platform.h"

#include "core/OnceEachReport.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Xlib's own handler calls exit(), whose teardown unloads OpenAL while SFML's
// music thread is still streaming into it, and that aborts with a core dump.
// _exit runs no teardown at all, so nothing is left to race: the threads end
// with the process, and standard output, written as it comes, holds no more.
// What the error filter still holds unfinished is said first: no destructor
// is left to say it.
int displayWentAway(Display* display)
{
    OnceEachReport::passOnEverythingHeld();
    std::fprintf(stderr, "Zephyrion: the X display \"%s\" went away; quitting.\n", DisplayString(display));
    _exit(1);
}

} // namespace

bool displayAvailable()
{
    // The connection stays open until the process ends. An X server whose last
    // client leaves resets itself, refusing connections meanwhile, or ends
    // (Xvfb -terminate); where the game is its only client, as under xinit or
    // xvfb-run, closing this one would leave SFML's own to meet that, and SFML
    // aborts when it cannot connect.
    static Display* const display = XOpenDisplay(nullptr);
    if (display)
        return true;
    const char* name = std::getenv("DISPLAY");
    if (name && *name)
        std::fprintf(stderr, "Zephyrion: cannot open the X display \"%s\" named by DISPLAY.\n", name);
    else
        std::fprintf(stderr, "Zephyrion: no X display to open: DISPLAY is not set.\n");
    return false;
}

void endWhenTheDisplayGoesAway()
{
    XSetIOErrorHandler(displayWentAway);
}
