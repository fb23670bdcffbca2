/*
 * Checks an eye's slow fall and the random colour of a damaged one. The colour test knows the
 * coming random numbers beforehand, so it can tell both how many were drawn and which channel each
 * one fed.
 */
#include "support/TestHelpers.h"

#include "enemies/Eeye.h"

#include <cstdint>
#include <cstdlib>

using EeyeTest = EntityTest;

TEST_F(EeyeTest, SinksTwoPixelsAFrameWithItsNarrowCircle)
{
    Eeye eye(64);
    for (int frame = 0; frame < 10; ++frame)
        runFrame(eye);
    EXPECT_EQ(sf::Vector2f(eye.x, eye.y), sf::Vector2f(64, -30));
    // The circle's radius is 24, not 32, so its centre lies at 64 + 24 = 88 and -30 + 24 = -6.
    EXPECT_EQ(eye.hitbox.getPosition(), sf::Vector2f(88, -6));
}

TEST_F(EeyeTest, ADamagedEyeDrawsThreeNumbersAFrameForItsColour)
{
    const struct {
        int hp;
        bool flickers;
    } cases[] = {{100, false}, {99, true}, {1, true}};

    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "hp " << c.hp);
        Eeye eye(0);
        eye.hp = c.hp;
        // Two frames of three draws use numbers 0 to 5, which leaves number 6 for the test's own
        // call. An undamaged eye leaves number 0 for it.
        const std::vector<int> numbers = randSequence(11, 7);
        runFrame(eye);
        runFrame(eye);
        if (!c.flickers) {
            EXPECT_EQ(std::rand(), numbers[0]);
            EXPECT_EQ(eye.sprite.getColor(), sf::Color::White);
            continue;
        }
        EXPECT_EQ(std::rand(), numbers[6]);
        // The second frame's three numbers, the first of them on blue.
        auto channel = [&](int i) { return static_cast<std::uint8_t>(numbers[i] % 255 + 1); };
        // The remainder plus one lies between 1 and 255, so no channel becomes 0: a draw of 254
        // gives 255 and one of 255 gives 1.
        EXPECT_EQ(eye.sprite.getColor(), sf::Color(channel(5), channel(4), channel(3), 255));
    }
}
