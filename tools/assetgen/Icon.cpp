#include "assetgen/Icon.h"

#include "assetgen/Palette.h"
#include "assetgen/Raster.h"
#include "assetgen/Sprites.h"
#include "sfml/Sfml.h"

#include <cmath>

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

} // namespace

const std::vector<unsigned>& sizes()
{
    static const std::vector<unsigned> list = {64, 128, 256};
    return list;
}

std::string path(unsigned size)
{
    return "packaging/icons/zephyrion-" + std::to_string(size) + ".png";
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

    sf::Image out = blankImage(size, size);
    drawScaled(out, 0, 0, art, sf::IntRect(sf::Vector2i(0, 0), sf::Vector2i(artSide, artSide)),
               static_cast<int>(size / artSize));
    return out;
}

} // namespace icon
