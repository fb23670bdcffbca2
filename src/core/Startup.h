#pragma once

// Set-up made in main before the Game exists, for what a desktop does to a
// program that SFML meets badly: no display (SFML aborts), no sound device
// (every sound call fails and says so on standard error, without end), the
// display going away during play, a session ending it with a signal, and
// standard output sent to a file or a pipe.

// True if the X display can be opened; otherwise says why on standard error.
bool displayAvailable();

// Without a sound device, chooses OpenAL's silent output for this process and
// says so once on standard error; the game then plays on without sound.
void chooseSilentOutputWithoutSoundDevice();

// When the connection to the X display breaks, says so in one line on
// standard error and ends the process with status 1 at once.
void endWhenTheDisplayGoesAway();

// Makes everything written to standard output reach its file or pipe as it
// is written, with no byte added, even if the process is then killed.
void writeOutputAsItComes();
