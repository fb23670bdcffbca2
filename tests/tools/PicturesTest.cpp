/*
 * Holds the committed pictures to what the game needs of them. A table of layouts drives the
 * parameterised tests, which check each picture's size, its animation cells and, for moving
 * things, its dark rim. The remaining tests redraw all the pictures and compare bytes, or measure
 * brightness, hue and transparency in particular pictures. Most of the measuring goes through a
 * few helpers that reduce pixels to a single number or a mean colour.
 */
#include "assetgen/Pictures.h"
#include "assetgen/Icon.h"
#include "sfml/Sfml.h"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// width and height are the whole picture, cellW and cellH one animation frame. A 48 x 16 picture
// with 16 x 16 cells thus holds three frames, and the picture's size must be a whole multiple of
// the cell's.
struct Layout {
    const char* path;
    unsigned width;
    unsigned height;
    unsigned cellW;
    unsigned cellH;
    bool outlined; // moving things wear a dark rim
};

// Test listings name the picture rather than dumping the struct's bytes.
void PrintTo(const Layout& layout, std::ostream* out)
{
    *out << layout.path;
}

// What the game expects of each picture it loads.
// clang-format off
const Layout layouts[] = {
    {"assets/16/title.png", 256, 240, 256, 240, false},
    {"assets/16/bg1.png", 256, 240, 256, 240, false},
    {"assets/16/bg2.png", 256, 240, 256, 240, false},
    {"assets/16/lifeinterface.png", 7, 8, 7, 8, true},
    {"assets/16/esinterface.png", 15, 3, 5, 3, false},
    {"assets/16/player.png", 32, 16, 16, 16, true},
    {"assets/bsimple.png", 32, 32, 32, 32, true},
    {"assets/blaser.png", 32, 32, 32, 32, true},
    {"assets/btriple.png", 32, 32, 32, 32, true},
    {"assets/16/energyshield.png", 64, 32, 32, 32, false},
    {"assets/16/pulaser.png", 48, 16, 16, 16, true},
    {"assets/16/putriple.png", 48, 16, 16, 16, true},
    {"assets/16/pulife.png", 48, 16, 16, 16, true},
    {"assets/16/puxblast.png", 48, 16, 16, 16, true},
    {"assets/16/puenergy.png", 48, 16, 16, 16, true},
    {"assets/16/ecannon.png", 48, 16, 16, 16, true},
    {"assets/16/edoublecannon.png", 32, 16, 16, 16, true},
    {"assets/16/eassault.png", 32, 16, 16, 16, true},
    {"assets/16/ebomber.png", 32, 16, 16, 16, true},
    {"assets/16/eye.png", 32, 16, 16, 16, true},
    {"assets/16/bossbullet.png", 16, 16, 16, 16, true},
    {"assets/16/bossaries.png", 128, 64, 64, 64, true},
    {"assets/16/pboom.png", 48, 16, 16, 16, false},
    {"assets/16/eboom.png", 48, 16, 16, 16, false},
};
// clang-format on

sf::Image load(const std::string& path)
{
    sf::Image image;
    EXPECT_TRUE(image.loadFromFile(path)) << path;
    return image;
}

std::string bytesOf(const std::filesystem::path& path)
{
    // A missing file reads as an empty string, so callers that need the file must test for its
    // existence separately.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

double luminance(sf::Color c)
{
    // The weights add up to 1, so the result stays on the 0 to 255 scale; pure blue gives about
    // 28. Alpha is ignored, and a transparent pixel counts by its stored colour.
    return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
}

// Mean per-channel difference between two rows, alpha included.
double rowDifference(const sf::Image& image, unsigned a, unsigned b)
{
    double sum = 0;
    for (unsigned x = 0; x < image.getSize().x; ++x) {
        const sf::Color p = pixelAt(image, x, a);
        const sf::Color q = pixelAt(image, x, b);
        // The four channel differences are added per pixel, so the result runs from 0 to 1020. Two
        // opaque rows that differ by 10 in red, green and blue give 30.
        sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) + std::abs(p.a - q.a);
    }
    return sum / image.getSize().x;
}

sf::Color meanColor(const sf::Image& image, unsigned left, unsigned top, unsigned w, unsigned h)
{
    double r = 0;
    double g = 0;
    double b = 0;
    double n = 0;
    for (unsigned y = top; y < top + h; ++y)
        for (unsigned x = left; x < left + w; ++x) {
            const sf::Color c = pixelAt(image, x, y);
            // Opacity is the weight, so transparent surroundings do not pull the mean towards
            // their stored colour. The area must contain something visible, because the sums are
            // divided by the total weight n.
            const double a = c.a / 255.0;
            r += c.r * a;
            g += c.g * a;
            b += c.b * a;
            n += a;
        }
    // The casts cut off fractions, and the returned colour is fully opaque whatever the area's
    // alpha was.
    return sf::Color(static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n),
                     static_cast<std::uint8_t>(b / n));
}

std::vector<Layout> outlinedLayouts()
{
    std::vector<Layout> out;
    for (const Layout& l : layouts)
        if (l.outlined)
            out.push_back(l);
    return out;
}

std::string nameOf(const testing::TestParamInfo<Layout>& info)
{
    // The file name without folder or extension labels the test: "assets/16/player.png" becomes
    // "player". Two layouts with the same stem would clash, as GoogleTest needs unique names.
    return std::filesystem::path(info.param.path).stem().string();
}

class PictureLayout : public testing::TestWithParam<Layout> {};
// A fixture of its own, so that the rim test runs only over the layouts marked as outlined.
class OutlinedPicture : public testing::TestWithParam<Layout> {};

TEST_P(PictureLayout, HasTheSizeAndDistinctNonEmptyCells)
{
    const Layout& l = GetParam();
    const sf::Image image = load(l.path);
    // Sizes are asserted before any pixel is read, since the loops below take their bounds from
    // the layout and not from the image.
    ASSERT_EQ(image.getSize().x, l.width);
    ASSERT_EQ(image.getSize().y, l.height);
    std::vector<std::vector<sf::Color>> cells;
    for (unsigned cy = 0; cy < l.height; cy += l.cellH)
        for (unsigned cx = 0; cx < l.width; cx += l.cellW) {
            std::vector<sf::Color> cell;
            int opaque = 0;
            for (unsigned y = cy; y < cy + l.cellH; ++y)
                for (unsigned x = cx; x < cx + l.cellW; ++x) {
                    cell.push_back(pixelAt(image, x, y));
                    // Any alpha above 0 counts, so a faint frame is not treated as empty.
                    opaque += pixelAt(image, x, y).a > 0;
                }
            EXPECT_GT(opaque, 0) << l.path << " cell at " << cx << "," << cy << " is empty";
            // Each frame is compared with all those before it, not just its neighbour. Three cells
            // make three comparisons; a single-cell picture makes none.
            for (const auto& earlier : cells)
                EXPECT_NE(earlier, cell) << l.path << ": two cells are the same frame";
            cells.push_back(cell);
        }
}

TEST_P(OutlinedPicture, HasADarkRim)
{
    const Layout& l = GetParam();
    const sf::Image image = load(l.path);
    // Every opaque pixel that touches the transparent outside (or a cell's edge) is ink.
    for (unsigned y = 0; y < l.height; ++y)
        for (unsigned x = 0; x < l.width; ++x) {
            const sf::Color c = pixelAt(image, x, y);
            if (c.a == 0)
                continue;
            bool edge = false;
            const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
            for (int k = 0; k < 4; ++k) {
                const int nx = static_cast<int>(x) + dx[k];
                const int ny = static_cast<int>(y) + dy[k];
                // Negative positions are ruled out before the casts to unsigned, which would turn
                // -1 into a huge number. The cell comparison treats frames as separate pictures:
                // at x 15 of 16-wide cells, the neighbour at 16 lies in cell 1, not cell 0.
                const bool sameCell = nx >= 0 && ny >= 0 && nx < static_cast<int>(l.width)
                    && ny < static_cast<int>(l.height) && static_cast<unsigned>(nx) / l.cellW == x / l.cellW
                    && static_cast<unsigned>(ny) / l.cellH == y / l.cellH;
                // The order matters: a neighbour outside the cell may also be outside the image,
                // and !sameCell keeps pixelAt from being called for it.
                edge = edge || !sameCell || pixelAt(image, static_cast<unsigned>(nx), static_cast<unsigned>(ny)).a == 0;
            }
            if (edge) {
                // On the 0 to 255 luminance scale, so dark tints pass as ink as well as pure
                // black.
                EXPECT_LT(luminance(c), 40.0) << l.path << " has a bright rim pixel at " << x << "," << y;
            }
        }
}

INSTANTIATE_TEST_SUITE_P(EveryPicture, PictureLayout, testing::ValuesIn(layouts), nameOf);
INSTANTIATE_TEST_SUITE_P(MovingThings, OutlinedPicture, testing::ValuesIn(outlinedLayouts()), nameOf);

TEST(Pictures, RegenerateByteForByteAsCommitted)
{
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    const std::filesystem::path temp
        = std::filesystem::temp_directory_path() / ("zephyrion-pictures-" + std::to_string(::getpid()));
    std::filesystem::remove_all(temp);
    // Drawn once and handed to both writers, so the contact sheet shows the same pictures as the
    // single files.
    const std::vector<Picture> pictures = drawPictures();
    ASSERT_TRUE(writePictures(temp.string(), pictures));
    ASSERT_TRUE(writeContactSheet(temp.string(), pictures));
    ASSERT_TRUE(writeIcons(temp.string()));
    // The contact sheet, the icons and the window icon are not in the layouts table, so they are
    // added by hand. An output written by the asset tools but not listed here is not compared.
    std::vector<std::string> paths = {"docs/contact-sheet.png"};
    for (const Layout& l : layouts)
        paths.push_back(l.path);
    for (unsigned size : icon::sizes())
        paths.push_back(icon::path(size));
    paths.push_back(icon::windowIconPath());
    for (const std::string& p : paths) {
        // Existence is checked first because two unreadable files would both read as empty strings
        // and compare equal.
        ASSERT_TRUE(std::filesystem::exists(temp / p)) << p << " was not written";
        EXPECT_TRUE(bytesOf(temp / p) == bytesOf(p)) << p << " differs from the committed file: run the assets target";
    }
    std::filesystem::remove_all(temp);
}

TEST(Pictures, BackgroundsTileVerticallyWithoutASeam)
{
    for (const char* path : {"assets/16/bg1.png", "assets/16/bg2.png"}) {
        const sf::Image image = load(path);
        const unsigned h = image.getSize().y;
        std::vector<double> steps;
        // The bound y + 1 < h stops at the last neighbouring pair, so 240 rows give 239 steps.
        for (unsigned y = 0; y + 1 < h; ++y)
            steps.push_back(rowDifference(image, y, y + 1));
        std::sort(steps.begin(), steps.end());
        // The wrap from the last row to the first must look like any ordinary step down the picture.
        const double typical = steps[steps.size() * 9 / 10];
        EXPECT_LE(rowDifference(image, h - 1, 0), typical) << path;
    }
}

TEST(Pictures, FarLayerIsOpaqueAndNearLayerMostlyClear)
{
    const sf::Image far = load("assets/16/bg1.png");
    const sf::Image near = load("assets/16/bg2.png");
    int clear = 0;
    for (unsigned y = 0; y < 240; ++y)
        for (unsigned x = 0; x < 256; ++x) {
            ASSERT_EQ(pixelAt(far, x, y).a, 255) << x << "," << y;
            // Only alpha exactly 0 counts as clear; the faintest wisp counts as drawn.
            clear += pixelAt(near, x, y).a == 0;
        }
    // 85 percent of 61440 pixels is 52224, and the count must exceed that.
    EXPECT_GT(clear, 256 * 240 * 85 / 100);
    EXPECT_LT(clear, 256 * 240) << "the near layer has nothing on it";
}

TEST(Pictures, TitleLeavesDarkRoomForItsTexts)
{
    const sf::Image title = load("assets/16/title.png");
    struct Box {
        unsigned x, y, w, h;
    };
    // Window positions and sizes of "Hi 100000", "Press Start" and the credit line, over 4.
    for (const Box& b : {Box{107, 13, 36, 6}, Box{104, 138, 47, 8}, Box{75, 200, 72, 8}}) {
        int bright = 0;
        for (unsigned y = b.y; y < b.y + b.h; ++y)
            for (unsigned x = b.x; x < b.x + b.w; ++x)
                bright += luminance(pixelAt(title, x, y)) > 60;
        // Up to one pixel in fifty may be bright, so a stray star is tolerated. Integer division
        // makes that 4 of 216 pixels in the first box, 7 of 376 in the second and 11 of 576 in the
        // third.
        EXPECT_LE(bright, static_cast<int>(b.w * b.h) / 50) << "text box at " << b.x << "," << b.y;
    }
}

TEST(Pictures, BossCoreGlowsOpenAndIsDarkerWhenCovered)
{
    const sf::Image boss = load("assets/16/bossaries.png");
    // Mean luminance of a disc of radius 6 inside one boss frame. The 16 x 16 scan area encloses
    // the disc completely, and cellX shifts it to the chosen frame: 0 for the first, 64 for the
    // second.
    auto coreLight = [&](unsigned cellX) {
        double sum = 0;
        int n = 0;
        for (int y = 40; y < 56; ++y)
            for (int x = 24; x < 40; ++x)
                if (std::hypot(x + 0.5 - 31.75, y + 0.5 - 48.0) < 6.0) {
                    sum += luminance(pixelAt(boss, cellX + static_cast<unsigned>(x), static_cast<unsigned>(y)));
                    ++n;
                }
        return sum / n;
    };
    EXPECT_GT(coreLight(0), 170.0);
    EXPECT_LT(coreLight(64), 140.0);
}

TEST(Pictures, PowerUpsAndExplosionsAreToldApartByColour)
{
    std::vector<sf::Color> colours;
    for (const char* path : {"assets/16/pulaser.png", "assets/16/putriple.png", "assets/16/pulife.png",
                             "assets/16/puxblast.png", "assets/16/puenergy.png"})
        colours.push_back(meanColor(load(path), 0, 0, 16, 16));
    // Hue of the mean colour, in degrees.
    auto hue = [](sf::Color c) {
        const double r = c.r;
        const double g = c.g;
        const double b = c.b;
        // atan2 yields -180 to 180 degrees; adding 360 and taking the remainder brings that into 0
        // to 360. Pure blue comes out as -120 and so becomes 240.
        return std::fmod(std::atan2(std::sqrt(3.0) * (g - b), 2 * r - g - b) * 180.0 / 3.14159265358979 + 360.0, 360.0);
    };
    for (std::size_t i = 0; i < colours.size(); ++i)
        for (std::size_t j = i + 1; j < colours.size(); ++j) {
            const double d = std::fabs(hue(colours[i]) - hue(colours[j]));
            // Hue is a circle, so the shorter way round counts: 350 and 10 lie 340 apart one way
            // but 20 the other, which is too close.
            EXPECT_GT(std::min(d, 360.0 - d), 30.0) << "power-ups " << i << " and " << j << " share a hue";
        }
    // Explosions are averaged over all three frames, and only the balance of blue against red is
    // tested.
    const sf::Color player = meanColor(load("assets/16/pboom.png"), 0, 0, 48, 16);
    const sf::Color enemy = meanColor(load("assets/16/eboom.png"), 0, 0, 48, 16);
    EXPECT_GT(player.b, player.r);
    EXPECT_GT(enemy.r, enemy.b);
}

} // namespace
