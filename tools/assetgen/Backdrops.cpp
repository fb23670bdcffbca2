/*
 * Paints the two 256 x 240 backgrounds: an opaque far layer of clouds and dim stars, and a mostly
 * transparent near layer of wisps and brighter stars. Noise fields decide the clouds, a Bayer
 * pattern dithers them onto palette keys, and seeded random numbers place the stars on top. Pixels
 * go through setKey, which wraps vertically so that the pictures can repeat as they scroll. With
 * fixed seeds, the order of random draws is part of the result.
 */
#include "assetgen/Backdrops.h"

#include "assetgen/Palette.h"
#include "assetgen/Raster.h"
#include "sfml/Sfml.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace backdrops {
namespace {

constexpr int width = 256;
constexpr int height = 240;

double smoothstep(double a, double b, double v)
{
    // Clamping makes the result 0 below a and 1 above b; a and b must differ. For a 0.42, b 0.62
    // and v 0.47, t is 0.25 and the result about 0.16.
    const double t = std::max(0.0, std::min(1.0, (v - a) / (b - a)));
    return t * t * (3 - 2 * t);
}

int wrapY(int y)
{
    // The remainder of a negative number is negative in C++, hence the added height: -1 becomes
    // 239, and 240 becomes 0.
    return ((y % height) + height) % height;
}

void setKey(sf::Image& image, int x, int y, char key, std::uint8_t alpha = 255)
{
    // Sideways there is no wrap: what sticks out left or right is dropped, while a star's arm
    // above row 0 reappears on row 239.
    if (x < 0 || x >= width)
        return;
    setPixelAt(image, static_cast<unsigned>(x), static_cast<unsigned>(wrapY(y)), paletteColor(key, alpha));
}

// Deep space: dark blue depths, violet and teal clouds, dithered onto the palette.
void paintDeepSpace(sf::Image& image, std::uint32_t seed, double nebulaBoost, const std::vector<double>* calm)
{
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // calm is an optional row-major map with one value per pixel. At 1 it removes the
            // clouds altogether; a null pointer means no calm area.
            const double quiet = calm ? (*calm)[static_cast<std::size_t>(y * width + x)] : 0.0;
            const double depth = periodicFractal(x, y, width, height, 64, 4, seed);
            const double violet = periodicFractal(x, y, width, height, 120, 5, seed + 11);
            const double teal = periodicFractal(x, y, width, height, 80, 5, seed + 23);
            const double d = bayer(x, y);
            // Fine grain breaks the clouds into filaments instead of flat blobs.
            const double grain = 0.45 + 0.75 * periodicFractal(x, y, width, height, 24, 3, seed + 41);
            const double v = std::min(1.0, smoothstep(0.52 - 0.08 * nebulaBoost, 0.86, violet) * grain) * (1 - quiet);
            // The last factor lets teal fade where violet is strong, so the two do not compete for
            // the same pixels.
            const double t
                = std::min(1.0, smoothstep(0.56 - 0.06 * nebulaBoost, 0.88, teal) * grain) * (1 - quiet) * (1 - v);
            // Clouds stay dim so that ships and shots keep their contrast on top.
            char key;
            // The left side rises from 0 at v of about 0.11 to 1 at about 0.25. Between these, the
            // comparison with the Bayer value scatters the cloud's edge instead of drawing a hard
            // outline. Violet is tested first and so wins over teal.
            if ((v - 0.18) * 7.0 + 0.5 > d)
                key = rampKey("nppP", v * (0.62 + 0.3 * nebulaBoost), x, y);
            else if ((t - 0.18) * 7.0 + 0.5 > d)
                key = rampKey("nttT", t * 0.62, x, y);
            else
                key = rampKey("NNnu", (depth - 0.25) * 1.5 * (1 - 0.6 * quiet), x, y);
            setKey(image, x, y, key);
        }
}

// Far stars: mostly dim single pixels, a few bright ones with small crosses.
void paintFarStars(sf::Image& image, std::uint64_t seed, int count, const std::vector<double>* calm)
{
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // Position and roll are drawn before the calm test. Adding, removing or reordering a draw
        // moves every later star and changes the committed picture.
        const int x = rng.below(width);
        const int y = rng.below(height);
        const int roll = rng.below(100);
        // A skipped star is not replaced, so count is an upper limit.
        if (calm && (*calm)[static_cast<std::size_t>(y * width + x)] > 0.3)
            continue;
        // The cut-offs split 100 rolls into 55 of the dimmest, 25 and 12 of the next kinds, 6
        // plain white and 2 with a cross.
        if (roll < 55)
            setKey(image, x, y, '1');
        else if (roll < 80)
            setKey(image, x, y, '2');
        else if (roll < 92)
            setKey(image, x, y, "3Cvs"[rng.below(4)]);
        else if (roll < 98) {
            setKey(image, x, y, 'w');
        } else {
            setKey(image, x, y, 'w');
            setKey(image, x - 1, y, 'b');
            setKey(image, x + 1, y, 'b');
            setKey(image, x, y - 1, 'b');
            setKey(image, x, y + 1, 'b');
        }
    }
}

} // namespace

sf::Image farLayer()
{
    sf::Image image = blankImage(width, height, paletteColor('N'));
    // This sets every pixel, so the stars have to be painted afterwards.
    paintDeepSpace(image, 1701u, 0.0, nullptr);
    paintFarStars(image, 0xFA57A75ull, 330, nullptr);
    return image;
}

sf::Image nearLayer()
{
    sf::Image image = blankImage(width, height);
    // Thin wisps: the crests of a noise field, faint and only where a second field allows.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double n = periodicFractal(x, y, width, height, 96, 4, 4242u);
            // Turns the middle of the noise range into a crest: n of 0.5 gives 1, while 0 and 1
            // both give 0. Only values close to 0.5 survive the threshold below, which leaves thin
            // lines.
            const double ridge = 1.0 - std::fabs(2.0 * n - 1.0);
            const double mask = smoothstep(0.42, 0.62, periodicFractal(x, y, width, height, 128, 2, 977u));
            const double w = smoothstep(0.86, 0.98, ridge) * mask;
            // The fixed floor of 0.12 keeps very weak wisps out even where the Bayer value is low;
            // above it, the dither thins them gradually.
            if (w > 0.12 && w > bayer(x, y) * 0.8) {
                const bool bright = w > 0.7;
                // Alpha 64 or 92 of 255, so the far layer shows through even the brightest wisps.
                setKey(image, x, y, bright ? 'v' : 'P', static_cast<std::uint8_t>(bright ? 92 : 64));
            }
        }
    // Near stars: fewer, brighter, some with a soft glow.
    Rng rng(0x5EA57A75ull);
    for (int i = 0; i < 70; ++i) {
        const int x = rng.below(width);
        const int y = rng.below(height);
        const int roll = rng.below(100);
        if (roll < 60) {
            setKey(image, x, y, "3CYw"[rng.below(4)]);
        } else if (roll < 90) {
            setKey(image, x, y, 'w');
            // The glow lies only to the right and below, which makes a 2 x 2 block with its white
            // pixel at the top left.
            setKey(image, x + 1, y, 'C', 120);
            setKey(image, x, y + 1, 'C', 120);
            setKey(image, x + 1, y + 1, 'c', 80);
        } else {
            const char tint = "cYi"[rng.below(3)];
            setKey(image, x, y, 'w');
            // Four arms of two pixels each, fading from alpha 200 next to the centre to 90 at the
            // tips.
            for (int k = 1; k <= 2; ++k) {
                const std::uint8_t a = static_cast<std::uint8_t>(k == 1 ? 200 : 90);
                setKey(image, x - k, y, tint, a);
                setKey(image, x + k, y, tint, a);
                setKey(image, x, y - k, tint, a);
                setKey(image, x, y + k, tint, a);
            }
        }
    }
    return image;
}

} // namespace backdrops
