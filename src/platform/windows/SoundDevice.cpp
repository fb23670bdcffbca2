#include "platform/Platform.h"

#include <windows.h>

#include <mmsystem.h>

#include <cstdio>
#include <cstdlib>

// OpenAL reads its choice of output once, on first use: the system is asked
// for an output device before any sound object exists.
void chooseSilentOutputWithoutSoundDevice()
{
    if (waveOutGetNumDevs() > 0)
        return;
    _putenv_s("ALSOFT_DRIVERS", "null");
    std::fprintf(stderr, "Zephyrion: no sound device could be opened; playing without sound.\n");
}
