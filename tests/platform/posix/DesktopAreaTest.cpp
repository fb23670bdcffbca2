#include "core/WindowPlacement.h"
#include "harness/VirtualDisplay.h"
#include "platform/Platform.h"
#include "sfml/Sfml.h"

#include <gtest/gtest.h>

// After GoogleTest, which names a type None, Xlib's macro.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// What the window manager has published on the root window, and the area the
// game's window may then take on the test's screen of 1280 x 1280, where
// nobody draws a frame around windows.
struct RootProperties {
    const char* name;
    std::optional<std::vector<long>> currentDesktop;
    std::optional<std::vector<long>> workAreas;
    sf::IntRect usable;
};

void PrintTo(const RootProperties& properties, std::ostream* out)
{
    *out << properties.name;
}

const sf::IntRect wholeScreen(sf::Vector2i(0, 0), sf::Vector2i(1280, 1280));

// Work areas for `desktops` desktops, the whole screen's but the last's,
// which is (30, 40) 800 x 600.
std::vector<long> workAreasEndingSmaller(std::size_t desktops)
{
    std::vector<long> areas;
    for (std::size_t desktop = 0; desktop + 1 < desktops; ++desktop)
        areas.insert(areas.end(), {0, 0, 1280, 1280});
    areas.insert(areas.end(), {30, 40, 800, 600});
    return areas;
}

// Sets the root window's properties for one case and takes them away after it.
class DesktopAreaWith : public testing::TestWithParam<RootProperties> {
protected:
    void SetUp() override
    {
        connection = XOpenDisplay(nullptr);
        ASSERT_NE(connection, nullptr);
        set("_NET_CURRENT_DESKTOP", GetParam().currentDesktop);
        set("_NET_WORKAREA", GetParam().workAreas);
        XSync(connection, False);
    }

    void TearDown() override
    {
        if (!connection)
            return;
        for (const char* name : {"_NET_CURRENT_DESKTOP", "_NET_WORKAREA"})
            XDeleteProperty(connection, DefaultRootWindow(connection), XInternAtom(connection, name, False));
        XCloseDisplay(connection);
    }

    void set(const char* name, const std::optional<std::vector<long>>& numbers)
    {
        if (!numbers)
            return;
        XChangeProperty(connection, DefaultRootWindow(connection), XInternAtom(connection, name, False), XA_CARDINAL,
                        32, PropModeReplace, reinterpret_cast<const unsigned char*>(numbers->data()),
                        static_cast<int>(numbers->size()));
    }

    Display* connection = nullptr;
};

} // namespace

TEST_P(DesktopAreaWith, IsTheCurrentDesktopsWorkAreaOrElseTheScreen)
{
    const DesktopArea desktop = usableDesktopArea();

    EXPECT_EQ(desktop.usable, GetParam().usable);
    EXPECT_EQ(desktop.insideOffset, sf::Vector2i(0, 0));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(RootWindow, DesktopAreaWith, testing::Values(
    RootProperties{"desktop_0",                 {{0}},          {{10, 20, 1000, 900}},                  {{10, 20}, {1000, 900}}},
    RootProperties{"desktop_1_of_2",            {{1}},          {{0, 0, 1280, 1280, 30, 40, 800, 600}}, {{30, 40}, {800, 600}}},
    RootProperties{"desktop_out_of_range",      {{1}},          {{10, 20, 1000, 900}},                  wholeScreen},
    RootProperties{"desktop_1023_the_last",     {{1023}},       workAreasEndingSmaller(1024),           {{30, 40}, {800, 600}}},
    RootProperties{"desktop_1024_too_many",     {{1024}},       workAreasEndingSmaller(1025),           wholeScreen},
    RootProperties{"desktop_0xFFFFFFFE",        {{0xFFFFFFFE}}, {{10, 20, 1000, 900}},                  wholeScreen},
    RootProperties{"desktop_0xFFFFFFFF",        {{0xFFFFFFFF}}, {{10, 20, 1000, 900}},                  wholeScreen},
    RootProperties{"desktop_absent",            std::nullopt,   {{10, 20, 1000, 900}},                  wholeScreen},
    RootProperties{"work_area_short",           {{0}},          {{10, 20, 1000}},                       wholeScreen},
    RootProperties{"work_area_absent",          {{0}},          std::nullopt,                           wholeScreen},
    RootProperties{"work_area_empty",           {{0}},          {{10, 20, 0, 900}},                     wholeScreen},
    RootProperties{"work_area_past_the_screen", {{0}},          {{1000, 1100, 800, 800}},               {{1000, 1100}, {280, 180}}},
    RootProperties{"work_area_off_the_screen",  {{0}},          {{2000, 0, 800, 800}},                  wholeScreen}),
    [](const testing::TestParamInfo<RootProperties>& properties) { return std::string(properties.param.name); });
// clang-format on

namespace {

// A screen of 3286 x 1200 shown on two monitors side by side, a laptop's and a
// wider one, which leave its bottom 120 rows on neither; no work area told.
const sf::IntRect laptop(sf::Vector2i(0, 0), sf::Vector2i(1366, 768)),
    wide(sf::Vector2i(1366, 0), sf::Vector2i(1920, 1080));

struct MonitorCase {
    const char* name;
    std::optional<std::size_t> primary;
    sf::Vector2i pointer;
    sf::IntRect chosen;
};

void PrintTo(const MonitorCase& monitorCase, std::ostream* out)
{
    *out << monitorCase.name;
}

class DesktopAreaOnMonitors : public testing::TestWithParam<MonitorCase> {};

} // namespace

// The window's area is one monitor, so that the window never lies across the
// edge between two: the one that holds the pointer, else the primary one,
// else the first.
TEST_P(DesktopAreaOnMonitors, IsThePointersMonitorElseThePrimaryElseTheFirst)
{
    const std::string ownDisplay = std::getenv("DISPLAY");
    DesktopSetup setup{{3286, 1200}};
    setup.monitors = {laptop, wide};
    setup.primaryMonitor = GetParam().primary;
    setup.pointer = GetParam().pointer;
    VirtualDisplay display(setup);
    setenv("DISPLAY", display.name().c_str(), 1);

    const DesktopArea desktop = usableDesktopArea();

    setenv("DISPLAY", ownDisplay.c_str(), 1);
    EXPECT_EQ(desktop.usable, GetParam().chosen);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(TwoMonitors, DesktopAreaOnMonitors, testing::Values(
    MonitorCase{"pointer_on_the_first",                 std::nullopt, {683, 384},   laptop},
    MonitorCase{"pointer_on_the_second",                std::nullopt, {2326, 540},  wide},
    MonitorCase{"pointer_on_the_seconds_first_column",  std::nullopt, {1366, 100},  wide},
    MonitorCase{"pointer_over_the_primary",             0,            {2326, 540},  wide},
    MonitorCase{"pointer_on_none_primary_second",       1,            {100, 1150},  wide},
    MonitorCase{"pointer_on_none_no_primary",           std::nullopt, {2000, 1150}, laptop}),
    [](const testing::TestParamInfo<MonitorCase>& monitorCase) { return std::string(monitorCase.param.name); });
// clang-format on

// A work area lower than the frame that the window manager draws: the inside
// is left a pixel high, and the window the least there is, where an empty
// area would stand for a desktop that did not say and give the full window.
TEST(DesktopArea, AWorkAreaLowerThanTheFrameLeavesTheLeastWindow)
{
    const std::string ownDisplay = std::getenv("DISPLAY");
    VirtualDisplay display(DesktopSetup{{1280, 1280}, true});
    // Told over the window manager's own, which it writes only when its panels change.
    Display* connection = XOpenDisplay(display.name().c_str());
    ASSERT_NE(connection, nullptr);
    const long workArea[4] = {0, 0, 1280, 10};
    XChangeProperty(connection, DefaultRootWindow(connection), XInternAtom(connection, "_NET_WORKAREA", False),
                    XA_CARDINAL, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(workArea), 4);
    XCloseDisplay(connection);
    setenv("DISPLAY", display.name().c_str(), 1);

    const DesktopArea desktop = usableDesktopArea();

    setenv("DISPLAY", ownDisplay.c_str(), 1);
    EXPECT_GT(desktop.insideOffset.y, 10) << "no frame drawn";
    EXPECT_EQ(height(desktop.usable), 1);
    EXPECT_EQ(placeWindow(desktop.usable).size, sf::Vector2u(1, 1));
}
