#include "core/Startup.h"

#include <X11/Xlib.h>
#include <alc.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

// OpenAL reads its choice of output once per process, when it is first used,
// so the default device is tried in a child process: this one can still choose.
bool soundDeviceOpens()
{
    const pid_t child = fork();
    if (child < 0)
        return true;
    if (child == 0) {
        // ALSA and OpenAL explain a missing device at length; one line of ours is enough.
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0)
            dup2(quiet, STDERR_FILENO);
        ALCdevice* device = alcOpenDevice(nullptr);
        if (device)
            alcCloseDevice(device);
        _exit(device ? 0 : 1);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return true;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Xlib's own handler calls exit(), whose teardown unloads OpenAL while SFML's
// music thread is still streaming into it, and that aborts with a core dump.
// _exit runs no teardown at all, so nothing is left to race: the threads end
// with the process, and standard output, written as it comes, holds no more.
int displayWentAway(Display* display)
{
    std::fprintf(stderr, "Zephyrion: the X display \"%s\" went away; quitting.\n", DisplayString(display));
    _exit(1);
}

} // namespace

bool displayAvailable()
{
    Display* display = XOpenDisplay(nullptr);
    if (display) {
        XCloseDisplay(display);
        return true;
    }
    const char* name = std::getenv("DISPLAY");
    if (name && *name)
        std::fprintf(stderr, "Zephyrion: cannot open the X display \"%s\" named by DISPLAY.\n", name);
    else
        std::fprintf(stderr, "Zephyrion: no X display to open: DISPLAY is not set.\n");
    return false;
}

void chooseSilentOutputWithoutSoundDevice()
{
    if (soundDeviceOpens())
        return;
    setenv("ALSOFT_DRIVERS", "null", 1);
    std::fprintf(stderr, "Zephyrion: no sound device could be opened; playing without sound.\n");
}

void endWhenTheDisplayGoesAway()
{
    XSetIOErrorHandler(displayWentAway);
}

void writeOutputAsItComes()
{
    // The game's words carry no line break ("boom", the load failures), so
    // line buffering would hold them as well: each write goes out at once.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
}
