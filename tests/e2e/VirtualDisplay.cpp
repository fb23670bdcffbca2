/*
 * Runs a private Xvfb server, finds a program's window on it by title, reads that window's pixels
 * and sends it keys. The constructor starts the server, learns its display number and opens one
 * Xlib connection, which the window queries, captures and key events share. waitForWindow comes
 * before keys are sent, since it gives the window the focus. Captures go through a shared memory
 * segment that is kept between frames and tied to the connection, so it has to be released before
 * the connection closes.
 */
#include "VirtualDisplay.h"

#include "Polling.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

// A window can vanish between two requests (the program under test quits);
// the default handler would end the test process for that.
int ignoreError(Display*, XErrorEvent*)
{
    // Xlib ignores this value. The failed request still reports failure through its own return
    // value, which is what the callers test.
    return 0;
}

// True on an exact match only. A window that has no name, or has vanished since it was listed,
// counts as no match.
bool hasTitle(Display* connection, Window window, const std::string& title)
{
    char* name = nullptr;
    if (!XFetchName(connection, window, &name) || !name)
        return false;
    const bool same = title == name;
    XFree(name);
    return same;
}

// Looks at the root's direct children and returns the first viewable one with the title, or 0. A
// window that exists but is not yet mapped is passed over, so a caller can poll until it shows.
Window viewableWindowTitled(Display* connection, const std::string& title)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(connection, DefaultRootWindow(connection), &root, &parent, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(connection, children[i], &attributes) && attributes.map_state == IsViewable
            && hasTitle(connection, children[i], title))
            found = children[i];
    }
    // The list belongs to the caller of XQueryTree and is null when the root has no children.
    if (children)
        XFree(children);
    return found;
}

// The position of the lowest set bit of a colour mask of the visual.
int shiftOf(unsigned long mask)
{
    int shift = 0;
    // Testing the mask itself first ends the loop for an empty mask, which gives 0. A mask of
    // 0xff0000 gives 16.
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
        image = XShmCreateImage(connection, DefaultVisual(connection, screen), DefaultDepth(connection, screen),
                                ZPixmap, nullptr, &segment, size.x, size.y);
        // The server runs at 24 bits, which it keeps in 32-bit pixels.
        if (!image || image->bits_per_pixel != 32)
            throw std::runtime_error("cannot make a shared image of 32-bit pixels");
        // The size comes from bytes_per_line because Xlib may pad rows. At 1024 x 960 with 4 bytes
        // a pixel and no padding it is 3,932,160 bytes.
        segment.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * size.y, IPC_CREAT | 0600);
        segment.shmaddr = image->data = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
        segment.readOnly = False;
        // Marked for removal at once: it goes when the last of us detaches.
        shmctl(segment.shmid, IPC_RMID, nullptr);
        // shmat reports failure as -1, not as null.
        if (segment.shmaddr == reinterpret_cast<char*>(-1) || !XShmAttach(connection, &segment))
            throw std::runtime_error("cannot share memory with the X server");
        // XShmAttach merely queues its request; the round trip has the server handle it before the
        // image is used.
        XSync(connection, False);
    }

    // The server lets go first, and the sync waits until it has; then the image header is freed
    // and our own mapping removed. This needs the connection still open.
    ~SharedImage()
    {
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

VirtualDisplay::VirtualDisplay()
{
    // The server picks a free display number itself and writes it to the
    // given descriptor, here its standard output, once it accepts clients.
    server = std::make_unique<Process>(
        "Xvfb",
        std::vector<std::string>{"-displayfd", "1", "-screen", "0", "1280x1280x24", "-nolisten", "tcp", "-noreset"},
        "/", Process::inheritedEnvironment());
    std::string number;
    const bool ready = waitUntil(
        [&] {
            number = server->standardOutput();
            // A server that has exited also ends the wait, so a failed start is reported without
            // using up the 20 seconds. That is why the newline is checked again below.
            return number.find('\n') != std::string::npos || !server->running();
        },
        std::chrono::seconds(20));
    if (!ready || number.find('\n') == std::string::npos)
        throw std::runtime_error("Xvfb did not start: " + server->standardError());
    // Output of "5\n" becomes the display name ":5".
    displayName = ":" + number.substr(0, number.find('\n'));

    // The handler holds for the whole process, not just for this connection.
    XSetErrorHandler(ignoreError);
    connection = XOpenDisplay(displayName.c_str());
    int event = 0, error = 0, major = 0, minor = 0;
    if (!connection || !XTestQueryExtension(connection, &event, &error, &major, &minor)
        || !XShmQueryExtension(connection))
        throw std::runtime_error("cannot use the X server on " + displayName);
}

VirtualDisplay::~VirtualDisplay()
{
    sharedImage.reset();
    if (connection)
        XCloseDisplay(connection);
    server->stop();
}

// Returns 0 if no such window is viewable within the bound.
VirtualDisplay::WindowId VirtualDisplay::waitForWindow(const std::string& title, std::chrono::milliseconds bound)
{
    Window window = 0;
    if (!waitUntil([&] { return (window = viewableWindowTitled(connection, title)) != 0; }, bound))
        return 0;
    // No window manager runs here to hand out the focus; the pointer goes
    // inside too, for a server that lets the keyboard follow it.
    XSetInputFocus(connection, window, RevertToPointerRoot, CurrentTime);
    XWindowAttributes attributes;
    // A 1024 x 960 window at (128, 160) puts the pointer at (640, 640). The -1 means the screen
    // the pointer is already on.
    if (XGetWindowAttributes(connection, window, &attributes))
        XTestFakeMotionEvent(connection, -1, attributes.x + attributes.width / 2, attributes.y + attributes.height / 2,
                             CurrentTime);
    XSync(connection, False);
    return window;
}

// Gives {0, 0} for a window that is gone, which capture takes as nothing to read.
sf::Vector2u VirtualDisplay::size(WindowId window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(connection, window, &attributes))
        return {0, 0};
    return {static_cast<unsigned>(attributes.width), static_cast<unsigned>(attributes.height)};
}

// Returns an empty image when the window is gone or the server refuses the read, so callers have
// to allow for a frame of size 0 x 0.
sf::Image VirtualDisplay::capture(WindowId window)
{
    sf::Image frame;
    const sf::Vector2u extent = size(window);
    if (extent.x == 0 || extent.y == 0)
        return frame;
    if (!sharedImage || sharedImage->size != extent) {
        // The old segment goes before a new one is made, so a throw leaves no image of the wrong
        // size behind.
        sharedImage.reset();
        sharedImage = std::make_unique<SharedImage>(connection, extent);
    }
    XImage* image = sharedImage->image;
    if (!XShmGetImage(connection, window, image, 0, 0, AllPlanes))
        return frame;
    const int redShift = shiftOf(image->red_mask);
    const int greenShift = shiftOf(image->green_mask);
    const int blueShift = shiftOf(image->blue_mask);
    // Filled with 255 so that alpha is opaque; the loop writes just red, green and blue.
    std::vector<sf::Uint8> pixels(4u * extent.x * extent.y, 255);
    sf::Uint8* out = pixels.data();
    for (unsigned y = 0; y < extent.y; ++y) {
        // Rows are found by bytes_per_line, not by width, in case they are padded.
        const auto* row = reinterpret_cast<const std::uint32_t*>(image->data + y * image->bytes_per_line);
        for (unsigned x = 0; x < extent.x; ++x, out += 4) {
            const std::uint32_t pixel = row[x];
            out[0] = static_cast<sf::Uint8>((pixel & image->red_mask) >> redShift);
            out[1] = static_cast<sf::Uint8>((pixel & image->green_mask) >> greenShift);
            out[2] = static_cast<sf::Uint8>((pixel & image->blue_mask) >> blueShift);
        }
    }
    frame.create(extent.x, extent.y, pixels.data());
    return frame;
}

// Takes X keysym names, such as "Return" or "k", and throws for a name that is unknown or on no
// key. The sync makes the server take the event before this returns, which keeps presses and
// releases in order.
void VirtualDisplay::sendKey(const std::string& key, bool pressed)
{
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

// Our connection closes before the kill, because Xlib by default ends the process when it finds
// its server lost. The null pointer keeps the destructor from closing it again.
void VirtualDisplay::killServer()
{
    sharedImage.reset();
    if (connection)
        XCloseDisplay(connection);
    connection = nullptr;
    server->signal(SIGKILL);
    server->waitForExit(std::chrono::seconds(10));
}
