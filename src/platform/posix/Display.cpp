#include "platform/Platform.h"

#include <SFML/Window/Context.hpp>
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/extensions/Xrandr.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

void (*sayWhatIsHeldAtTheEnd)() = nullptr;

// The connection stays open until the process ends. An X server whose last
// client leaves resets itself, refusing connections meanwhile, or ends
// (Xvfb -terminate); where the game is its only client, as under xinit or
// xvfb-run, closing this one would leave SFML's own to meet that, and SFML
// aborts when it cannot connect.
Display* keptConnection()
{
    static Display* const display = XOpenDisplay(nullptr);
    return display;
}

// Xlib's own handler calls exit(), whose teardown unloads OpenAL while SFML's
// music thread is still streaming into it, and that aborts with a core dump.
// _exit runs no teardown at all, so nothing is left to race: the threads end
// with the process, and standard output, written as it comes, holds no more.
// What is still held unfinished is said first: no destructor is left to say it.
int displayWentAway(Display* display)
{
    if (sayWhatIsHeldAtTheEnd)
        sayWhatIsHeldAtTheEnd();
    std::fprintf(stderr, "Zephyrion: the X display \"%s\" went away; quitting.\n", DisplayString(display));
    _exit(1);
}

// SFML makes its window with the visual that suits OpenGL best, which on a
// screen of 15 or 16 bits may be deeper than the screen; X refuses such a
// window, and Xlib's handler would end the game with a block of raw numbers.
XErrorHandler xlibErrorHandler = nullptr;

int windowRefused(Display* display, XErrorEvent* error)
{
    if (error->request_code != X_CreateWindow)
        return xlibErrorHandler(display, error);
    if (sayWhatIsHeldAtTheEnd)
        sayWhatIsHeldAtTheEnd();
    std::fprintf(stderr, "Zephyrion: the display \"%s\" offers no OpenGL window for its %d-bit screen.\n",
                 DisplayString(display), DefaultDepth(display, DefaultScreen(display)));
    _exit(1);
}

enum class OpenGlCheck { starts, noVisual, noDriver };

// SFML meets a display without a visual for OpenGL with a segmentation fault,
// and one without a driver with a wall of Mesa's, Xlib's and its own messages
// before it fails on every picture. So an OpenGL context is made first in a
// child process, which may crash or report at length unseen.
OpenGlCheck openGlStarts()
{
    const pid_t child = fork();
    if (child < 0)
        return OpenGlCheck::starts;
    if (child == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) {
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
        }
        // A crash here is an answer, not a fault to keep a core of.
        prctl(PR_SET_DUMPABLE, 0);
        const rlimit noCore = {0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        sf::Context context;
        using GetString = const unsigned char* (*)(unsigned);
        const auto getString = reinterpret_cast<GetString>(sf::Context::getFunction("glGetString"));
        const unsigned glVersion = 0x1F02;
        _exit(context.setActive(true) && getString && getString(glVersion) ? 0 : 1);
    }
    // A check that does not end within seconds is given up, and SFML tries
    // for itself: the check must never be what keeps the game from starting.
    int status = 0;
    pid_t ended = 0;
    for (int wait = 0; wait < 500 && (ended = waitpid(child, &status, WNOHANG)) == 0; ++wait)
        usleep(10000);
    if (ended == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    if (ended != child)
        return OpenGlCheck::starts;
    if (WIFSIGNALED(status))
        return OpenGlCheck::noVisual;
    return WEXITSTATUS(status) == 0 ? OpenGlCheck::starts : OpenGlCheck::noDriver;
}

bool offersOpenGl(Display* display)
{
    const char* name = DisplayString(display);
    int opcode = 0, eventBase = 0, errorBase = 0;
    if (!XQueryExtension(display, "GLX", &opcode, &eventBase, &errorBase)) {
        std::fprintf(stderr, "Zephyrion: the display \"%s\" offers no OpenGL: it has no GLX extension.\n", name);
        return false;
    }
    switch (openGlStarts()) {
    case OpenGlCheck::starts: return true;
    case OpenGlCheck::noVisual:
        std::fprintf(stderr, "Zephyrion: the display \"%s\" offers no OpenGL visual for its %d-bit screen.\n", name,
                     DefaultDepth(display, DefaultScreen(display)));
        return false;
    case OpenGlCheck::noDriver:
        std::fprintf(stderr, "Zephyrion: the display \"%s\" offers no OpenGL that starts: no driver loads for it.\n",
                     name);
        return false;
    }
    return true;
}

// The outermost window that holds `window`: the frame a window manager put
// around it, or the window itself without one.
Window topLevelOf(Display* display, Window window)
{
    Window root = None, parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    while (XQueryTree(display, window, &root, &parent, &children, &count)) {
        if (children)
            XFree(children);
        if (parent == root || parent == None)
            break;
        window = parent;
    }
    return window;
}

} // namespace

bool displayAvailable()
{
    if (Display* display = keptConnection()) {
        if (!offersOpenGl(display))
            return false;
        xlibErrorHandler = XSetErrorHandler(windowRefused);
        return true;
    }
    const char* name = std::getenv("DISPLAY");
    if (name && *name)
        std::fprintf(stderr, "Zephyrion: cannot open the X display \"%s\" named by DISPLAY.\n", name);
    else
        std::fprintf(stderr, "Zephyrion: no X display to open: DISPLAY is not set.\n");
    return false;
}

void endWhenTheDisplayGoesAway(void (*sayWhatIsHeld)())
{
    sayWhatIsHeldAtTheEnd = sayWhatIsHeld;
    XSetIOErrorHandler(displayWentAway);
}

// A window manager that moves or resizes a window holds the keyboard until the
// button that started it is let go, with the pointer on the window's frame
// (or, moved by Alt and a drag, on the window). Another program's grab, a
// screen locker's, holds the keyboard as well, but with no button held on the
// game's window.
bool desktopIsMovingTheWindow(sf::WindowHandle window)
{
    Display* display = keptConnection();
    if (!display || !window)
        return false;
    Window root = None, child = None;
    int x = 0, y = 0, childX = 0, childY = 0;
    unsigned int state = 0;
    if (!XQueryPointer(display, DefaultRootWindow(display), &root, &child, &x, &y, &childX, &childY, &state))
        return false;
    const unsigned int buttons = Button1Mask | Button2Mask | Button3Mask;
    return (state & buttons) && child != None && child == topLevelOf(display, window);
}

namespace {

// The screen's size and its monitors' places, as RandR tells them.
std::vector<int> screenLayout(Display* display)
{
    std::vector<int> layout
        = {DisplayWidth(display, DefaultScreen(display)), DisplayHeight(display, DefaultScreen(display))};
    int count = 0;
    XRRMonitorInfo* monitors = XRRGetMonitors(display, DefaultRootWindow(display), True, &count);
    for (int i = 0; i < count; ++i)
        layout.insert(layout.end(), {monitors[i].x, monitors[i].y, monitors[i].width, monitors[i].height});
    if (monitors)
        XRRFreeMonitors(monitors);
    return layout;
}

} // namespace

// RandR tells its clients when the screen changes, the kept connection
// listening on the root window; it also tells when a client only asks it to
// look at its outputs again (SFML 3 does as it opens a window), so the
// screen's size and monitors are compared with what they were.
bool desktopChanged()
{
    Display* display = keptConnection();
    if (!display)
        return false;
    // Negative where the server has no RandR.
    static const int eventBase = [display] {
        int base = 0, errorBase = 0;
        if (!XRRQueryExtension(display, &base, &errorBase))
            return -1;
        XRRSelectInput(display, DefaultRootWindow(display), RRScreenChangeNotifyMask);
        XFlush(display);
        return base;
    }();
    static std::vector<int> lastLayout = eventBase >= 0 ? screenLayout(display) : std::vector<int>();
    bool told = false;
    XEvent event;
    while (eventBase >= 0 && XCheckTypedEvent(display, eventBase + RRScreenChangeNotify, &event)) {
        XRRUpdateConfiguration(&event);
        told = true;
    }
    if (!told)
        return false;
    std::vector<int> layout = screenLayout(display);
    const bool changed = layout != lastLayout;
    lastLayout = std::move(layout);
    return changed;
}
