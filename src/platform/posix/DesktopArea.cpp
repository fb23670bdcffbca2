#include "platform/Platform.h"
#include "sfml/Sfml.h"

#include "platform/posix/WindowProperty.h"
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

namespace {

// Where two rectangles overlap; none where they do not.
std::optional<sf::IntRect> overlap(long left, long top, long width, long height, const sf::IntRect& other)
{
    const long overlapLeft = std::max(left, static_cast<long>(::left(other)));
    const long overlapTop = std::max(top, static_cast<long>(::top(other)));
    const long overlapRight = std::min(left + width, static_cast<long>(::left(other)) + ::width(other));
    const long overlapBottom = std::min(top + height, static_cast<long>(::top(other)) + ::height(other));
    if (overlapRight <= overlapLeft || overlapBottom <= overlapTop)
        return std::nullopt;
    return sf::IntRect(
        sf::Vector2i(static_cast<int>(overlapLeft), static_cast<int>(overlapTop)),
        sf::Vector2i(static_cast<int>(overlapRight - overlapLeft), static_cast<int>(overlapBottom - overlapTop)));
}

// The work area of the current desktop, where the window manager publishes
// one: the screen less its panels, and never more than the screen. None where
// either property is missing, short or of another kind, or names a desktop
// that has no area. Xlib hands a 32-bit number back sign-extended in a long:
// the desktop's number is read as the unsigned number it is.
std::optional<sf::IntRect> workArea(Display* display, const sf::IntRect& screen)
{
    const Window root = DefaultRootWindow(display);
    const std::vector<long> current = numbersOf(display, root, "_NET_CURRENT_DESKTOP", XA_CARDINAL, 1);
    if (current.size() != 1)
        return std::nullopt;
    const unsigned long desktop = static_cast<unsigned long>(current[0]) & 0xFFFFFFFFul;
    // Far more desktops than anyone keeps; a larger number is not a desktop's.
    const unsigned long mostDesktops = 1024;
    if (desktop >= mostDesktops)
        return std::nullopt;
    const std::vector<long> areas
        = numbersOf(display, root, "_NET_WORKAREA", XA_CARDINAL, static_cast<long>(4 * (desktop + 1)));
    if (areas.size() < 4 * (desktop + 1))
        return std::nullopt;
    const long* area = &areas[4 * desktop];
    if (area[2] <= 0 || area[3] <= 0)
        return std::nullopt;
    return overlap(area[0], area[1], area[2], area[3], screen);
}

// The monitor that the window opens on, where the server tells of its
// monitors (RandR 1.5): the one holding `around` or else the pointer, else the
// primary one, else the first.
std::optional<sf::IntRect> chosenMonitor(Display* display, std::optional<sf::Vector2i> around)
{
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XRRQueryExtension(display, &eventBase, &errorBase) || !XRRQueryVersion(display, &major, &minor)
        || major * 100 + minor < 105)
        return std::nullopt;
    const Window root = DefaultRootWindow(display);
    Window pointerRoot = None, pointerChild = None;
    int x = 0, y = 0, childX = 0, childY = 0;
    unsigned int buttons = 0;
    const bool pointerHere
        = around || XQueryPointer(display, root, &pointerRoot, &pointerChild, &x, &y, &childX, &childY, &buttons);
    if (around) {
        x = around->x;
        y = around->y;
    }
    int count = 0;
    XRRMonitorInfo* monitors = XRRGetMonitors(display, root, True, &count);
    std::optional<sf::IntRect> underPointer, primary, first;
    for (int i = 0; i < count; ++i) {
        const XRRMonitorInfo& monitor = monitors[i];
        if (monitor.width <= 0 || monitor.height <= 0)
            continue;
        const sf::IntRect place(sf::Vector2i(monitor.x, monitor.y), sf::Vector2i(monitor.width, monitor.height));
        if (!first)
            first = place;
        if (monitor.primary && !primary)
            primary = place;
        if (pointerHere && !underPointer && x >= monitor.x && x < monitor.x + monitor.width && y >= monitor.y
            && y < monitor.y + monitor.height)
            underPointer = place;
    }
    if (monitors)
        XRRFreeMonitors(monitors);
    return underPointer ? underPointer : primary ? primary : first;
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

DesktopArea usableDesktopArea(std::optional<sf::Vector2i> around)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return {};
    const sf::IntRect screen(
        sf::Vector2i(0, 0),
        sf::Vector2i(DisplayWidth(display, DefaultScreen(display)), DisplayHeight(display, DefaultScreen(display))));
    sf::IntRect area = workArea(display, screen).value_or(screen);
    // The work area spans every monitor of the desktop: the window opens on
    // one of them, and not across the edge between two.
    if (const std::optional<sf::IntRect> monitor = chosenMonitor(display, around))
        area = overlap(::left(area), ::top(area), width(area), height(area), *monitor).value_or(*monitor);
    const std::vector<long> frame = frameExtents(display);
    XCloseDisplay(display);
    const int left = static_cast<int>(frame[0]), right = static_cast<int>(frame[1]);
    const int top = static_cast<int>(frame[2]), bottom = static_cast<int>(frame[3]);
    // A work area smaller than the frame leaves the inside a pixel, the least
    // window there is, rather than nothing, which stands for a desktop that did
    // not say.
    return {
        sf::IntRect(sf::Vector2i(::left(area) + left, ::top(area) + top),
                    sf::Vector2i(std::max(1, width(area) - left - right), std::max(1, height(area) - top - bottom))),
        sf::Vector2i(left, top)};
}
