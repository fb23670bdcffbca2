#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>
#include <SFML/Window/WindowHandle.hpp>

// What the game needs from the operating system, said once for every system:
// the build compiles the one implementation of the system it builds for
// (posix/ for Linux on an X11 desktop, windows/ for Windows). main calls
// these before the Game exists, for what a desktop does to a program that SFML
// meets badly: no display (SFML aborts), no sound device (every sound call
// fails and says so on standard error, without end), the display going away
// during play, the session asking it to quit, and output sent to a file or a
// pipe.

// First of all: the allocator tuned for the game's frames, and standard output
// written as it comes, with no byte added or changed, and without ending the
// game when its reader goes away. Where no launcher does it (Windows), the
// working folder becomes the program's own, where its assets lie.
void prepareProcess();

// True if a window can be opened; otherwise says why in one line on standard error.
bool displayAvailable();

// Whether the default sound output opens, found out without setting up the
// sound library in this process: OpenAL reads its choice of output once, when
// first used, so the process must stay free to choose another.
// `opensDefaultOutput` opens and closes it through the library. Where the
// system copies a process cheaply (fork), that is tried in a copy, its
// complaints unsaid; elsewhere the system's own count of output devices
// answers, and it is not run.
bool defaultSoundOutputOpens(bool (*opensDefaultOutput)());

// Sets a variable of this process's environment, where libraries read their settings.
void setEnvironmentVariable(const char* name, const char* value);

// When the connection to the desktop breaks, says so in one line on standard
// error and ends the process with status 1 at once.
void endWhenTheDisplayGoesAway();

// The session's requests to quit (a signal on Linux) end the game the way its
// close button does: they are only noted here, and the key handler ends the
// loop after the current iteration, so everything is released and the status
// is 0. A request that the game's starter chose to ignore (nohup) stays
// ignored.
void quitOnRequests();

// Once the window exists: a session that logs off or shuts down while it is
// open asks the game to quit too, where the system says so to windows rather
// than to processes; a shutdown that is cancelled does not.
void quitWhenTheSessionEnds(sf::WindowHandle window);

// Whether such a request has come.
bool quitRequested();

// Where the game's window may lie: the part of the desktop that the inside of
// a window with a title bar and a close button may take without lying under a
// panel or the taskbar, in desktop pixels, and where that inside lies within
// the frame that the desktop draws around it: a window's position names the
// frame's corner. The area is empty where the system does not say.
struct DesktopArea {
    sf::IntRect usable;
    sf::Vector2i insideOffset;
};

DesktopArea usableDesktopArea();

// Once the window exists, and after SFML has given it the icon: where the
// desktop reads a window's picture from a place of its own that SFML does not
// fill, it is put there too.
void showIconOnTheDesktop(sf::WindowHandle window, const sf::Image& icon);
