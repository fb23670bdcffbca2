#include "sfml/Sfml.h"

#include <gtest/gtest.h>

#include <optional>

// A sprite keeps the cell it was given before its picture, and shows the
// whole picture where it was given none.
TEST(Sfml, ASpriteGivenAPictureKeepsItsCellOrShowsTheWholePicture)
{
    sf::Texture picture;
    ASSERT_TRUE(makeTexture(picture, sf::Vector2u(48, 16)));
    const sf::IntRect cell(sf::Vector2i(16, 0), sf::Vector2i(16, 16));
    const struct {
        const char* label;
        std::optional<sf::IntRect> cellFirst;
        sf::IntRect shown;
    } cases[] = {
        {"a cell first", cell, cell},
        {"no cell", std::nullopt, sf::IntRect(sf::Vector2i(0, 0), sf::Vector2i(48, 16))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        sf::Sprite sprite = spriteWithoutPicture();
        if (c.cellFirst)
            sprite.setTextureRect(*c.cellFirst);
        showPicture(sprite, picture);
        EXPECT_EQ(pictureOf(sprite), &picture);
        EXPECT_EQ(sprite.getTextureRect(), c.shown);
    }
}
