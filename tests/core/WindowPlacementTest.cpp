#include "core/WindowPlacement.h"
#include "sfml/Sfml.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct Desktop {
    const char* name;
    sf::IntRect usableArea;
    sf::Vector2u size;
    sf::Vector2i position;
};

void PrintTo(const Desktop& desktop, std::ostream* out)
{
    *out << desktop.name;
}

class WindowPlacementOn : public testing::TestWithParam<Desktop> {};

} // namespace

// The frame at full size where it fits; below that, the largest whole number
// of 16 x 15 blocks, the frame's shape, that fits; below one block, that
// shape in whole pixels, never outside the area. Centred either way.
TEST_P(WindowPlacementOn, TheFrameAtFullSizeOrTheLargestOfItsShapeThatFitsCentred)
{
    const WindowPlacement placement = placeWindow(GetParam().usableArea);

    EXPECT_EQ(placement.size, GetParam().size);
    EXPECT_EQ(placement.position, GetParam().position);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Desktops, WindowPlacementOn, testing::Values(
    Desktop{"3840x2160",                   {{0, 0}, {3840, 2160}},  {1024, 960}, {1408, 600}},
    Desktop{"1920x1080",                   {{0, 0}, {1920, 1080}},  {1024, 960}, {448, 60}},
    Desktop{"1280x1280",                   {{0, 0}, {1280, 1280}},  {1024, 960}, {128, 160}},
    Desktop{"1024x960",                    {{0, 0}, {1024, 960}},   {1024, 960}, {0, 0}},
    Desktop{"1023x960",                    {{0, 0}, {1023, 960}},   {1008, 945}, {7, 7}},
    Desktop{"1600x900",                    {{0, 0}, {1600, 900}},   {960, 900},  {320, 0}},
    Desktop{"1366x768",                    {{0, 0}, {1366, 768}},   {816, 765},  {275, 1}},
    Desktop{"1280x720",                    {{0, 0}, {1280, 720}},   {768, 720},  {256, 0}},
    Desktop{"1024x768",                    {{0, 0}, {1024, 768}},   {816, 765},  {104, 1}},
    Desktop{"800x600",                     {{0, 0}, {800, 600}},    {640, 600},  {80, 0}},
    Desktop{"1366x768_with_a_top_panel",   {{0, 32}, {1366, 736}},  {784, 735},  {291, 32}},
    Desktop{"1280x800_with_a_left_dock",   {{64, 0}, {1216, 800}},  {848, 795},  {248, 2}},
    Desktop{"16x14_under_one_block",       {{0, 0}, {16, 14}},      {14, 13},    {1, 0}},
    Desktop{"15x15_under_one_block",       {{100, 50}, {15, 15}},   {15, 14},    {100, 50}},
    Desktop{"10x3_under_one_block",        {{20, 30}, {10, 3}},     {3, 2},      {23, 30}},
    Desktop{"1x1",                         {{5, 5}, {1, 1}},        {1, 1},      {5, 5}},
    Desktop{"not_told",                    {{0, 0}, {0, 0}},        {1024, 960}, {0, 0}},
    Desktop{"negative_width",              {{0, 0}, {-5, 900}},     {1024, 960}, {0, 0}},
    // Windows at 125 % and 150 % on 1920 x 1080, in the screen's own pixels:
    // the taskbar (50 and 60 px) and the frame (4 px, and a title bar of 29
    // and 34) grow with the scaling, and the frame still fits at full size.
    // A process unaware of the scaling is told the desktop at 96 dpi, 1280 x
    // 720 at 150 %, less a 40-px taskbar and the 100 % frame (3 px, 23).
    Desktop{"1920x1080_at_125_percent",    {{4, 33}, {1912, 993}},  {1024, 960}, {448, 49}},
    Desktop{"1920x1080_at_150_percent",    {{4, 38}, {1912, 978}},  {1024, 960}, {448, 47}},
    Desktop{"1920x1080_at_150_unaware",    {{3, 26}, {1274, 651}},  {688, 645},  {296, 29}}),
    [](const testing::TestParamInfo<Desktop>& desktop) { return std::string(desktop.param.name); });
// clang-format on
