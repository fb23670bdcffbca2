#pragma once

// Without a sound device, has this process play through the audio engine's
// silent output and says so once on standard error; the game then plays on
// without sound, where every sound call would otherwise fail and say so,
// without end. Called before any sound exists.
void chooseSilentOutputWithoutSoundDevice();
