/*
 * Turns text grids, palette keys and noise into image pixels. Keys become colours through
 * paletteColor, and paintBall shades a sphere by passing a light level to rampKey and the chosen
 * key to putKey. Apart from the counter in Rng nothing is kept between calls, so equal arguments
 * give equal pixels. drawGrid, putKey and blendPixel clip to the image, while drawScaled and
 * outlineCell rely on the caller to stay inside it. Outlines come after the shapes, because they
 * are found from the alpha already painted.
 */
#include "assetgen/Raster.h"

#include "assetgen/Palette.h"
#include "sfml/Sfml.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace {

// Hashes a lattice point to a repeatable value from 0 to 1, both included. The unsigned casts let
// the products wrap, negative coordinates included.
double lattice(int ix, int iy, std::uint32_t seed)
{
    std::uint32_t h = static_cast<std::uint32_t>(ix) * 0x8DA6B343u ^ static_cast<std::uint32_t>(iy) * 0xD8163841u
        ^ seed * 0xCB1AB31Fu;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return (h & 0xFFFFFF) / static_cast<double>(0xFFFFFF);
}

int wrap(int v, int n)
{
    // The remainder takes the sign of v, so negative ones move up by n: wrap(-1, 6) gives 5.
    const int m = v % n;
    return m < 0 ? m + n : m;
}

} // namespace

std::uint64_t Rng::next()
{
    // The state advances by a fixed step and the mixing works on a copy, so one extra draw shifts
    // the values that follow it.
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Rng::below(int n)
{
    return static_cast<int>(next() % static_cast<std::uint64_t>(n));
}

double Rng::unit()
{
    // The top 53 bits fit a double exactly and the factor is 2 to the power -53, so the result
    // stays below 1.
    return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}

double Rng::range(double lo, double hi)
{
    return lo + (hi - lo) * unit();
}

// The half's last column appears twice in the middle: "ab" becomes "abba", so the width is even.
Grid mirrored(const Grid& leftHalf)
{
    Grid out;
    for (const std::string& row : leftHalf)
        out.push_back(row + std::string(row.rbegin(), row.rend()));
    return out;
}

Grid flippedLeftRight(const Grid& grid)
{
    Grid out;
    for (const std::string& row : grid)
        out.emplace_back(row.rbegin(), row.rend());
    return out;
}

Grid flippedUpDown(const Grid& grid)
{
    return Grid(grid.rbegin(), grid.rend());
}

void drawGrid(sf::Image& image, int x, int y, const Grid& grid)
{
    for (std::size_t r = 0; r < grid.size(); ++r) {
        // Rows are checked as they are reached, so those above a ragged row are already painted
        // when this throws.
        if (grid[r].size() != grid[0].size())
            throw std::invalid_argument("ragged grid row: " + grid[r]);
        for (std::size_t c = 0; c < grid[r].size(); ++c) {
            const sf::Color color = paletteColor(grid[r][c]);
            if (color.a == 0)
                continue;
            const int px = x + static_cast<int>(c);
            const int py = y + static_cast<int>(r);
            if (px >= 0 && py >= 0 && px < static_cast<int>(image.getSize().x)
                && py < static_cast<int>(image.getSize().y))
                setPixelAt(image, static_cast<unsigned>(px), static_cast<unsigned>(py), color);
        }
    }
}

void drawScaled(sf::Image& image, int x, int y, const sf::Image& src, const sf::IntRect& part, int factor)
{
    for (int sy = 0; sy < height(part); ++sy)
        for (int sx = 0; sx < width(part); ++sx) {
            const sf::Color c
                = pixelAt(src, static_cast<unsigned>(left(part) + sx), static_cast<unsigned>(top(part) + sy));
            if (c.a == 0)
                continue;
            // k walks the block row by row: with factor 3, k = 5 is column 2, row 1.
            for (int k = 0; k < factor * factor; ++k)
                setPixelAt(image, static_cast<unsigned>(x + factor * sx + k % factor),
                           static_cast<unsigned>(y + factor * sy + k / factor), c);
        }
}

void outlineCell(sf::Image& image, const sf::IntRect& cell, sf::Color ink)
{
    // Neighbours beyond the cell count as empty, so adjoining sprites don't rim each other. Ink
    // isn't solid either, so a second pass doesn't thicken the rim.
    auto solid = [&](int x, int y) {
        if (x < left(cell) || y < top(cell) || x >= left(cell) + width(cell) || y >= top(cell) + height(cell))
            return false;
        const sf::Color c = pixelAt(image, static_cast<unsigned>(x), static_cast<unsigned>(y));
        return c.a >= 128 && c != ink;
    };
    std::vector<sf::Vector2i> rim;
    for (int y = top(cell); y < top(cell) + height(cell); ++y)
        for (int x = left(cell); x < left(cell) + width(cell); ++x) {
            if (pixelAt(image, static_cast<unsigned>(x), static_cast<unsigned>(y)).a != 0)
                continue;
            if (solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1))
                rim.emplace_back(x, y);
        }
    for (const sf::Vector2i& p : rim)
        setPixelAt(image, static_cast<unsigned>(p.x), static_cast<unsigned>(p.y), ink);
}

sf::Color mix(sf::Color a, sf::Color b, double t)
{
    auto lerp = [t](std::uint8_t u, std::uint8_t v) { return static_cast<std::uint8_t>(std::lround(u + (v - u) * t)); };
    return sf::Color(lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a));
}

void blendPixel(sf::Image& image, int x, int y, sf::Color src)
{
    const int w = static_cast<int>(image.getSize().x);
    const int h = static_cast<int>(image.getSize().y);
    // Leaving on a source alpha of 0 also keeps oa above zero for the division below.
    if (x < 0 || y < 0 || x >= w || y >= h || src.a == 0)
        return;
    const sf::Color dst = pixelAt(image, static_cast<unsigned>(x), static_cast<unsigned>(y));
    const double sa = src.a / 255.0;
    const double da = dst.a / 255.0;
    const double oa = sa + da * (1.0 - sa);
    // Each colour is weighted by its alpha, then divided by the combined alpha: 200 at alpha 128
    // over an opaque 100 gives 150.
    auto channel = [&](std::uint8_t s, std::uint8_t d) {
        return static_cast<std::uint8_t>(std::lround((s * sa + d * da * (1.0 - sa)) / oa));
    };
    setPixelAt(image, static_cast<unsigned>(x), static_cast<unsigned>(y),
               sf::Color(channel(src.r, dst.r), channel(src.g, dst.g), channel(src.b, dst.b),
                         static_cast<std::uint8_t>(std::lround(oa * 255.0))));
}

double bayer(int x, int y)
{
    static const int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // The half step puts thresholds between 1/32 and 31/32, so a fraction of 0 passes none and 1
    // passes all.
    return (m[y & 3][x & 3] + 0.5) / 16.0;
}

double periodicNoise(double x, double y, int periodX, int periodY, int cellSize, std::uint32_t seed)
{
    // The lattice repeats with the picture, so the noise does too.
    const int cellsX = std::max(1, periodX / cellSize);
    // A whole number of cells must fill the period, so the cell size is approximate: period 64
    // with cells of 10 gives 6 cells of about 10.7 pixels.
    const int cellsY = std::max(1, periodY / cellSize);
    const double fx = x * cellsX / periodX;
    const double fy = y * cellsY / periodY;
    const int x0 = static_cast<int>(std::floor(fx));
    const int y0 = static_cast<int>(std::floor(fy));
    double tx = fx - x0;
    double ty = fy - y0;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const double a = lattice(wrap(x0, cellsX), wrap(y0, cellsY), seed);
    // Far corners wrap too: with 6 columns, x0 + 1 = 6 reads column 0, which joins the right edge
    // to the left.
    const double b = lattice(wrap(x0 + 1, cellsX), wrap(y0, cellsY), seed);
    const double c = lattice(wrap(x0, cellsX), wrap(y0 + 1, cellsY), seed);
    const double d = lattice(wrap(x0 + 1, cellsX), wrap(y0 + 1, cellsY), seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

double periodicFractal(double x, double y, int periodX, int periodY, int cellSize, int octaves, std::uint32_t seed)
{
    double sum = 0;
    double weight = 1;
    double total = 0;
    // A cell size of 8 allows 8, 4 and 2, however many octaves are asked for. At least one must
    // run, or total stays 0.
    for (int o = 0; o < octaves && cellSize >= 2; ++o) {
        sum += weight * periodicNoise(x, y, periodX, periodY, cellSize, seed + 977u * static_cast<unsigned>(o));
        total += weight;
        weight *= 0.5;
        cellSize /= 2;
    }
    return sum / total;
}

sf::Image blankImage(unsigned width, unsigned height, sf::Color fill)
{
    sf::Image image;
    makeImage(image, sf::Vector2u(width, height), fill);
    return image;
}

void outlineCells(sf::Image& image, sf::Color ink, int cellW, int cellH)
{
    for (unsigned y = 0; y < image.getSize().y; y += static_cast<unsigned>(cellH))
        for (unsigned x = 0; x < image.getSize().x; x += static_cast<unsigned>(cellW))
            outlineCell(image,
                        sf::IntRect(sf::Vector2i(static_cast<int>(x), static_cast<int>(y)), sf::Vector2i(cellW, cellH)),
                        ink);
}

char rampKey(const std::string& ramp, double level, int x, int y, double steepness)
{
    // The cap keeps base below the last key of a longer ramp. With five keys and level 0.6, scaled
    // is 2.4 and frac 0.28; 4 of the 16 thresholds lie below that, so a quarter of the pixels take
    // key 3 and the others key 2.
    const double scaled = std::max(0.0, std::min(0.999, level)) * static_cast<double>(ramp.size() - 1);
    const int base = static_cast<int>(scaled);
    // Steepened so that most pixels take a flat colour and only the seams between
    // two colours are dithered.
    const double frac = std::max(0.0, std::min(1.0, (scaled - base - 0.5) * steepness + 0.5));
    const int index = std::min(static_cast<int>(ramp.size()) - 1, base + (frac > bayer(x, y) ? 1 : 0));
    return ramp[static_cast<std::size_t>(index)];
}

void putKey(sf::Image& image, int x, int y, char key)
{
    if (x >= 0 && y >= 0 && x < static_cast<int>(image.getSize().x) && y < static_cast<int>(image.getSize().y))
        setPixelAt(image, static_cast<unsigned>(x), static_cast<unsigned>(y), paletteColor(key));
}

void paintBall(sf::Image& image, double cx, double cy, double r, const std::string& ramp, int ox, int oy)
{
    // The casts truncate, so the box is a pixel wider on each side and the d2 test decides what is
    // inside.
    for (int y = static_cast<int>(cy - r) - 1; y <= static_cast<int>(cy + r) + 1; ++y)
        for (int x = static_cast<int>(cx - r) - 1; x <= static_cast<int>(cx + r) + 1; ++x) {
            const double dx = (x + 0.5 - cx) / r;
            const double dy = (y + 0.5 - cy) / r;
            const double d2 = dx * dx + dy * dy;
            if (d2 > 1.0)
                continue;
            const double dz = std::sqrt(1.0 - d2);
            // dx, dy and dz form the surface normal. At the centre light is 0.70 and the level
            // 0.745; parts turned away stay at 0.15.
            const double light = std::max(0.0, -0.45 * dx - 0.55 * dy + 0.70 * dz);
            // Dithering uses the unshifted x and y, so the pattern moves with the ball.
            putKey(image, ox + x, oy + y, rampKey(ramp, 0.15 + 0.85 * light, x, y));
        }
}
