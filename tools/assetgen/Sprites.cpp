/*
 * Paints small sprites as images, each function returning a fresh one and depending on none of the
 * others. The usual path is a blank image, then pixels from text grids or from distances and
 * angles, and last an ink outline, so that it follows everything drawn. Animated sprites hold
 * their frames side by side as cells of equal width. Outlined sprites keep the border pixels of a
 * cell free for that outline; the gauge and the shield go without one.
 */
#include "assetgen/Sprites.h"

#include "assetgen/Palette.h"
#include "assetgen/PixelFont.h"
#include "assetgen/Raster.h"
#include "sfml/Sfml.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

namespace sprites {
namespace {

const sf::Color ink = paletteColor('k');

// Pixel grids keep one row of the picture a line: the formatter stays out.
// clang-format off
const Grid playerLeft = {
    "........",
    ".......w",
    "......3w",
    "......3C",
    "......2c",
    ".....12c",
    ".....2bB",
    "..r..23b",
    "..r.233b",
    ".3r23332",
    ".32332b2",
    ".2122221",
    "..1..11.",
};
// Two rows at most: the bottom row of the cell is the outline's.
const Grid flameLong = {
    ".....YY.",
    ".....oy.",
};
const Grid flameShort = {
    ".....yY.",
    "......o.",
};
// clang-format on

} // namespace

sf::Image player()
{
    sf::Image image = blankImage(32, 16);
    // The hull fills rows 0 to 12 of both cells and the flame rows 13 and 14; only the flame
    // differs between the two frames.
    for (int cell = 0; cell < 2; ++cell) {
        drawGrid(image, cell * 16, 0, mirrored(playerLeft));
        drawGrid(image, cell * 16, 13, mirrored(cell == 0 ? flameLong : flameShort));
    }
    outlineCells(image, ink, 16, 16);
    return image;
}

sf::Image lifeIcon()
{
    // The 5 x 6 drawing starts at 1, 1, which leaves one free pixel on every side for the outline.
    sf::Image image = blankImage(7, 8);
    // clang-format off
    drawGrid(image, 1, 1, {
        "..w..",
        ".3C3.",
        ".2c2.",
        "r2b2r",
        "32223",
        ".1.1.",
    });
    // clang-format on
    outlineCells(image, ink, 7, 8);
    return image;
}

// The three literals on a line join into one row of 15 pixels; a comma between them would split
// the row.
sf::Image energyGauge()
{
    // Three segments of 5 x 3, brighter as the bar grows; a dark notch ends each.
    sf::Image image = blankImage(15, 3);
    // clang-format off
    drawGrid(image, 0, 0, {
        "cccck" "CCCCk" "wwwwk",
        "BBBBk" "ccccK" "CCCCk",
        "bbbbk" "BBBBk" "cccck",
    });
    // clang-format on
    return image;
}

sf::Image simpleShot()
{
    sf::Image image = blankImage(32, 32);
    // clang-format off
    drawGrid(image, 14, 14, {
        ".YY.",
        "YwwY",
        "ywwy",
        "yYYy",
        "oyyo",
        ".yy.",
        ".oo.",
        ".oo.",
        ".rr.",
        ".rr.",
    });
    // clang-format on
    outlineCells(image, ink, 32, 32);
    return image;
}

sf::Image laserShot()
{
    sf::Image image = blankImage(32, 32);
    Grid beam = {"..cc..", ".cCCc."};
    // Row equals the pixel's y in the image, since the beam is drawn from y 1 and two rows precede
    // the loop. Rows 3, 11, 19 and 27 get the brighter variant; with the two closing rows the beam
    // ends at y 30.
    for (int row = 3; row < 29; ++row)
        beam.push_back(row % 8 == 3 ? "BCwwCB" : "BcwwcB");
    beam.push_back(".cCCc.");
    beam.push_back("..cc..");
    drawGrid(image, 13, 1, beam);
    outlineCells(image, ink, 32, 32);
    return image;
}

// The grid holds the left bolt and the left half of the middle one; mirroring completes the middle
// bolt and adds the right one.
sf::Image tripleShot()
{
    sf::Image image = blankImage(32, 32);
    // clang-format off
    const Grid left = {
        "..............ll",
        ".............lww",
        ".............lww",
        ".............GlY",
        "..............GG",
        "...ll.........gG",
        "..lwwl........g.",
        "..lwwlG.........",
        "...llGlG........",
        "....GGGg........",
        "......gg........",
        ".......g........",
    };
    // clang-format on
    drawGrid(image, 0, 5, mirrored(left));
    outlineCells(image, ink, 32, 32);
    return image;
}

sf::Image energyShield()
{
    sf::Image image = blankImage(64, 32);
    for (int cell = 0; cell < 2; ++cell) {
        const double spin = cell * pi / 3.0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                // Measured from pixel centres: columns 15 and 16 lie at -0.5 and 0.5, which keeps
                // the disc symmetric.
                const double dx = x + 0.5 - 16.0;
                const double dy = y + 0.5 - 16.0;
                const double d = std::sqrt(dx * dx + dy * dy);
                if (d > 15.2)
                    continue;
                const double angle = std::atan2(dy, dx);
                // Faint inside, a firm rim, and two glints that move between the cells.
                double alpha = 22 + 90 * std::pow(d / 15.2, 4.0);
                char key = 'c';
                if (d > 13.6) {
                    alpha = 190;
                    key = 'C';
                }
                // Doubling the angle gives two peaks half a turn apart, at spin - 45 and spin +
                // 135 degrees. Spin is 0 in the first cell and 60 degrees in the second.
                const double glint = std::cos(2.0 * (angle - spin + pi / 4));
                if (d > 12.6 && d <= 14.6 && glint > 0.9) {
                    alpha = 235;
                    key = 'w';
                } else if (d > 11.4 && d <= 13.6 && glint > 0.8) {
                    alpha = std::max(alpha, 120.0);
                    key = 'C';
                }
                if (d <= 13.6 && d > 12.2 && ((x + y + cell) % 3 == 0))
                    alpha += 40;
                // The clamp is needed: a white glint pixel at 235 that also gets the extra 40
                // reaches 275, too much for eight bits.
                setPixelAt(image, static_cast<unsigned>(cell * 32 + x), static_cast<unsigned>(y),
                           paletteColor(key, static_cast<std::uint8_t>(std::min(255.0, alpha))));
            }
    }
    return image;
}

sf::Image powerUp(PowerUp kind)
{
    struct Look {
        std::string ramp;
        char rim;
        Grid icon;
    };
    const Grid heart = {".#.#.", "#####", "#####", ".###.", "..#.."};
    auto letter = [](char c) { return pixelfont::glyph(static_cast<char32_t>(c)).rows; };
    Look look;
    // A new kind needs its own case, since the drawing below reads look.ramp[0] and look.icon[0]
    // and both must be filled.
    switch (kind) {
    case PowerUp::Laser: look = {"ubBcC", 'C', letter('L')}; break;
    case PowerUp::Triple: look = {"gGGll", 'l', letter('T')}; break;
    case PowerUp::Life: look = {"Rrrii", 'i', heart}; break;
    case PowerUp::Blast: look = {"moyyY", 'Y', letter('X')}; break;
    case PowerUp::Energy: look = {"pPPvv", 'v', letter('E')}; break;
    }

    sf::Image image = blankImage(48, 16);
    for (int cell = 0; cell < 3; ++cell) {
        const int ox = cell * 16;
        paintBall(image, 8.0, 8.0, 6.6, look.ramp, ox, 0);
        // A bright arc runs round the rim, a third of a turn per cell.
        const double target = -2.4 + cell * 2.0 * pi / 3.0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const double dx = x + 0.5 - 8.0;
                const double dy = y + 0.5 - 8.0;
                const double d = std::sqrt(dx * dx + dy * dy);
                double diff = std::atan2(dy, dx) - target;
                // Wraps the difference into -pi to pi, so the arc can cross the left side where
                // atan2 jumps. In cell 0, an angle of 3.1 against -2.4 gives 5.5, which becomes
                // about -0.78 and counts as near.
                diff = std::atan2(std::sin(diff), std::cos(diff));
                if (d > 5.2 && d <= 6.6 && std::fabs(diff) < 0.55)
                    putKey(image, ox + x, y, 'w');
                else if (d > 5.4 && d <= 6.6 && std::fabs(diff) < 1.0)
                    putKey(image, ox + x, y, look.rim);
            }
        const int iconW = static_cast<int>(look.icon[0].size());
        const int iconH = static_cast<int>(look.icon.size());
        // Rounding up puts an odd-sized icon half a pixel left and up of centre: the 5 x 5 heart
        // covers 5 to 9 both ways.
        const int ix = ox + 8 - (iconW + 1) / 2;
        const int iy = 8 - (iconH + 1) / 2;
        // A dark rim round the icon keeps it legible on the bright orb.
        for (int r = 0; r < iconH; ++r)
            for (int c = 0; c < iconW; ++c)
                if (look.icon[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == '#')
                    for (const auto& o : {std::pair<int, int>{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}})
                        putKey(image, ix + c + o.first, iy + r + o.second, look.ramp[0]);
        // White goes on in a second pass, because the dark rim of one icon pixel falls on its
        // neighbours and would blot out those already white.
        for (int r = 0; r < iconH; ++r)
            for (int c = 0; c < iconW; ++c)
                if (look.icon[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == '#')
                    putKey(image, ix + c, iy + r, 'w');
    }
    outlineCells(image, ink, 16, 16);
    return image;
}

} // namespace sprites
