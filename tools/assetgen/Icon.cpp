#include "assetgen/Icon.h"

#include "assetgen/Palette.h"
#include "assetgen/Raster.h"
#include "assetgen/Sprites.h"
#include "sfml/Sfml.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace icon {
namespace {

constexpr int artSide = static_cast<int>(artSize);
constexpr double centre = artSide / 2.0;
constexpr double radius = 30.5;

// Night sky with a violet glow towards the top, a planet low on the right and
// a few stars, over the whole square; the disc is cut out of it afterwards.
sf::Image sky()
{
    sf::Image image = blankImage(artSide, artSide, paletteColor('N'));
    for (int y = 0; y < artSide; ++y)
        for (int x = 0; x < artSide; ++x) {
            const double cloud = periodicFractal(x, y, artSide, artSide, 32, 4, 6401u);
            const double glow = std::exp(-std::pow((y - 14.0) / 22.0, 2.0) - std::pow((x - 26.0) / 30.0, 2.0));
            putKey(image, x, y, rampKey("NnupP", (cloud - 0.35) * 0.9 + glow * 0.8, x, y));
        }
    Rng rng(0x1c0au);
    for (int i = 0; i < 26; ++i) {
        const int x = rng.below(artSide);
        const int y = rng.below(artSide);
        putKey(image, x, y, "2Cvw"[rng.below(4)]);
    }
    paintBall(image, 58.0, 62.0, 26.0, "NutTTc");
    return image;
}

// The art at a smaller size. In units of 1 / (size * artSize) of the art's
// side, art pixel j spans [j * size, (j + 1) * size) and the small picture's
// pixel i spans [i * artSize, (i + 1) * artSize): their overlaps weigh exactly.
sf::Image shrunk(const sf::Image& art, unsigned size)
{
    const long side = artSide, small = static_cast<long>(size);
    sf::Image out = blankImage(size, size);
    auto overlap = [&](long artPixel, long smallPixel) {
        return std::max(0L,
                        std::min((artPixel + 1) * small, (smallPixel + 1) * side)
                            - std::max(artPixel * small, smallPixel * side));
    };
    auto rounded = [](long value, long divisor) { return (2 * value + divisor) / (2 * divisor); };
    for (long y = 0; y < small; ++y)
        for (long x = 0; x < small; ++x) {
            long red = 0, green = 0, blue = 0, alpha = 0;
            for (long ay = y * side / small; ay < side && ay * small < (y + 1) * side; ++ay)
                for (long ax = x * side / small; ax < side && ax * small < (x + 1) * side; ++ax) {
                    const sf::Color c = pixelAt(art, static_cast<unsigned>(ax), static_cast<unsigned>(ay));
                    const long weight = overlap(ax, x) * overlap(ay, y) * c.a;
                    red += c.r * weight;
                    green += c.g * weight;
                    blue += c.b * weight;
                    alpha += weight;
                }
            if (alpha == 0)
                continue;
            setPixelAt(out, static_cast<unsigned>(x), static_cast<unsigned>(y),
                       sf::Color(static_cast<std::uint8_t>(rounded(red, alpha)),
                                 static_cast<std::uint8_t>(rounded(green, alpha)),
                                 static_cast<std::uint8_t>(rounded(blue, alpha)),
                                 static_cast<std::uint8_t>(rounded(alpha, side * side))));
        }
    return out;
}

} // namespace

const std::vector<unsigned>& sizes()
{
    static const std::vector<unsigned> list = {16, 24, 32, 48, 64, 128, 256};
    return list;
}

std::string path(unsigned size)
{
    return "packaging/icons/zephyrion-" + std::to_string(size) + ".png";
}

std::string windowIconPath()
{
    return "assets/16/icon.png";
}

sf::Image picture(unsigned size)
{
    const sf::Image background = sky();
    sf::Image art = blankImage(artSide, artSide);
    for (int y = 0; y < artSide; ++y)
        for (int x = 0; x < artSide; ++x) {
            const double d = std::hypot(x + 0.5 - centre, y + 0.5 - centre);
            if (d > radius)
                continue;
            // A bright rim on the upper left, as if the disc were lit like the planet.
            const bool rim = d > radius - 1.5;
            const bool lit = (x + y) < artSide - 8;
            const sf::Color c = rim ? paletteColor(lit ? 'c' : 'u')
                                    : pixelAt(background, static_cast<unsigned>(x), static_cast<unsigned>(y));
            setPixelAt(art, static_cast<unsigned>(x), static_cast<unsigned>(y), c);
        }
    outlineCell(art, sf::IntRect(sf::Vector2i(0, 0), sf::Vector2i(artSide, artSide)), paletteColor('k'));

    // The ship at twice its game size, its long flame showing, a little below the middle.
    drawScaled(art, 16, 18, sprites::player(), sf::IntRect(sf::Vector2i(0, 0), sf::Vector2i(16, 16)), 2);

    if (size < artSize)
        return shrunk(art, size);
    sf::Image out = blankImage(size, size);
    drawScaled(out, 0, 0, art, sf::IntRect(sf::Vector2i(0, 0), sf::Vector2i(artSide, artSide)),
               static_cast<int>(size / artSize));
    return out;
}

} // namespace icon
