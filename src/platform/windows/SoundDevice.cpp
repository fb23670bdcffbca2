#include "platform/Platform.h"

#include <windows.h>

#include <mmsystem.h>

// Windows starts no cheap copy of a process: the system is asked for an
// output device instead, which every output of OpenAL's here needs.
bool defaultSoundOutputOpens(bool (*)())
{
    return waveOutGetNumDevs() > 0;
}
