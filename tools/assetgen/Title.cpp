/*
 * Paints the 256 by 240 title picture from back to front: nebula and sky, stars, planet, logo, and
 * the player's ship at twice its size. Two per-pixel masks steer the painting. The calm mask dims
 * the sky and keeps stars away from the text areas, while the logo mask is worked out once from
 * polygon letters and then read by both the rim and shadow pass and the face pass. Both masks are
 * stored row by row, at y * width + x.
 */
#include "assetgen/Backdrops.h"

#include "assetgen/Palette.h"
#include "assetgen/Raster.h"
#include "assetgen/Sprites.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace backdrops {
namespace {

constexpr int width = 256;
constexpr int height = 240;

using Ring = std::vector<std::pair<double, double>>;
using Shape = std::vector<Ring>;   // rings filled even-odd: an outline and its holes
using Letter = std::vector<Shape>; // shapes unite

// Counts the edges crossed by a ray going right from the point; an odd count means inside. All
// rings flip the same flag, so an inner ring cuts a hole. In the bowl shape of the logo, the point
// (3, 3) crosses edges at x = 7 and x = 5 and ends up outside.
bool insideShape(const Shape& shape, double x, double y)
{
    bool inside = false;
    for (const Ring& ring : shape)
        for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
            const auto& a = ring[i];
            const auto& b = ring[j];
            // One end counts as above only when strictly greater than y, so a corner shared by two
            // edges is not counted twice. Level edges fail this test, which keeps the division
            // below from getting a zero divisor.
            if ((a.second > y) != (b.second > y)
                && x < (b.first - a.first) * (y - a.second) / (b.second - a.second) + a.first)
                inside = !inside;
        }
    return inside;
}

Shape box(double x0, double y0, double x1, double y1)
{
    return {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}};
}

// Letters of the logo on a 7 x 9 cell box with strokes two cells thick.
struct LogoLetter {
    // In cells, without the gap; logoMask adds one empty cell between letters.
    double width;
    Letter shapes;
};

std::vector<LogoLetter> logoLetters()
{
    const Shape stem = box(0, 0, 2, 9);
    // The second ring is the hole. The stem is a separate shape because shapes unite, while
    // overlapping rings of one shape would cancel out.
    const Shape bowl = {{{0, 0}, {6, 0}, {7, 1}, {7, 4.5}, {6, 5.5}, {0, 5.5}}, {{2, 2}, {5, 2}, {5, 3.5}, {2, 3.5}}};
    return {
        {7, {box(0, 0, 7, 2), box(0, 7, 7, 9), {{{4.6, 2}, {7, 2}, {2.4, 7}, {0, 7}}}}}, // Z
        {7, {stem, box(0, 0, 7, 2), box(0, 3.5, 5.5, 5.5), box(0, 7, 7, 9)}},            // E
        {7, {stem, bowl}},                                                               // P
        {7, {stem, box(5, 0, 7, 9), box(0, 3.5, 7, 5.5)}},                               // H
        {7,
         {{{{0, 0}, {2.2, 0}, {4.5, 4.2}, {3.5, 6}, {2.5, 4.6}}},
          {{{4.8, 0}, {7, 0}, {4.5, 4.6}, {2.5, 4.6}}},
          box(2.5, 4.2, 4.5, 9)}},                                       // Y
        {7, {stem, bowl, {{{2.4, 5.5}, {4.8, 5.5}, {7, 9}, {4.6, 9}}}}}, // R
        {2, {stem}},                                                     // I
        {7,
         {{{{1.5, 0}, {5.5, 0}, {7, 1.5}, {7, 7.5}, {5.5, 9}, {1.5, 9}, {0, 7.5}, {0, 1.5}},
           {{2, 2}, {5, 2}, {5, 7}, {2, 7}}}}},                               // O
        {7, {stem, box(5, 0, 7, 9), {{{0, 0}, {2.3, 0}, {7, 9}, {4.7, 9}}}}}, // N
    };
}

// 1 inside the quiet boxes where the title screen's texts go, fading to 0 around them.
std::vector<double> calmMask()
{
    struct Box {
        double x0, y0, x1, y1;
    };
    // Texture pixels: the window positions of the texts divided by four.
    const Box boxes[] = {{104, 10, 147, 21}, {100, 134, 153, 149}, {71, 197, 150, 211}};
    std::vector<double> mask(static_cast<std::size_t>(width * height), 0.0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            double calm = 0;
            for (const Box& b : boxes) {
                // Distance to the box along each axis, 0 between its sides. The pixel (158, 15) is
                // 11 to the right of the first box and level with it, so its calm is 1 - 11 / 22 =
                // 0.5.
                const double dx = std::max({b.x0 - x, 0.0, x - b.x1});
                const double dy = std::max({b.y0 - y, 0.0, y - b.y1});
                const double d = std::hypot(dx, dy);
                // The nearest box decides; adding the values up could pass 1 and turn the later 1
                // - quiet factor negative.
                calm = std::max(calm, 1.0 - std::min(1.0, d / 22.0));
            }
            mask[static_cast<std::size_t>(y * width + x)] = calm;
        }
    return mask;
}

// The logo's letters are drawn on a grid of this many pixels, their tops on row 52.
constexpr double logoCell = 3.4;
constexpr double logoTop = 52;

// The pixels the logo's letters cover.
struct LogoMask {
    // Positions outside the picture count as uncovered, so the painting passes can ask about
    // neighbours at the border without checks of their own.
    bool covers(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < width && y < height && pixels[static_cast<std::size_t>(y * width + x)];
    }

    std::vector<bool> pixels;
};

// The letters side by side, centred across the picture.
LogoMask logoMask()
{
    const std::vector<LogoLetter> letters = logoLetters();
    // Starts at -1 to cancel the gap added after the last letter. The nine letters take 58 cells
    // and their eight gaps 8, so 66 cells of 3.4 pixels make 224.4, and the logo starts at x = 15.
    double total = -1;
    for (const LogoLetter& l : letters)
        total += l.width + 1;
    const double left = std::floor((width - total * logoCell) / 2);
    const int letterHeight = static_cast<int>(std::ceil(9 * logoCell));

    LogoMask mask{std::vector<bool>(static_cast<std::size_t>(width * height), false)};
    double penX = left;
    for (const LogoLetter& l : letters) {
        // Covers rows 52 to 82, since 9 cells of 3.4 pixels round up to 31.
        for (int y = static_cast<int>(logoTop); y < static_cast<int>(logoTop) + letterHeight; ++y)
            for (int x = static_cast<int>(penX); x < static_cast<int>(penX + l.width * logoCell) + 1; ++x) {
                // Turns the pixel's centre into the letter's cell coordinates. The loop runs one
                // column further than the rounded width to catch a partly covered right edge, and
                // insideShape drops it if it falls outside.
                const double u = (x + 0.5 - penX) / logoCell;
                const double v = (y + 0.5 - logoTop) / logoCell;
                for (const Shape& s : l.shapes)
                    if (insideShape(s, u, v))
                        mask.pixels[static_cast<std::size_t>(y * width + x)] = true;
            }
        // The pen keeps its fraction, so rounding does not build up from letter to letter: the
        // second one starts at 42.2.
        penX += (l.width + 1) * logoCell;
    }
    return mask;
}

// Round the letters a dark rim, and below and right of them a drop shadow.
void paintLogoRimAndShadow(sf::Image& image, const LogoMask& logo)
{
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (logo.covers(x, y))
                continue;
            // True when one of the eight neighbours belongs to a letter. The rim is tested before
            // the shadow, so the dark line stays unbroken where both would fall.
            bool rim = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    rim = rim || logo.covers(x + dx, y + dy);
            if (rim)
                putKey(image, x, y, 'k');
            else if (logo.covers(x - 2, y - 3) || logo.covers(x - 1, y - 2))
                putKey(image, x, y, 'p');
        }
}

// The letters' chrome: blue to white above a dark line, violet to cream below it,
// lit along their top and bottom edges.
void paintLogoFace(sf::Image& image, const LogoMask& logo)
{
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (!logo.covers(x, y))
                continue;
            // Height within the letters, from 0 at the top to 1 at the foot. The first ramp value
            // falls from about 1 to 0.15 at the dark line, and the second rises from 0 to about
            // 0.92.
            const double v = (y + 0.5 - logoTop) / (9 * logoCell);
            char key;
            // Catches the upper edge of each stroke, not just the letter's top row, and comes
            // before the colour bands so that the highlight wins.
            if (!logo.covers(x, y - 1))
                key = 'w';
            else if (v < 0.50)
                key = rampKey("BcCw", 1.0 - v * 1.7, x, y);
            else if (v < 0.56)
                key = 'u';
            else
                key = rampKey("pPMiY", (v - 0.56) * 2.1, x, y);
            // A separate test after the bands, so it replaces whatever key was chosen, but only in
            // the lower half.
            if (!logo.covers(x, y + 1) && v > 0.5)
                key = 'y';
            putKey(image, x, y, key);
        }
}

void paintLogo(sf::Image& image)
{
    const LogoMask logo = logoMask();
    // This pass skips covered pixels and the next paints only covered ones, so neither touches the
    // other's work.
    paintLogoRimAndShadow(image, logo);
    paintLogoFace(image, logo);
}

void paintPlanet(sf::Image& image)
{
    // The centre lies 22 pixels below the picture, so only the upper left part of the disc shows,
    // from about row 196 down. The loops start a little outside the disc and its glow.
    const double cx = 228;
    const double cy = 262;
    const double r = 66;
    for (int y = 150; y < height; ++y)
        for (int x = 140; x < width; ++x) {
            const double dx = (x + 0.5 - cx) / r;
            const double dy = (y + 0.5 - cy) / r;
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d > 1.06)
                continue;
            // The glow is about four pixels wide, 6 percent of the radius, and is painted only
            // towards the upper left.
            if (d > 1.0) {
                // Thin atmosphere glow on the lit limb.
                if (-dx - dy > 0.4)
                    putKey(image, x, y, d < 1.03 ? 'c' : 'b');
                continue;
            }
            // Height of the sphere's surface towards the viewer. The root is real because pixels
            // with d above 1 have already been left behind.
            const double dz = std::sqrt(1 - d * d);
            const double light = std::max(0.0, -0.6 * dx - 0.5 * dy + 0.6 * dz);
            // The inner sine bends the bands so that they do not run straight across; they darken
            // the light to 0.7 at most.
            const double bands = std::sin((dy * 9.0 + 0.8 * std::sin(dx * 5.0)) * 1.7);
            const double level = light * (0.85 + 0.15 * bands);
            putKey(image, x, y, rampKey("NutTTc", level, x, y));
        }
}

} // namespace

sf::Image title()
{
    sf::Image image = blankImage(width, height, paletteColor('N'));
    const std::vector<double> calm = calmMask();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double quiet = calm[static_cast<std::size_t>(y * width + x)];
            const double violet = periodicFractal(x, y, width, height, 96, 5, 515u);
            const double grain = 0.5 + 0.7 * periodicFractal(x, y, width, height, 24, 3, 516u);
            const double depth = periodicFractal(x, y, width, height, 64, 4, 77u);
            // The nebula gathers behind the logo and thins out towards the texts.
            const double glow = std::exp(-std::pow((y - 68.0) / 34.0, 2.0) - std::pow((x - 128.0) / 150.0, 2.0));
            // Inside a text box quiet is 1, so v is 0 and the nebula test below works out at -0.9,
            // which leaves the dark sky.
            const double v = std::max(0.0, ((violet - 0.5) * 1.6 + glow * 0.6) * grain) * (1 - quiet);
            // Comparing with the dither pattern breaks up the nebula's border: the left side
            // climbs from 0 to 1 as v goes from about 0.13 to 0.27.
            char key;
            if ((v - 0.2) * 7.0 + 0.5 > bayer(x, y))
                key = rampKey("npPMv", std::min(0.95, v * 0.85), x, y);
            else
                key = rampKey("NNnu", (depth - 0.25) * 1.5 * (1 - 0.7 * quiet), x, y);
            putKey(image, x, y, key);
        }
    Rng rng(0x717731ull);
    for (int i = 0; i < 260; ++i) {
        const int x = rng.below(width);
        const int y = rng.below(height);
        const int roll = rng.below(100);
        // The three draws come before this test, so moving a text box hides or reveals stars
        // without shifting the others. A calm above 0.2 means less than 17.6 pixels from a box.
        if (calm[static_cast<std::size_t>(y * width + x)] > 0.2)
            continue;
        // Rolls below 50 give dim stars, 50 to 84 pick one of four tints by remainder, and the
        // rest are white. The top three rolls also get arms, forming a small cross.
        putKey(image, x, y, roll < 50 ? '2' : (roll < 85 ? "3Cvs"[roll % 4] : 'w'));
        if (roll >= 97) {
            putKey(image, x - 1, y, 'c');
            putKey(image, x + 1, y, 'c');
            putKey(image, x, y - 1, 'c');
            putKey(image, x, y + 1, 'c');
        }
    }
    // The planet comes after the stars so that it hides those behind it, and the logo goes over
    // both.
    paintPlanet(image);
    paintLogo(image);

    // The player's ship climbing past the planet, at twice its game size.
    drawScaled(image, 36, 150, sprites::player(), sf::IntRect(sf::Vector2i(0, 0), sf::Vector2i(16, 16)), 2);
    return image;
}

} // namespace backdrops
