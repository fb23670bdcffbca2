#pragma once

// Checks made in main before the Game exists, for two machines SFML meets
// badly: one without a display (SFML aborts) and one without a sound device
// (every sound call fails and says so on standard error, without end).

// True if the X display can be opened; otherwise says why on standard error.
bool displayAvailable();

// Without a sound device, chooses OpenAL's silent output for this process and
// says so once on standard error; the game then plays on without sound.
void chooseSilentOutputWithoutSoundDevice();
