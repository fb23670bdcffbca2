#include "core/SilentOutput.h"

#include "sfml/Sfml.h"

#include <cstdio>

void chooseSilentOutputWithoutSoundDevice()
{
    if (soundDeviceFound() || !playThroughSilentOutput())
        return;
    // A fixed output, which the manual's diagnostics list (docs/architecture.md).
    std::fprintf(stderr, "Zephyrion: no sound device could be opened; playing without sound.\n");
}
