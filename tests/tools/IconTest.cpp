/*
 * Checks the committed icon files against the art-sized icon, which serves as the reference. Sizes
 * from icon::sizes() are split at icon::artSize: the larger ones must repeat the art's pixels
 * exactly, the smaller ones must keep its mean colour. Every size must also be a round badge on a
 * transparent square, and the window icon must equal the art pixel for pixel.
 */
#include "assetgen/Icon.h"
#include "sfml/Sfml.h"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

sf::Image loadImage(const std::string& path)
{
    sf::Image image;
    // EXPECT rather than ASSERT, because ASSERT macros only work in functions returning void.
    // After a failed load the image is still returned, and the size checks in the callers stop the
    // test.
    EXPECT_TRUE(image.loadFromFile(path)) << path;
    return image;
}

sf::Image loadIcon(unsigned size)
{
    return loadImage(icon::path(size));
}

std::vector<unsigned> sizesWhere(bool grown)
{
    std::vector<unsigned> chosen;
    // The art's own size falls in the grown group, where it is compared with a factor of 1.
    for (unsigned size : icon::sizes())
        if ((size >= icon::artSize) == grown)
            chosen.push_back(size);
    return chosen;
}

// The colour of the whole picture, each pixel weighted by its opacity and its
// share of the picture.
std::array<double, 3> meanColour(const sf::Image& image)
{
    std::array<double, 3> sum = {0, 0, 0};
    double weight = 0;
    for (unsigned y = 0; y < image.getSize().y; ++y)
        for (unsigned x = 0; x < image.getSize().x; ++x) {
            const sf::Color c = pixelAt(image, x, y);
            // Weighting by alpha keeps the colour stored in transparent pixels out of the mean: a
            // pixel of red 200 at alpha 255 beside one at alpha 0 still averages 200.
            sum[0] += c.r * c.a;
            sum[1] += c.g * c.a;
            sum[2] += c.b * c.a;
            weight += c.a;
        }
    // Dividing by the total alpha makes pictures of different sizes comparable. The picture needs
    // at least one pixel that is not fully transparent, or this divides zero by zero.
    for (double& channel : sum)
        channel /= weight;
    return sum;
}

std::string sizeName(const testing::TestParamInfo<unsigned>& size)
{
    // GoogleTest accepts only letters, digits and underscores in these names, and they must be
    // unique within a suite.
    return std::to_string(size.param) + "px";
}

// Separate fixtures let each group of tests run over its own set of sizes.
class GrownIcon : public testing::TestWithParam<unsigned> {};
class SmallIcon : public testing::TestWithParam<unsigned> {};
class IconSize : public testing::TestWithParam<unsigned> {};

TEST_P(GrownIcon, IsTheArtGrownWithoutSmoothing)
{
    const unsigned size = GetParam();
    const sf::Image art = loadIcon(icon::artSize);
    const sf::Image image = loadIcon(size);
    ASSERT_EQ(image.getSize(), sf::Vector2u(size, size));
    // Integer division drops a remainder, which the next check exposes: with art 32 wide, a 48 px
    // icon gives factor 1, and 1 * 32 is not 48.
    const unsigned factor = size / icon::artSize;
    ASSERT_EQ(factor * icon::artSize, size) << "not a whole multiple of the art";
    // Each art pixel must fill a square of factor by factor pixels. With factor 3, columns 0 to 2
    // all read art column 0.
    for (unsigned y = 0; y < size; ++y)
        for (unsigned x = 0; x < size; ++x)
            ASSERT_EQ(pixelAt(image, x, y), pixelAt(art, x / factor, y / factor)) << "at " << x << "," << y;
}

// Shrunk by averaging, not by picking one pixel of the art in each square: the
// picture's colour as a whole stays the art's.
TEST_P(SmallIcon, KeepsTheArtsColourAsAWhole)
{
    const unsigned size = GetParam();
    const sf::Image image = loadIcon(size);
    ASSERT_EQ(image.getSize(), sf::Vector2u(size, size));
    const std::array<double, 3> art = meanColour(loadIcon(icon::artSize));
    const std::array<double, 3> small = meanColour(image);
    // The tolerance is one step on the 0 to 255 channel scale, which leaves room for rounding in
    // the averaged pixels.
    for (std::size_t channel = 0; channel < 3; ++channel)
        EXPECT_NEAR(small[channel], art[channel], 1.0) << "channel " << channel;
}

// At every size a round badge on a transparent square: transparent wholly
// outside the disc, opaque wholly inside it (within the art's outline).
TEST_P(IconSize, IsARoundBadgeOnATransparentSquare)
{
    const unsigned size = GetParam();
    const sf::Image image = loadIcon(size);
    const double centre = size / 2.0;
    // The side of one art pixel measured in this icon's pixels; below 1 for the shrunken sizes.
    const double artPixel = static_cast<double>(size) / icon::artSize;
    // A pixel reaches this far from its centre, or an art pixel's corner does.
    const double reach = std::max(std::sqrt(0.5), std::sqrt(0.5) * artPixel);
    for (unsigned y = 0; y < size; ++y)
        for (unsigned x = 0; x < size; ++x) {
            // Distances run from pixel centres, hence the added 0.5.
            const double d = std::hypot(x + 0.5 - centre, y + 0.5 - centre);
            const std::uint8_t alpha = pixelAt(image, x, y).a;
            // Pixels the circle may cut through are left unchecked. For a 32 px icon of 32 px art,
            // reach is about 0.71, so alpha must be 0 beyond 16.71 from the centre and 255 within
            // 13.29.
            if (d - reach > centre) {
                EXPECT_EQ(alpha, 0) << "outside the badge at " << x << "," << y;
            } else if (d + reach < centre - 2 * artPixel) {
                EXPECT_EQ(alpha, 255) << "a hole in the badge at " << x << "," << y;
            }
        }
}

INSTANTIATE_TEST_SUITE_P(EveryGrownSize, GrownIcon, testing::ValuesIn(sizesWhere(true)), sizeName);
INSTANTIATE_TEST_SUITE_P(EverySmallSize, SmallIcon, testing::ValuesIn(sizesWhere(false)), sizeName);
INSTANTIATE_TEST_SUITE_P(EverySize, IconSize, testing::ValuesIn(icon::sizes()), sizeName);

TEST(Icon, TheWindowsIconIsTheArt)
{
    const sf::Image art = loadIcon(icon::artSize);
    const sf::Image window = loadImage(icon::windowIconPath());
    // Equal sizes must be settled first, as the loop uses the art's coordinates to read both
    // images.
    ASSERT_EQ(window.getSize(), art.getSize());
    for (unsigned y = 0; y < art.getSize().y; ++y)
        for (unsigned x = 0; x < art.getSize().x; ++x)
            ASSERT_EQ(pixelAt(window, x, y), pixelAt(art, x, y)) << "at " << x << "," << y;
}

} // namespace
