#include "platform/Platform.h"
#include "sfml/Sfml.h"

#include <alc.h>

namespace {

bool openAlDefaultDeviceOpens()
{
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device)
        alcCloseDevice(device);
    return device != nullptr;
}

} // namespace

// SFML 2 plays through OpenAL, which reads its choice of output once, when it
// is first used: the question is asked in a way that leaves that choice open.
bool soundDeviceFound()
{
    return defaultSoundOutputOpens(openAlDefaultDeviceOpens);
}

bool playThroughSilentOutput()
{
    setEnvironmentVariable("ALSOFT_DRIVERS", "null");
    return true;
}
