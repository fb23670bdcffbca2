#include "platform/Platform.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <alc.h>
#include <fcntl.h>
#include <malloc.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <vector>

namespace {

// Set on whichever thread the signal lands, read by the main thread's loop.
std::atomic<bool> quitAsked{false};
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler may only touch a lock-free atomic");

void noteQuit(int)
{
    quitAsked = true;
}

// OpenAL reads its choice of output once per process, when it is first used,
// so the default device is tried in a child process: this one can still choose.
bool soundDeviceOpens()
{
    const pid_t child = fork();
    if (child < 0)
        return true;
    if (child == 0) {
        // ALSA and OpenAL explain a missing device at length; one line of ours is enough.
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0)
            dup2(quiet, STDERR_FILENO);
        ALCdevice* device = alcOpenDevice(nullptr);
        if (device)
            alcCloseDevice(device);
        _exit(device ? 0 : 1);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return true;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Xlib's own handler calls exit(), whose teardown unloads OpenAL while SFML's
// music thread is still streaming into it, and that aborts with a core dump.
// _exit runs no teardown at all, so nothing is left to race: the threads end
// with the process, and standard output, written as it comes, holds no more.
int displayWentAway(Display* display)
{
    std::fprintf(stderr, "Zephyrion: the X display \"%s\" went away; quitting.\n", DisplayString(display));
    _exit(1);
}

// A property of a window made of 32-bit numbers of the given type, at most
// `count` of them; empty where it is not set.
std::vector<long> numbersOf(Display* display, Window window, const char* name, Atom type, long count)
{
    std::vector<long> values;
    const Atom property = XInternAtom(display, name, True);
    Atom actualType = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    if (property != None
        && XGetWindowProperty(display, window, property, 0, count, False, type, &actualType, &format, &items, &after,
                              &data)
            == Success
        && actualType == type && format == 32) {
        // Xlib hands 32-bit items back as longs.
        const long* numbers = reinterpret_cast<const long*>(data);
        values.assign(numbers, numbers + items);
    }
    if (data)
        XFree(data);
    return values;
}

// The work area of the current desktop, where the window manager publishes
// one: the screen less its panels.
std::optional<sf::IntRect> workArea(Display* display)
{
    const Window root = DefaultRootWindow(display);
    const std::vector<long> current = numbersOf(display, root, "_NET_CURRENT_DESKTOP", XA_CARDINAL, 1);
    const long desktop = current.empty() ? 0 : current[0];
    const std::vector<long> areas = numbersOf(display, root, "_NET_WORKAREA", XA_CARDINAL, 4 * (desktop + 1));
    if (areas.size() < static_cast<std::size_t>(4 * (desktop + 1)))
        return std::nullopt;
    const long* area = &areas[4 * desktop];
    if (area[2] <= 0 || area[3] <= 0)
        return std::nullopt;
    return sf::IntRect(static_cast<int>(area[0]), static_cast<int>(area[1]), static_cast<int>(area[2]),
                       static_cast<int>(area[3]));
}

bool windowManagerSupports(Display* display, const char* feature)
{
    const Atom wanted = XInternAtom(display, feature, True);
    const std::vector<long> supported = numbersOf(display, DefaultRootWindow(display), "_NET_SUPPORTED", XA_ATOM, 1024);
    return wanted != None
        && std::find(supported.begin(), supported.end(), static_cast<long>(wanted)) != supported.end();
}

// The widths of the frame that the window manager draws around a window like
// the game's, left, right, top and bottom; none without a window manager that
// tells. The window manager is asked about a window that is never shown,
// given the hints that SFML gives the game's: a fixed size, a title bar with
// the window menu, and minimise and close buttons (in Motif's hints, which
// window managers read for the decorations).
std::vector<long> frameExtents(Display* display)
{
    const std::vector<long> none(4, 0);
    if (!windowManagerSupports(display, "_NET_REQUEST_FRAME_EXTENTS"))
        return none;
    const Window root = DefaultRootWindow(display);
    const Window probe = XCreateSimpleWindow(display, root, 0, 0, 1024, 960, 0, 0, 0);
    XSizeHints size = {};
    size.flags = PMinSize | PMaxSize;
    size.min_width = size.max_width = 1024;
    size.min_height = size.max_height = 960;
    XSetWMNormalHints(display, probe, &size);
    const Atom motifHints = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    // Functions and decorations given; move, minimise and close; border, title, menu and minimise.
    const long motif[5] = {0x3, 0x2c, 0x3a, 0, 0};
    XChangeProperty(display, probe, motifHints, motifHints, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(motif), 5);
    XSelectInput(display, probe, PropertyChangeMask);

    XEvent request = {};
    request.xclient.type = ClientMessage;
    request.xclient.window = probe;
    request.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    request.xclient.format = 32;
    XSendEvent(display, root, False, SubstructureNotifyMask | SubstructureRedirectMask, &request);
    XFlush(display);

    // The answer is a property set on the window; a window manager that does
    // not give it within a second is not waited for any longer.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    std::vector<long> extents;
    while ((extents = numbersOf(display, probe, "_NET_FRAME_EXTENTS", XA_CARDINAL, 4)).size() < 4) {
        // The news of it may have come in with the last reply, and wait in
        // Xlib's queue rather than on the connection.
        if (!XPending(display)) {
            const auto left
                = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd connection = {ConnectionNumber(display), POLLIN, 0};
            if (left.count() <= 0 || poll(&connection, 1, static_cast<int>(left.count())) <= 0)
                break;
        }
        XEvent event;
        while (XPending(display))
            XNextEvent(display, &event);
    }
    XDestroyWindow(display, probe);
    return extents.size() == 4 ? extents : none;
}

} // namespace

void prepareProcess()
{
    // Objects, shots and vertex arrays are made and freed every frame, and each
    // picture load decodes into a buffer of its own. Left to itself, glibc's
    // allocator hands the heap's top back to the system after such frees and
    // faults it in again as soon as the heap grows. The top keeps up to 64 MiB
    // free and grows 16 MiB at a time; either setting stops glibc raising its
    // mmap threshold by itself, so buffers below 32 MiB stay on the reused heap
    // instead of being mapped, faulted in and unmapped on every load.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_TOP_PAD, 16 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);

    // The game's words carry no line break ("boom", the load failures), so
    // line buffering would hold them as well: each write goes out at once.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    // A reader of the output that goes away (`zephyrion | head -c 5`) is no
    // reason to end the game: the writes fail quietly and play goes on.
    std::signal(SIGPIPE, SIG_IGN);
}

bool displayAvailable()
{
    // The connection stays open until the process ends. An X server whose last
    // client leaves resets itself, refusing connections meanwhile, or ends
    // (Xvfb -terminate); where the game is its only client, as under xinit or
    // xvfb-run, closing this one would leave SFML's own to meet that, and SFML
    // aborts when it cannot connect.
    static Display* const display = XOpenDisplay(nullptr);
    if (display)
        return true;
    const char* name = std::getenv("DISPLAY");
    if (name && *name)
        std::fprintf(stderr, "Zephyrion: cannot open the X display \"%s\" named by DISPLAY.\n", name);
    else
        std::fprintf(stderr, "Zephyrion: no X display to open: DISPLAY is not set.\n");
    return false;
}

void chooseSilentOutputWithoutSoundDevice()
{
    if (soundDeviceOpens())
        return;
    setenv("ALSOFT_DRIVERS", "null", 1);
    std::fprintf(stderr, "Zephyrion: no sound device could be opened; playing without sound.\n");
}

void endWhenTheDisplayGoesAway()
{
    XSetIOErrorHandler(displayWentAway);
}

// SIGTERM (a session ending), SIGINT (Ctrl+C in the starting terminal) and
// SIGHUP (the terminal gone). Back to the default after the first one: a
// second signal of the kind, while the game is still quitting, ends it at once.
void quitOnRequests()
{
    struct sigaction action = {};
    action.sa_handler = noteQuit;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction inherited = {};
        sigaction(signal, nullptr, &inherited);
        if (inherited.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
    }
}

// An X session that ends sends its programs SIGTERM or SIGHUP.
void quitWhenTheSessionEnds(sf::WindowHandle)
{
}

bool quitRequested()
{
    return quitAsked;
}

DesktopArea usableDesktopArea()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return {};
    const sf::IntRect screen(0, 0, DisplayWidth(display, DefaultScreen(display)),
                             DisplayHeight(display, DefaultScreen(display)));
    const sf::IntRect area = workArea(display).value_or(screen);
    const std::vector<long> frame = frameExtents(display);
    XCloseDisplay(display);
    const int left = static_cast<int>(frame[0]), right = static_cast<int>(frame[1]);
    const int top = static_cast<int>(frame[2]), bottom = static_cast<int>(frame[3]);
    return {sf::IntRect(area.left + left, area.top + top, area.width - left - right, area.height - top - bottom),
            sf::Vector2i(left, top)};
}
