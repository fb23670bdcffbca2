#include "assetgen/Icon.h"
#include "sfml/Sfml.h"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

sf::Image loadIcon(unsigned size)
{
    sf::Image image;
    EXPECT_TRUE(image.loadFromFile(icon::path(size))) << icon::path(size);
    return image;
}

class IconSize : public testing::TestWithParam<unsigned> {};

TEST_P(IconSize, IsTheArtGrownWithoutSmoothing)
{
    const unsigned size = GetParam();
    const sf::Image art = loadIcon(icon::artSize);
    const sf::Image image = loadIcon(size);
    ASSERT_EQ(image.getSize(), sf::Vector2u(size, size));
    const unsigned factor = size / icon::artSize;
    ASSERT_EQ(factor * icon::artSize, size) << "not a whole multiple of the art";
    for (unsigned y = 0; y < size; ++y)
        for (unsigned x = 0; x < size; ++x)
            ASSERT_EQ(pixelAt(image, x, y), pixelAt(art, x / factor, y / factor)) << "at " << x << "," << y;
}

std::string sizeName(const testing::TestParamInfo<unsigned>& size)
{
    return std::to_string(size.param) + "px";
}

INSTANTIATE_TEST_SUITE_P(EverySize, IconSize, testing::ValuesIn(icon::sizes()), sizeName);

TEST(Icon, IsARoundBadgeOnATransparentSquare)
{
    const sf::Image art = loadIcon(icon::artSize);
    const double centre = icon::artSize / 2.0;
    for (unsigned y = 0; y < icon::artSize; ++y)
        for (unsigned x = 0; x < icon::artSize; ++x) {
            const double d = std::hypot(x + 0.5 - centre, y + 0.5 - centre);
            const std::uint8_t alpha = pixelAt(art, x, y).a;
            if (d > centre) {
                EXPECT_EQ(alpha, 0) << "outside the badge at " << x << "," << y;
            } else if (d < centre - 2) {
                EXPECT_EQ(alpha, 255) << "a hole in the badge at " << x << "," << y;
            }
        }
}

} // namespace
