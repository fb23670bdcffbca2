/*
 * Paints the enemy, boss bullet and explosion sheets as rows of 16 by 16 pixel cells, with one
 * pose or animation frame to a cell. A sheet function makes a blank image and builds up its cells
 * from distance tests, balls or character grids whose letters are palette keys. Later paint covers
 * earlier paint, so the order of the calls shapes the picture. The ink outline goes on last, round
 * the finished shapes; the explosions do without it.
 */
#include "assetgen/Sprites.h"

#include "assetgen/Palette.h"
#include "assetgen/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace sprites {
namespace {

// Set during static initialisation, so paletteColor has to work before main starts.
const sf::Color ink = paletteColor('k');

// Projects the point onto the line from a to b, then measures to the nearest point of the segment.
// `along` receives that point's position, 0 at a and 1 at b. The ends must differ, because the
// squared length is the divisor.
double segmentDistance(double px, double py, double ax, double ay, double bx, double by, double* along = nullptr)
{
    const double vx = bx - ax;
    const double vy = by - ay;
    double t = ((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy);
    // Points past an end measure to that end, which gives the barrels round caps; without the
    // clamp the segment would act as an endless line.
    t = std::max(0.0, std::min(1.0, t));
    if (along)
        *along = t;
    return std::hypot(px - (ax + t * vx), py - (ay + t * vy));
}

// An octagonal mounting plate, lit from the top left.
void paintPlate(sf::Image& image, int ox, double cx, double cy, double halfW, double halfH, double cut)
{
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Pixels are tested at their centres, hence the half. The limit on |dx| + |dy| takes
            // off the corners: with 6.5, 4.5 and 8.5 the top row at dy = -4.5 keeps |dx| up to 4,
            // which is eight pixels instead of fourteen.
            const double dx = x + 0.5 - cx;
            const double dy = y + 0.5 - cy;
            const bool in = std::fabs(dx) <= halfW && std::fabs(dy) <= halfH && std::fabs(dx) + std::fabs(dy) <= cut;
            if (!in)
                continue;
            // Shrinking all three limits by one leaves a thin rim between the two octagons.
            const bool inner
                = std::fabs(dx) <= halfW - 1 && std::fabs(dy) <= halfH - 1 && std::fabs(dx) + std::fabs(dy) <= cut - 1;
            char key = '1';
            if (!inner)
                key = (dy < 0 || (dx < 0 && dy < 1)) ? '2' : 'K';
            putKey(image, ox + x, y, key);
        }
}

// Fills the pixels within `radius` of the centre line. The key is chosen by side, then rim, then
// muzzle, and a later match replaces an earlier one.
void paintBarrel(sf::Image& image, int ox, double ax, double ay, double bx, double by, double radius)
{
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            double t = 0;
            const double d = segmentDistance(x + 0.5, y + 0.5, ax, ay, bx, by, &t);
            if (d > radius)
                continue;
            // Light side of the tube faces up-left.
            const double side = (x + 0.5 - ax) * (by - ay) - (y + 0.5 - ay) * (bx - ax);
            // The sign of the cross product tells the two sides of the axis apart. For a barrel
            // pointing straight down, side is a positive multiple of the offset to the right, so
            // the left half gets 'w' and the right half '3'.
            char key = side > 0 ? '3' : 'w';
            if (d > radius - 0.6)
                key = '2';
            // Tested last so that the muzzle is dark across its full width. A barrel from y = 7 to
            // y = 15 turns dark in rows 14 and 15, where t is 0.94 and 1.
            if (t > 0.86)
                key = 'k';
            putKey(image, ox + x, y, key);
        }
}

// A growing, cooling burst. The ramp runs from hottest to coolest.
sf::Image explosion(const std::string& ramp, std::uint64_t seed)
{
    sf::Image image = blankImage(48, 16);
    Rng rng(seed);
    const double radius[3] = {3.6, 5.8, 7.2};
    const double heat[3] = {0.0, 0.25, 0.6};
    for (int cell = 0; cell < 3; ++cell) {
        const int ox = cell * 16;
        // The cells share one generator, so an extra draw here or in the spark loop changes the
        // sparks and lumps that follow.
        const double lumps = rng.range(0, 2 * pi);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const double dx = x + 0.5 - 8;
                const double dy = y + 0.5 - 8;
                const double a = std::atan2(dy, dx);
                // Distance as a share of a five-lobed edge that swings between 0.7 and 1.0 of the
                // cell's radius; 1 is the edge itself.
                const double r = std::hypot(dx, dy) / (radius[cell] * (0.85 + 0.15 * std::sin(5 * a + lumps)));
                if (r > 1.0)
                    continue;
                // Late frames burn out from the middle and leave a ragged ring.
                if (cell == 2 && r < 0.45 + 0.12 * std::sin(3 * a + lumps))
                    continue;
                // Starts at the cell's heat in the middle and reaches 1, the coolest key, at the
                // edge. In the second cell r = 0.5 gives 0.25 + 0.75 * 0.25 = 0.44.
                double t = heat[cell] + (1 - heat[cell]) * r * r;
                // The limit falls from 1.1 at r = 0.5 to 0.6 at the edge, so the dither thins the
                // last ring outwards.
                if (cell == 2 && bayer(x, y) > 1.6 - r)
                    continue;
                putKey(image, ox + x, y, rampKey(ramp, t, x, y));
            }
        // Sparks thrown out.
        for (int s = 0; s < 4 + 2 * cell; ++s) {
            // The cells get 4, 6 and 8 sparks, thrown at least 0.3 pixels beyond the burst's
            // radius. Their keys come from ramp[1] and ramp[2], so a ramp needs three letters or
            // more.
            const double a = rng.range(0, 2 * pi);
            const double d = radius[cell] + rng.range(0.3, 1.6);
            putKey(image, ox + static_cast<int>(std::floor(8 + d * std::cos(a))),
                   static_cast<int>(std::floor(8 + d * std::sin(a))), ramp[cell == 2 ? 2 : 1]);
        }
    }
    return image;
}

} // namespace

sf::Image cannon()
{
    sf::Image image = blankImage(48, 16);
    // Aim directions down, down-right and down-left, close to unit length so that the three
    // barrels look equally long. The second one ends at (12.96, 13.24).
    const double aimX[3] = {0.0, 0.62, -0.62};
    const double aimY[3] = {1.0, 0.78, 0.78};
    for (int cell = 0; cell < 3; ++cell) {
        const int ox = cell * 16;
        paintPlate(image, ox, 8.0, 6.0, 6.5, 4.5, 8.5);
        for (const auto& rivet : {std::pair<int, int>{3, 4}, {12, 4}, {3, 7}, {12, 7}})
            putKey(image, ox + rivet.first, rivet.second, '3');
        paintBarrel(image, ox, 8.0, 7.0, 8.0 + aimX[cell] * 8.0, 7.0 + aimY[cell] * 8.0, 1.45);
        // Painted after the barrel to cover its root at (8, 7).
        paintBall(image, 8.0, 6.0, 3.6, "pPPv", ox, 0);
        putKey(image, ox + 7, 6, 'r');
        putKey(image, ox + 8, 6, 'o');
    }
    outlineCells(image, ink, 16, 16);
    return image;
}

sf::Image doubleCannon()
{
    sf::Image image = blankImage(32, 16);
    // Pixel grids keep one row of the picture a line: the formatter stays out.
    // clang-format off
    const Grid body = {
        "........",
        "........",
        "...12222",
        "..123333",
        ".123pppp",
        ".123pRRR",
        ".12pR###",
        ".12pR###",
        ".123pRRR",
        ".1222ppp",
        "..K11111",
        "...32...",
        "...32...",
        "...32...",
        "...K1...",
    };
    // clang-format on
    for (int cell = 0; cell < 2; ++cell) {
        // The half grid becomes 16 columns before the slit is filled, because the lit pattern is
        // not symmetric. The '#' marks then lie in columns 5 to 10 and read lit[0] to lit[5],
        // "ryoRRR" in the first frame. A mark left of column 5 would index outside the string.
        Grid g = mirrored(body);
        // The sensor slit sweeps and the muzzles glow between shots.
        const std::string lit = cell == 0 ? "ryoRRRRR" : "RRRRRoyr";
        for (std::string& row : g)
            for (std::size_t i = 0; i < row.size(); ++i)
                if (row[i] == '#')
                    row[i] = lit[i - 5];
        if (cell == 1) {
            // Replaces an already mirrored row, so it is written out at its full 16 columns.
            g[14] = "...oy......yo...";
        }
        drawGrid(image, cell * 16, 0, g);
    }
    outlineCells(image, ink, 16, 16);
    return image;
}

sf::Image assault()
{
    sf::Image image = blankImage(32, 16);
    // clang-format off
    const Grid body = {
        "........",
        "........",
        "........",
        ".....KRK",
        ".R..RrR1",
        ".rR.Rrrr",
        ".rrRrrrr",
        ".r.rrrrM",
        ".r..RrMy",
        ".R...RrY",
        "......Rr",
        ".......R",
    };
    const Grid flames[2] = {
        {"......oy", "......yY"},
        {"........", "......oy"},
    };
    // clang-format on
    for (int cell = 0; cell < 2; ++cell) {
        drawGrid(image, cell * 16, 0, mirrored(body));
        // The flames land in rows 1 and 2, which the body leaves empty above its hull.
        drawGrid(image, cell * 16, 1, mirrored(flames[cell]));
    }
    outlineCells(image, ink, 16, 16);
    return image;
}

sf::Image bomber()
{
    sf::Image image = blankImage(32, 16);
    // clang-format off
    const Grid body = {
        "........",
        "........",
        "........",
        "....KgK.",
        "..1.gGGg",
        ".1g1gGlG",
        ".gGgGGGG",
        ".gGGgGlG",
        ".1gggmgg",
        "..1g1m##",
        "...1gmgg",
        "....1ggg",
        ".....1gg",
        "......11",
    };
    const Grid flames[2] = {
        {".....o..", ".....y.."},
        {"........", ".....o.."},
    };
    // clang-format on
    for (int cell = 0; cell < 2; ++cell) {
        // '#' is a placeholder for the blinking pixels and must become a palette key before the
        // grid is drawn.
        Grid g = mirrored(body);
        for (std::string& row : g)
            for (char& c : row)
                if (c == '#')
                    c = cell == 0 ? 'y' : 'R';
        drawGrid(image, cell * 16, 0, g);
        drawGrid(image, cell * 16, 1, mirrored(flames[cell]));
    }
    outlineCells(image, ink, 16, 16);
    return image;
}

sf::Image eye()
{
    sf::Image image = blankImage(32, 16);
    for (int cell = 0; cell < 2; ++cell) {
        const int ox = cell * 16;
        // Fleshy spikes round the ball.
        for (int k = 0; k < 8; ++k) {
            const double a = k * pi / 4 + pi / 8;
            for (double r = 5.5; r <= 7.3; r += 0.25)
                putKey(image, ox + static_cast<int>(std::floor(8 + r * std::cos(a))),
                       static_cast<int>(std::floor(8 + r * std::sin(a))), r > 6.6 ? 'M' : 'P');
        }
        // The flesh ball covers the spike roots, which start at 5.5, and the smaller white ball
        // leaves a ring of flesh 1.4 pixels wide.
        paintBall(image, 8.0, 8.0, 6.0, "pPMi", ox, 0);
        paintBall(image, 8.0, 8.0, 4.6, "23ww", ox, 0);
        if (cell == 0) {
            paintBall(image, 8.0, 8.5, 2.6, "Rrro", ox, 0);
            putKey(image, ox + 7, 8, 'k');
            putKey(image, ox + 8, 8, 'k');
            putKey(image, ox + 7, 9, 'k');
            putKey(image, ox + 8, 9, 'k');
            putKey(image, ox + 6, 7, 'w');
        } else {
            // Lid shut: a seam across the middle.
            for (int y = 3; y < 13; ++y)
                for (int x = 3; x < 13; ++x) {
                    // The lid uses the white ball's radius, 4.6, so it covers the eyeball and
                    // leaves the flesh ring showing. Columns and rows 3 to 12 are enough, as the
                    // next centres lie 5.5 away.
                    const double dx = x + 0.5 - 8;
                    const double dy = y + 0.5 - 8;
                    if (dx * dx + dy * dy <= 4.6 * 4.6)
                        putKey(image, ox + x, y, y == 8 ? 'p' : (y < 8 ? 'M' : 'P'));
                }
            putKey(image, ox + 5, 6, 'i');
        }
    }
    outlineCells(image, ink, 16, 16);
    return image;
}

sf::Image bossBullet()
{
    sf::Image image = blankImage(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const double dx = x + 0.5 - 8;
            const double dy = y + 0.5 - 8;
            const double r = std::hypot(dx, dy);
            if (r > 6.8)
                continue;
            // Three arms curling one way: the spin reads from any frame.
            const double phase = std::atan2(dy, dx) * 3.0 / (2 * pi) + r * 0.16;
            // The fraction within one arm's period; floor also brings negative phases into 0 to 1,
            // so -0.25 becomes 0.75. Where atan2 jumps from pi to -pi the phase moves by three
            // whole periods, so no seam shows.
            const double f = phase - std::floor(phase);
            if (r < 2.4)
                putKey(image, x, y, r < 1.3 ? 'w' : 'i');
            else if (f < 0.42)
                putKey(image, x, y, f < 0.14 ? 'i' : (r > 5.2 ? 'P' : 'M'));
        }
    putKey(image, 9, 3, 'w');
    outlineCells(image, ink, 16, 16);
    return image;
}

sf::Image playerExplosion()
{
    return explosion("wCcBbu", 0x9B0D1u);
}

sf::Image enemyExplosion()
{
    return explosion("wYyorR", 0xE6B0u);
}

} // namespace sprites
