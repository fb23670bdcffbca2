#include "sfml/Sfml.h"

#include <SFML/Audio/PlaybackDevice.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// SFML 3 plays through an audio engine of its own on every system. Where the
// system has no device, the engine lists the one it falls back to, which
// plays nothing, under this name, and says so in its own words the first
// time a sound is made unless that device was chosen.
const char* const silentDevice = "NULL Playback Device";

} // namespace

bool soundDeviceFound()
{
    const std::vector<std::string> devices = sf::PlaybackDevice::getAvailableDevices();
    return std::any_of(devices.begin(), devices.end(), [](const std::string& name) { return name != silentDevice; });
}

bool playThroughSilentOutput()
{
    return sf::PlaybackDevice::setDeviceToNull();
}
