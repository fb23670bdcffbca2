#include "platform/Platform.h"

#include <SFML/Audio/PlaybackDevice.hpp>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

// SFML 3 plays through an audio engine of its own on every system. Where the
// system has no device, the engine lists the one it falls back to, which
// plays nothing, under this name, and says so in its own words the first
// time a sound is made unless that device was chosen.
static const char* const silentDevice = "NULL Playback Device";

void chooseSilentOutputWithoutSoundDevice()
{
    const std::vector<std::string> devices = sf::PlaybackDevice::getAvailableDevices();
    if (std::any_of(devices.begin(), devices.end(), [](const std::string& name) { return name != silentDevice; }))
        return;
    if (!sf::PlaybackDevice::setDeviceToNull())
        return;
    std::fprintf(stderr, "Zephyrion: no sound device could be opened; playing without sound.\n");
}
