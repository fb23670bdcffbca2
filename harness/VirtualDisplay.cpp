/*
 * Runs an X server as a child process and works it through one Xlib connection: it finds windows,
 * reads their properties and pixels, and sends keys and pointer motion through the XTEST
 * extension. The constructor starts things in an order that matters, from server to panel, and the
 * destructor ends clients before the servers they use. With a nested server, displayName and
 * connection refer to that one. Xlib buffers requests, so the input methods end with XSync, which
 * returns once the server has handled them. X errors are ignored, so failures show only in return
 * values and in what is read back.
 */
#include "harness/VirtualDisplay.h"

#include "harness/Polling.h"
#include "sfml/Sfml.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xrandr.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// A window can vanish between two requests (the program under test quits);
// the default handler would end the test process for that.
int ignoreError(Display*, XErrorEvent*)
{
    return 0;
}

// Compares the whole title, case included; a window without a name matches nothing. Xlib allocates
// the name, so it is freed here after the comparison.
bool hasTitle(Display* connection, Window window, const std::string& title)
{
    char* name = nullptr;
    if (!XFetchName(connection, window, &name) || !name)
        return false;
    const bool same = title == name;
    XFree(name);
    return same;
}

// A window manager puts each program's window inside a frame of its own.
Window viewableWindowTitled(Display* connection, Window parent, const std::string& title)
{
    Window root = 0;
    Window grandparent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(connection, parent, &root, &grandparent, &children, &count))
        return 0;
    Window found = 0;
    // Searches depth first, in XQueryTree's order from the bottom of the stack up, so of two
    // siblings with the same title the lower one wins. A window that is not viewable is skipped
    // with all its descendants, which cannot be viewable either.
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(connection, children[i], &attributes) && attributes.map_state == IsViewable)
            found = hasTitle(connection, children[i], title) ? children[i]
                                                             : viewableWindowTitled(connection, children[i], title);
    }
    if (children)
        XFree(children);
    return found;
}

// A window's property of 32-bit items of any type, at most `most` of them, as
// Xlib gives them, a long each; empty where it is not set.
std::vector<long> propertyNumbers(Display* connection, Window window, const char* name, long most)
{
    Atom type = None;
    int bits = 0;
    unsigned long count = 0, after = 0;
    unsigned char* items = nullptr;
    XGetWindowProperty(connection, window, XInternAtom(connection, name, False), 0, most, False, AnyPropertyType, &type,
                       &bits, &count, &after, &items);
    std::vector<long> numbers;
    // Only items of format 32 arrive as longs. Those of format 8 or 16 are bytes or shorts, and
    // reading them as longs would run past the end of the buffer.
    if (items && bits == 32)
        numbers.assign(reinterpret_cast<const long*>(items), reinterpret_cast<const long*>(items) + count);
    if (items)
        XFree(items);
    return numbers;
}

std::vector<long> rootNumbers(Display* connection, const char* name)
{
    return propertyNumbers(connection, DefaultRootWindow(connection), name, 64);
}

// The position of the lowest set bit of a colour mask of the visual.
int shiftOf(unsigned long mask)
{
    int shift = 0;
    // A mask of 0xff00 is shifted eight times and gives 8. The test for zero keeps an empty mask
    // from looping forever.
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

} // namespace

// An image of one size in a shared memory segment that the server writes into.
struct VirtualDisplay::SharedImage {
    SharedImage(Display* display, sf::Vector2u extent) : connection(display), size(extent)
    {
        const int screen = DefaultScreen(connection);
        // With a null data pointer this makes only the image's description; its bytes_per_line
        // then tells how large the segment has to be.
        image = XShmCreateImage(connection, DefaultVisual(connection, screen), DefaultDepth(connection, screen),
                                ZPixmap, nullptr, &segment, size.x, size.y);
        // The server runs at 24 bits, which it keeps in 32-bit pixels.
        if (!image || image->bits_per_pixel != 32)
            throw std::runtime_error("cannot make a shared image of 32-bit pixels");
        segment.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * size.y, IPC_CREAT | 0600);
        segment.shmaddr = image->data = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
        segment.readOnly = False;
        // Marked for removal at once: it goes when the last of us detaches.
        shmctl(segment.shmid, IPC_RMID, nullptr);
        // shmat reports failure as -1, not as null. On Linux the server can still attach a segment
        // marked for removal, because this process holds it attached.
        if (segment.shmaddr == reinterpret_cast<char*>(-1) || !XShmAttach(connection, &segment))
            throw std::runtime_error("cannot share memory with the X server");
        // Waits until the server has handled the attach request, before a capture relies on it.
        XSync(connection, False);
    }

    ~SharedImage()
    {
        // The server lets go of the segment first, and XSync makes sure that it has. XDestroyImage
        // frees only the description of a shared image, so the memory itself is detached
        // separately.
        XShmDetach(connection, &segment);
        XSync(connection, False);
        XDestroyImage(image);
        shmdt(segment.shmaddr);
    }

    SharedImage(const SharedImage&) = delete;
    SharedImage& operator=(const SharedImage&) = delete;

    Display* connection;
    sf::Vector2u size;
    XShmSegmentInfo segment{};
    XImage* image = nullptr;
};

// Polls the starter's output until a whole line is there, since a number without its newline may
// be half written: 1 could still become 12. The output "12\n" gives ":12". The result is empty
// when no line came in time or the starter failed.
std::string announcedDisplayName(Process& starter)
{
    std::string number;
    waitUntil(
        [&] {
            number = starter.standardOutput();
            return number.find('\n') != std::string::npos || (!starter.running() && starter.exitStatus() != 0);
        },
        std::chrono::seconds(20));
    const std::size_t end = number.find('\n');
    return end == std::string::npos ? std::string() : ":" + number.substr(0, end);
}

VirtualDisplay::VirtualDisplay(const DesktopSetup& desktop)
{
    // A screen of 1280 by 720 at depth 24 becomes 1280x720x24, the form that Xvfb's -screen option
    // takes.
    const std::string screen = std::to_string(desktop.screenSize.x) + "x" + std::to_string(desktop.screenSize.y) + "x"
        + std::to_string(desktop.depth);
    // The server picks a free display number itself and writes it to the
    // given descriptor, here its standard output, once it accepts clients.
    std::vector<std::string> options{"-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"};
    options.insert(options.end(), desktop.serverOptions.begin(), desktop.serverOptions.end());
    server = std::make_unique<Process>("Xvfb", options, "/", Process::inheritedEnvironment());
    displayName = announcedDisplayName(*server);
    if (displayName.empty())
        throw std::runtime_error("Xvfb did not start: " + server->standardError());
    // Xephyr is itself a client of the first server and shows its screen in a window there, so the
    // first server has to outlive it. displayName serves as Xephyr's DISPLAY and is then replaced
    // by the name of the nested display, which everything below uses.
    if (desktop.resizableScreen) {
        Process::Environment environment = Process::inheritedEnvironment();
        environment["DISPLAY"] = displayName;
        const std::string size = std::to_string(desktop.screenSize.x) + "x" + std::to_string(desktop.screenSize.y);
        nestedServer = std::make_unique<Process>(
            "Xephyr",
            std::vector<std::string>{"-displayfd", "1", "-resizeable", "-screen", size, "-nolisten", "tcp", "-noreset"},
            "/", environment);
        displayName = announcedDisplayName(*nestedServer);
        if (displayName.empty())
            throw std::runtime_error("Xephyr did not start: " + nestedServer->standardError());
    }

    // Xlib has one error handler for the whole process, so this one also serves any other
    // connection, and it stays set after the destructor.
    XSetErrorHandler(ignoreError);
    connection = XOpenDisplay(displayName.c_str());
    int event = 0, error = 0, major = 0, minor = 0;
    // XTEST is needed for the keys and the pointer, shared memory for capture; both are checked
    // here so that a server without them fails at construction.
    if (!connection || !XTestQueryExtension(connection, &event, &error, &major, &minor)
        || !XShmQueryExtension(connection))
        throw std::runtime_error("cannot use the X server on " + displayName);
    // Before the window manager, which reads the monitors as it starts.
    if (!desktop.monitors.empty())
        showOnMonitors(desktop.monitors, desktop.primaryMonitor);
    if (desktop.windowManager)
        startWindowManager();
    if (desktop.pointer)
        movePointer(*desktop.pointer);
    // Comes after the window manager, because openTopPanel waits for the work area that a window
    // manager publishes, and throws if it does not appear.
    if (desktop.topPanel > 0)
        openTopPanel(desktop.topPanel);
}

VirtualDisplay::~VirtualDisplay()
{
    // The shared image detaches through the connection in its destructor, so it has to go before
    // XCloseDisplay.
    sharedImage.reset();
    if (windowManager)
        windowManager->stop();
    if (connection)
        XCloseDisplay(connection);
    // The nested server is stopped while the server that it draws on is still up.
    if (nestedServer)
        nestedServer->stop();
    server->stop();
}

void VirtualDisplay::startWindowManager()
{
    Process::Environment environment = Process::inheritedEnvironment();
    environment["DISPLAY"] = displayName;
    windowManager = std::make_unique<Process>("openbox", std::vector<std::string>{"--sm-disable"}, "/", environment);
    // It names itself on the root window early in its start; it is at work
    // once it answers a window's question about the frame it would draw.
    const Window probe = XCreateSimpleWindow(connection, DefaultRootWindow(connection), 0, 0, 64, 64, 0, 0, 0);
    const bool managing = waitUntil(
        [&] {
            // A window manager that has died ends the wait at once; the second running() test
            // below tells that case from success.
            if (!windowManager->running())
                return true;
            if (rootNumbers(connection, "_NET_SUPPORTING_WM_CHECK").empty())
                return false;
            // Sent again at every turn of the wait, because a request that arrives before the
            // window manager listens is lost.
            XEvent request = {};
            request.xclient.type = ClientMessage;
            request.xclient.window = probe;
            request.xclient.message_type = XInternAtom(connection, "_NET_REQUEST_FRAME_EXTENTS", False);
            request.xclient.format = 32;
            // Requests to a window manager go to the root window with these two masks, which are
            // the events it selects there.
            XSendEvent(connection, DefaultRootWindow(connection), False,
                       SubstructureNotifyMask | SubstructureRedirectMask, &request);
            XSync(connection, False);
            return !propertyNumbers(connection, probe, "_NET_FRAME_EXTENTS", 4).empty();
        },
        std::chrono::seconds(20));
    XDestroyWindow(connection, probe);
    if (!managing || !windowManager->running())
        throw std::runtime_error("openbox did not start: " + windowManager->standardError());
}

void VirtualDisplay::showOnMonitors(const std::vector<sf::IntRect>& monitors, std::optional<std::size_t> primary)
{
    const Window root = DefaultRootWindow(connection);
    XRRScreenResources* resources = XRRGetScreenResources(connection, root);
    if (!resources || resources->noutput < 1)
        throw std::runtime_error("the X server on " + displayName + " tells of no output for monitors");
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        // The first takes the screen's one output, whose own monitor would
        // otherwise span the whole screen beside them.
        XRRMonitorInfo* monitor = XRRAllocateMonitor(connection, i == 0 ? 1 : 0);
        monitor->name = XInternAtom(connection, ("monitor-" + std::to_string(i)).c_str(), False);
        monitor->x = left(monitors[i]);
        monitor->y = top(monitors[i]);
        monitor->width = width(monitors[i]);
        monitor->height = height(monitors[i]);
        // About 96 pixels an inch.
        monitor->mwidth = width(monitors[i]) * 254 / 960;
        // At 96 pixels an inch, 1080 pixels are 1080 * 254 / 960 = 285 millimetres, rounded down.
        // The multiplication has to come first, as 254 / 960 alone is 0 in integers.
        monitor->mheight = height(monitors[i]) * 254 / 960;
        // An empty optional equals no index, so without a primary given no monitor is marked.
        monitor->primary = primary == i;
        if (i == 0)
            monitor->outputs[0] = resources->outputs[0];
        XRRSetMonitor(connection, root, monitor);
        XRRFreeMonitors(monitor);
    }
    XRRFreeScreenResources(resources);
    int count = 0;
    // XRRSetMonitor returns no result and errors are ignored, so reading the monitors back is the
    // check that the server took them. True asks for the active ones only.
    XRRMonitorInfo* told = XRRGetMonitors(connection, root, True, &count);
    if (told)
        XRRFreeMonitors(told);
    if (count != static_cast<int>(monitors.size()))
        throw std::runtime_error("the X server on " + displayName + " shows " + std::to_string(count)
                                 + " monitors, not " + std::to_string(monitors.size()));
}

VirtualDisplay::WindowId VirtualDisplay::openWindow(const std::string& title)
{
    // Small and in the corner, where it hides nothing of a window in the middle.
    const Window window = XCreateSimpleWindow(connection, DefaultRootWindow(connection), 0, 0, 64, 64, 0, 0, 0);
    XSizeHints place = {};
    // USPosition presents the position as the user's own choice, which window managers commonly
    // respect instead of placing the window themselves.
    place.flags = USPosition;
    XSetWMNormalHints(connection, window, &place);
    XStoreName(connection, window, title.c_str());
    XMapWindow(connection, window);
    // The server has the requests after this, but a window manager may still map the window later;
    // waitForWindow is the way to wait until it is viewable.
    XSync(connection, False);
    return window;
}

void VirtualDisplay::openTopPanel(int height)
{
    const long width = DisplayWidth(connection, DefaultScreen(connection));
    const Window panel = XCreateSimpleWindow(connection, DefaultRootWindow(connection), 0, 0,
                                             static_cast<unsigned>(width), static_cast<unsigned>(height), 0, 0, 0);
    // Placed where it asks to be, not where the window manager would put a new window.
    XSizeHints place = {};
    place.flags = USPosition;
    XSetWMNormalHints(connection, panel, &place);
    // The type and the reserved room are set before the window is mapped, because a window manager
    // reads them when it takes the window over.
    const Atom dock = XInternAtom(connection, "_NET_WM_WINDOW_TYPE_DOCK", False);
    // Xlib takes items of format 32 as longs, even where a long has 64 bits. Atom and the strut
    // array below both have that width.
    XChangeProperty(connection, panel, XInternAtom(connection, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&dock), 1);
    // The room it keeps from the left, right, top and bottom edges, then where
    // along each edge: the top's along the whole width.
    const long strut[12] = {0, 0, height, 0, 0, 0, 0, 0, 0, width - 1, 0, 0};
    XChangeProperty(connection, panel, XInternAtom(connection, "_NET_WM_STRUT_PARTIAL", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(strut), 12);
    // The older form of the same property holds just the first four numbers, the widths kept at
    // the edges, for a window manager that reads only this one.
    XChangeProperty(connection, panel, XInternAtom(connection, "_NET_WM_STRUT", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(strut), 4);
    XMapWindow(connection, panel);
    XSync(connection, False);
    if (!waitUntil(
            [&] {
                // The property holds x, y, width and height for each desktop, so area[1] is the
                // top of the first desktop's free area. With a panel 30 pixels high it becomes 30
                // once the window manager has made room.
                const std::vector<long> area = rootNumbers(connection, "_NET_WORKAREA");
                return area.size() >= 4 && area[1] == height;
            },
            std::chrono::seconds(10)))
        throw std::runtime_error("the window manager keeps no room for a panel");
}

// Gives 0 when no viewable window has the title in time. A window that is found gets the focus
// before it is returned, so that keys sent next go to it.
VirtualDisplay::WindowId VirtualDisplay::waitForWindow(const std::string& title, std::chrono::milliseconds bound)
{
    Window window = 0;
    if (!waitUntil(
            [&] { return (window = viewableWindowTitled(connection, DefaultRootWindow(connection), title)) != 0; },
            bound))
        return 0;
    focus(window);
    return window;
}

void VirtualDisplay::focus(WindowId window)
{
    // Without a window manager nobody hands out the focus; the pointer goes
    // inside too, for a server that lets the keyboard follow it.
    XSetInputFocus(connection, window, RevertToPointerRoot, CurrentTime);
    // The place is empty if the window has vanished meanwhile; its width of 0 then leaves the
    // pointer where it is.
    const sf::IntRect inside = place(window);
    if (width(inside) > 0)
        XTestFakeMotionEvent(connection, -1, left(inside) + width(inside) / 2, top(inside) + height(inside) / 2,
                             CurrentTime);
    XSync(connection, False);
}

// The size without the border. A window that is gone gives 0 by 0, which place and capture take as
// the sign to return an empty result.
sf::Vector2u VirtualDisplay::size(WindowId window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(connection, window, &attributes))
        return {0, 0};
    return {static_cast<unsigned>(attributes.width), static_cast<unsigned>(attributes.height)};
}

std::optional<sf::Image> VirtualDisplay::icon(WindowId window, sf::Vector2u size)
{
    // One image after another: its width, its height, then its pixels row by
    // row, a number each, ARGB.
    const std::vector<long> numbers = propertyNumbers(connection, window, "_NET_WM_ICON", 1 << 20);
    std::size_t at = 0;
    while (at + 2 <= numbers.size()) {
        const auto width = static_cast<unsigned>(numbers[at]), height = static_cast<unsigned>(numbers[at + 1]);
        const std::size_t pixels = static_cast<std::size_t>(width) * height;
        // The pixel count comes from the property itself, so it is checked against what is left
        // before any pixel is read. This also covers an icon cut short by the limit on the numbers
        // read.
        if (at + 2 + pixels > numbers.size())
            break;
        if (width == size.x && height == size.y) {
            sf::Image image;
            makeImage(image, sf::Vector2u(width, height), sf::Color::Black);
            for (std::size_t i = 0; i < pixels; ++i) {
                // The casts keep the low byte of each shift: 0x80ff0000 gives red 255, green 0,
                // blue 0 and alpha 128.
                const auto argb = static_cast<unsigned long>(numbers[at + 2 + i]);
                setPixelAt(image, static_cast<unsigned>(i % width), static_cast<unsigned>(i / width),
                           sf::Color(static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                                     static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24)));
            }
            return image;
        }
        // Steps over the two size numbers and the pixels: after a 16 x 16 icon at 0, the next one
        // starts at 258.
        at += 2 + pixels;
    }
    return std::nullopt;
}

sf::IntRect VirtualDisplay::place(WindowId window)
{
    const sf::Vector2u extent = size(window);
    // The position in a window's attributes is relative to its parent, which may be a window
    // manager's frame, so the window's own origin is translated to root coordinates instead.
    int x = 0, y = 0;
    Window child = 0;
    if (extent.x == 0
        || !XTranslateCoordinates(connection, window, DefaultRootWindow(connection), 0, 0, &x, &y, &child))
        return {};
    return {sf::Vector2i(x, y), sf::Vector2i(extent)};
}

sf::IntRect VirtualDisplay::framedPlace(WindowId window)
{
    // The window's ancestor that is a child of the root: the frame, or the window itself.
    Window topLevel = window;
    for (;;) {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(connection, topLevel, &root, &parent, &children, &count))
            return {};
        if (children)
            XFree(children);
        if (parent == root)
            break;
        topLevel = parent;
    }
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(connection, topLevel, &attributes))
        return {};
    // The attributes give the outer corner of the border but a size without it, so the border is
    // added on both sides: 100 pixels wide with a border of 1 gives 102.
    return {
        sf::Vector2i(attributes.x, attributes.y),
        sf::Vector2i(attributes.width + 2 * attributes.border_width, attributes.height + 2 * attributes.border_width)};
}

sf::Image VirtualDisplay::capture(WindowId window)
{
    sf::Image frame;
    const sf::Vector2u extent = size(window);
    if (extent.x == 0 || extent.y == 0)
        return frame;
    // The shared image is kept from one capture to the next and made anew only when the window's
    // size changes. The old one goes first, so two segments are never held at once.
    if (!sharedImage || sharedImage->size != extent) {
        sharedImage.reset();
        sharedImage = std::make_unique<SharedImage>(connection, extent);
    }
    XImage* image = sharedImage->image;
    // The server refuses a window that is not viewable or lies partly off the screen; the caller
    // then gets an empty image.
    if (!XShmGetImage(connection, window, image, 0, 0, AllPlanes))
        return frame;
    const int redShift = shiftOf(image->red_mask);
    const int greenShift = shiftOf(image->green_mask);
    const int blueShift = shiftOf(image->blue_mask);
    // Filled with 255 so that each pixel is opaque: the loop writes red, green and blue and leaves
    // the fourth byte alone.
    std::vector<std::uint8_t> pixels(4u * extent.x * extent.y, 255);
    std::uint8_t* out = pixels.data();
    for (unsigned y = 0; y < extent.y; ++y) {
        // Rows are found by bytes_per_line, which may be more than four bytes times the width.
        const auto* row = reinterpret_cast<const std::uint32_t*>(image->data + y * image->bytes_per_line);
        for (unsigned x = 0; x < extent.x; ++x, out += 4) {
            const std::uint32_t pixel = row[x];
            // With a red mask of 0xff0000 the shift is 16, so the pixel 0x336699 gives 0x33 here,
            // then 0x66 and 0x99 for green and blue.
            out[0] = static_cast<std::uint8_t>((pixel & image->red_mask) >> redShift);
            out[1] = static_cast<std::uint8_t>((pixel & image->green_mask) >> greenShift);
            out[2] = static_cast<std::uint8_t>((pixel & image->blue_mask) >> blueShift);
        }
    }
    makeImage(frame, extent, pixels.data());
    return frame;
}

void VirtualDisplay::sendKey(const std::string& key, bool pressed)
{
    // Takes X keysym names such as Return or space. The code found stands for a key without its
    // modifiers, so A and a both press the same key and Shift has to be sent separately.
    const KeySym symbol = XStringToKeysym(key.c_str());
    const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(connection, symbol);
    if (code == 0)
        throw std::invalid_argument("no key " + key + " on the keyboard of " + displayName);
    XTestFakeKeyEvent(connection, code, pressed ? True : False, CurrentTime);
    XSync(connection, False);
}

void VirtualDisplay::press(const std::string& key)
{
    sendKey(key, true);
}

void VirtualDisplay::release(const std::string& key)
{
    sendKey(key, false);
}

void VirtualDisplay::tap(const std::string& key)
{
    press(key);
    release(key);
}

void VirtualDisplay::movePointer(sf::Vector2i to)
{
    XTestFakeMotionEvent(connection, -1, to.x, to.y, CurrentTime);
    XSync(connection, False);
}

void VirtualDisplay::drag(sf::Vector2i from, sf::Vector2i to, const std::function<void()>& midway)
{
    movePointer(from);
    XTestFakeButtonEvent(connection, 1, True, CurrentTime);
    XSync(connection, False);
    // A window manager starts a move once the pointer has gone a few pixels
    // with the button down, and follows it motion by motion. Half a second
    // in all, for a program drawing slowly to see the button held.
    const int steps = 24;
    for (int step = 1; step <= steps; ++step) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Multiplies before dividing, so rounding does not add up and the last step lands exactly
        // on `to`: over 240 pixels, step 1 is at 10, step 12 at 120 and step 24 at 240.
        movePointer(from + (to - from) * step / steps);
        // Called after step 12 of 24 with the button still down, so the callback can look at the
        // state in the middle of the drag.
        if (step == steps / 2 && midway)
            midway();
    }
    XTestFakeButtonEvent(connection, 1, False, CurrentTime);
    XSync(connection, False);
}

void VirtualDisplay::resizeScreen(sf::Vector2u size)
{
    const Window root = DefaultRootWindow(connection);
    XRRScreenConfiguration* configuration = XRRGetScreenInfo(connection, root);
    int count = 0;
    XRRScreenSize* sizes = configuration ? XRRConfigSizes(configuration, &count) : nullptr;
    int chosen = -1;
    for (int i = 0; i < count; ++i)
        if (sizes[i].width == static_cast<int>(size.x) && sizes[i].height == static_cast<int>(size.y))
            chosen = i;
    // Starts as a failure, so a size that the server does not offer skips the change and ends in
    // the exception below.
    Status status = BadValue;
    if (chosen >= 0) {
        Rotation rotation = RR_Rotate_0;
        // Reads the rotation in use, so that the change of size leaves it as it is.
        XRRConfigCurrentConfiguration(configuration, &rotation);
        status = XRRSetScreenConfig(connection, configuration, root, chosen, rotation, CurrentTime);
    }
    if (configuration)
        XRRFreeScreenConfigInfo(configuration);
    XSync(connection, False);
    if (status != Success)
        throw std::runtime_error("the screen on " + displayName + " cannot be made " + std::to_string(size.x) + " x "
                                 + std::to_string(size.y));
}

// Until ungrabKeyboard, key events are reported to this connection alone, so other programs, the
// one under test included, get none.
void VirtualDisplay::grabKeyboard()
{
    XGrabKeyboard(connection, DefaultRootWindow(connection), False, GrabModeAsync, GrabModeAsync, CurrentTime);
    XSync(connection, False);
}

void VirtualDisplay::ungrabKeyboard()
{
    XUngrabKeyboard(connection, CurrentTime);
    XSync(connection, False);
}

// Ends the first server without a shutdown, also when a nested one runs on it. The connection is
// closed beforehand, since Xlib by default exits the process when it finds its server gone, and
// set to null so that the destructor does not close it again. Methods that use the connection must
// not be called afterwards.
void VirtualDisplay::killServer()
{
    sharedImage.reset();
    if (connection)
        XCloseDisplay(connection);
    connection = nullptr;
    server->signal(SIGKILL);
    server->waitForExit(std::chrono::seconds(10));
}
