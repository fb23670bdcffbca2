#include "platform/Platform.h"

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

} // namespace

void chooseSilentOutputWithoutSoundDevice()
{
    if (soundDeviceOpens())
        return;
    setenv("ALSOFT_DRIVERS", "null", 1);
    std::fprintf(stderr, "Zephyrion: no sound device could be opened; playing without sound.\n");
}
