/*
 * Pins what a newly built Probe holds before any update runs: tag, life flag, position, counters,
 * animation timing, picture cells and circles. The three cells lie side by side, 16 pixels apart.
 */
#include <gtest/gtest.h>

#include "support/Probe.h"

#include "entities/Tags.h"

TEST(DynamicEntity, AFreshEntityHasTheBaseDefaults)
{
    Probe entity;
    EXPECT_EQ(entity.tag, Tags::untagged);
    EXPECT_TRUE(entity.alive);
    EXPECT_EQ(entity.getX(), 0);
    EXPECT_EQ(entity.getY(), 0);
    EXPECT_EQ(entity.kind, 0);
    EXPECT_EQ(entity.hp, 0);
    EXPECT_EQ(entity.points, 0);
    EXPECT_EQ(entity.speed, 0);
    EXPECT_EQ(entity.driftX, 0);
    EXPECT_EQ(entity.animTime, 0);
    EXPECT_FLOAT_EQ(entity.frameTime, 0.2f);
    EXPECT_EQ(entity.frameIndex, 0);
    EXPECT_FALSE(entity.aimLeft);
    EXPECT_FALSE(entity.aimRight);
    EXPECT_EQ(entity.frame0, sf::IntRect(sf::Vector2i(0, 0), sf::Vector2i(16, 16)));
    EXPECT_EQ(entity.frame1, sf::IntRect(sf::Vector2i(16, 0), sf::Vector2i(16, 16)));
    EXPECT_EQ(entity.frame2, sf::IntRect(sf::Vector2i(32, 0), sf::Vector2i(16, 16)));

    // The circles are held by reference, so the loop reads the entity's own shapes and not copies.
    // They differ only in outline colour; radius 0, 30 points, a transparent fill and an outline
    // of 2 are common to all three.
    const struct {
        const sf::CircleShape& circle;
        sf::Color outline;
    } circles[] = {
        {entity.hitbox, sf::Color(255, 255, 255, 255)},
        {entity.redCircle, sf::Color(255, 0, 0, 255)},
        {entity.greenCircle, sf::Color(0, 255, 0, 255)},
    };
    for (const auto& c : circles) {
        EXPECT_EQ(c.circle.getRadius(), 0);
        EXPECT_EQ(c.circle.getPointCount(), 30u);
        EXPECT_EQ(c.circle.getFillColor(), sf::Color(0, 0, 0, 0));
        EXPECT_EQ(c.circle.getOutlineColor(), c.outline);
        EXPECT_EQ(c.circle.getOutlineThickness(), 2);
    }
}
