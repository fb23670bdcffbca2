#include "harness/Process.h"
#include "harness/VirtualDisplay.h"

#include <gtest/gtest.h>

// After GoogleTest, which names a type None, Xlib's macro.
#include <X11/Xlib.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

// This process's connection to its server, open until the process ends.
Display* keeper = nullptr;

// Each test process opens its windows on an X server of its own. The game
// pauses when its window loses the keyboard's focus, and SFML gives every new
// window the focus: on one server shared by tests that run in parallel, one
// test's new window would pause the game of another.
//
// SFML holds its connection until its own handlers have run at the end of the
// process, after anything here could stop the server: the server ends by
// itself instead (-terminate), once the last connection to it has closed.
class PrivateDisplay : public testing::Environment {
public:
    void SetUp() override
    {
        // CTest marks the tests that open no window (tests/CMakeLists.txt):
        // they get no server, nor the one a shared run would lend them.
        if (std::getenv("ZEPHYRION_WINDOWLESS")) {
            unsetenv("DISPLAY");
            return;
        }
        Process starter("sh", {"-c", "Xvfb -displayfd 1 -screen 0 1280x1280x24 -nolisten tcp -terminate &"}, "/",
                        Process::inheritedEnvironment());
        const std::string name = announcedDisplayName(starter);
        if (name.empty())
            throw std::runtime_error("Xvfb did not start: " + starter.standardError());
        setenv("DISPLAY", name.c_str(), 1);
        keeper = XOpenDisplay(name.c_str());
        if (!keeper)
            throw std::runtime_error("cannot connect to the X server on " + name);
        // The pointer starts in the middle of the screen, inside the game's
        // window, where it would hand the window the focus and take it back
        // as SFML gives the window the focus itself: it waits in the corner.
        XWarpPointer(keeper, None, DefaultRootWindow(keeper), 0, 0, 0, 0, 0, 0);
        XSync(keeper, False);
    }
};

[[maybe_unused]] testing::Environment* const privateDisplay = testing::AddGlobalTestEnvironment(new PrivateDisplay);

} // namespace
