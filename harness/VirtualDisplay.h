#pragma once

#include "harness/Process.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct _XDisplay;

// What a test's X server shows before the program starts.
struct DesktopSetup {
    sf::Vector2u screenSize{1280, 1280};
    // openbox, which frames every window and hands out the focus.
    bool windowManager = false;
    // The height of a panel along the top of the screen, which the window
    // manager keeps free of other windows; none if 0.
    int topPanel = 0;
    // The monitors that the screen is shown on, as RandR tells of them; one
    // the size of the screen if none are given.
    std::vector<sf::IntRect> monitors{};
    // Which of them RandR marks primary; none if not given.
    std::optional<std::size_t> primaryMonitor{};
    // Where the pointer starts: the middle of the screen if not given.
    std::optional<sf::Vector2i> pointer{};
    // The screen's bits a pixel, and more options for Xvfb ("-extension", "GLX").
    int depth = 24;
    std::vector<std::string> serverOptions{};
    // Shown by Xephyr -resizeable in a window of a private Xvfb, so that the
    // screen's size can change while programs run on it, which Xvfb's cannot.
    bool resizableScreen = false;
};

// The name (":3") of the X server that `starter` started with -displayfd 1,
// which the server writes to its standard output once it accepts clients;
// empty if it has not within 20 s, or `starter` failed first. `starter` is
// the server itself or a shell that leaves it running in the background.
std::string announcedDisplayName(Process& starter);

// A private X server (Xvfb) for one test, and the test's own
// connection to it: find a window by its title, read its size, place and
// pixels, and type on the server's keyboard through the XTEST extension, as a
// user would. Being private, its keyboard, input focus and pixels belong to
// this test alone, also when tests run in parallel.
//
//     VirtualDisplay display;
//     environment["DISPLAY"] = display.name();
//     ... start the program ...
//     const VirtualDisplay::WindowId window = display.waitForWindow("Zephyrion", std::chrono::seconds(10));
//     ASSERT_NE(window, 0u);
//     display.tap("Return");
//     const sf::Image frame = display.capture(window);
class VirtualDisplay {
public:
    // An X window id; 0 stands for none.
    using WindowId = unsigned long;

    // Starts the server, connects and sets the desktop up; throws if any fails.
    explicit VirtualDisplay(const DesktopSetup& desktop = {});
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // The value of DISPLAY that reaches this server, such as ":3".
    const std::string& name() const { return displayName; }

    // Opens a small window of the test's own in the screen's corner, as
    // another program's.
    WindowId openWindow(const std::string& title);

    // Waits, at most `bound`, until a window of this title is on screen, gives
    // it the keyboard and returns it; 0 if none came.
    WindowId waitForWindow(const std::string& title, std::chrono::milliseconds bound);

    // Gives the window the keyboard, as a click on it would.
    void focus(WindowId window);

    // The window's inner size in pixels; (0, 0) once it is gone.
    sf::Vector2u size(WindowId window);

    // Where the window's inside lies on the screen, and where it lies with the
    // frame that the window manager draws around it (the window alone without
    // one). Empty once it is gone.
    sf::IntRect place(WindowId window);
    sf::IntRect framedPlace(WindowId window);

    // The window's icon of `size` pixels as it gives it to the desktop
    // (_NET_WM_ICON); none where it gives none of that size.
    std::optional<sf::Image> icon(WindowId window, sf::Vector2u size);

    // What the window shows now, opaque; an empty image once it is gone.
    sf::Image capture(WindowId window);

    // Keys by X keysym name: "Return", "Escape", "F1", "w", "k"...
    void press(const std::string& key);
    void release(const std::string& key);
    void tap(const std::string& key);

    // Moves the pointer as the mouse would.
    void movePointer(sf::Vector2i to);
    // Presses the left button at `from`, moves the pointer to `to` in steps and
    // lets go there, as a drag with the mouse; `midway` is called halfway,
    // the button held.
    void drag(sf::Vector2i from, sf::Vector2i to, const std::function<void()>& midway = {});

    // Takes the keyboard from every window and gives it back, as another
    // program's XGrabKeyboard or a screen locker does.
    void grabKeyboard();
    void ungrabKeyboard();

    // Gives the screen another of the sizes it offers (640 x 480, 1600 x 1200
    // ... on a resizable screen), as a laptop taken off its dock or
    // `xrandr -s` does; throws where it does not offer that size.
    void resizeScreen(sf::Vector2u size);

    // Kills the server at once, as a crashing desktop session does. The
    // test's own connection is closed first: only the programs on the server
    // see it go.
    void killServer();

private:
    struct SharedImage;

    void sendKey(const std::string& key, bool pressed);
    void startWindowManager();
    void showOnMonitors(const std::vector<sf::IntRect>& monitors, std::optional<std::size_t> primary);
    // Waits until the window manager's work area leaves the panel out.
    void openTopPanel(int height);

    std::unique_ptr<Process> server;
    // Xephyr, on `server`, for a resizable screen.
    std::unique_ptr<Process> nestedServer;
    std::unique_ptr<Process> windowManager;
    std::string displayName;
    _XDisplay* connection = nullptr;
    // Frames come through shared memory: a copy through the socket takes as
    // long as several frames of the game.
    std::unique_ptr<SharedImage> sharedImage;
};
