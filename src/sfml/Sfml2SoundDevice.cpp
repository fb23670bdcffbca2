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

// SFML 2 plays through OpenAL, whose choice of output must stay open: the
// platform tries its default device where this process is left unchanged.
bool soundDeviceFound()
{
    return defaultSoundOutputOpens(openAlDefaultDeviceOpens);
}

// OpenAL Soft reads its drivers from the environment when first used.
bool playThroughSilentOutput()
{
    setEnvironmentVariable("ALSOFT_DRIVERS", "null");
    return true;
}
