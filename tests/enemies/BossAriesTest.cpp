/*
 * Checks the boss frame by frame through its public state: its starting values, its lap around
 * four corners and its change of picture. Each test builds its own boss and steps it with
 * runFrame, whose second argument is the frame's time. Movement goes by frames and the picture by
 * time passed, so the tests can drive the two apart.
 */
#include "support/TestHelpers.h"

#include "enemies/BossAries.h"
#include "entities/Tags.h"

#include <vector>

namespace {

using BossAriesTest = EntityTest;

// The caller passes the offset because a frame that switches the picture has already changed
// boss.hitboxOffsetY after the circle was placed by the old one.
void expectCirclesPlaced(const BossAries& boss, float hitboxOffsetY)
{
    EXPECT_EQ(boss.greenCircle.getPosition(), positionOf(boss) + sf::Vector2f(BossAries::bodyOffsetX, 0));
    EXPECT_EQ(boss.hitbox.getPosition(), positionOf(boss) + sf::Vector2f(BossAries::bodyOffsetX, hitboxOffsetY));
    EXPECT_EQ(boss.redCircle.getPosition(), positionOf(boss) + BossAries::weakSpotOffset);
    EXPECT_EQ(boss.sprite.getPosition(), positionOf(boss));
}

} // namespace

TEST_F(BossAriesTest, StartsAboveTheScreenWithItsOpenPicture)
{
    BossAries boss;
    EXPECT_EQ(boss.tag, Tags::boss);
    EXPECT_EQ(boss.kind, 10);
    EXPECT_EQ(boss.hp, 100);
    EXPECT_EQ(boss.points, 0);
    EXPECT_EQ(boss.speed, 3);
    EXPECT_EQ(positionOf(boss), sf::Vector2f(100, -99));
    EXPECT_EQ(boss.waypoints[boss.waypointIndex], sf::Vector2f(70, 100));
    EXPECT_EQ(boss.hitboxOffsetY, BossAries::openBodyOffsetY);
    EXPECT_EQ(boss.sprite.getTextureRect(), boss.bossFrame0);
    EXPECT_EQ(boss.sprite.getScale(), sf::Vector2f(4, 4));

    // With the origin at 0, 0 a circle's position is the top left of its bounding square, not its
    // centre.
    const struct {
        const sf::CircleShape& circle;
        float radius;
    } circles[] = {{boss.hitbox, 120}, {boss.redCircle, 32}, {boss.greenCircle, 120}};
    for (const auto& c : circles) {
        EXPECT_EQ(c.circle.getRadius(), c.radius);
        EXPECT_EQ(c.circle.getOrigin(), sf::Vector2f(0, 0));
    }
}

TEST_F(BossAriesTest, CirclesItsRectangleStandingOneFrameOnEachCorner)
{
    BossAries boss;
    // The four corners, then the first two again, so that the index has to wrap.
    const std::vector<sf::Vector2f> corners{{70, 100}, {700, 100}, {700, 500}, {70, 500}, {70, 100}, {700, 100}};
    std::vector<sf::Vector2f> stoodOn;
    for (int frame = 0; stoodOn.size() < corners.size(); ++frame) {
        // Ends a boss that never stops: about 200 pixels to the first corner, a lap of 2060 and
        // 630 more take under 1000 frames at 3 pixels each.
        ASSERT_LT(frame, 2000);
        const sf::Vector2f before = positionOf(boss);
        const float offsetBefore = boss.hitboxOffsetY;
        runFrame(boss);
        if (positionOf(boss) == before) {
            stoodOn.push_back(before);
            // The corner just reached is already counted: 1 after the first, 4 % 4 = 0 after the
            // fourth.
            EXPECT_EQ(boss.waypointIndex, stoodOn.size() % 4);
        } else {
            EXPECT_NEAR(distance(positionOf(boss), before), 3, 1e-3);
            expectCirclesPlaced(boss, offsetBefore);
        }
    }
    for (std::size_t i = 0; i < corners.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "corner " << i);
        // The boss stops less than one step from the corner and does not snap onto it.
        EXPECT_LT(distance(stoodOn[i], corners[i]), 3);
    }
}

TEST_F(BossAriesTest, SwitchesPictureEveryTwoSecondsAndItsCircleFollowsAFrameLater)
{
    BossAries boss;
    runFrame(boss, 1.99f);
    EXPECT_EQ(boss.sprite.getTextureRect(), boss.bossFrame0);

    // The circle is placed before the picture step: it still uses the open offset.
    runFrame(boss, 0.01f);
    EXPECT_EQ(boss.sprite.getTextureRect(), boss.bossFrame1);
    EXPECT_EQ(boss.hitboxOffsetY, BossAries::coveredBodyOffsetY);
    expectCirclesPlaced(boss, BossAries::openBodyOffsetY);

    runFrame(boss);
    expectCirclesPlaced(boss, BossAries::coveredBodyOffsetY);

    runFrame(boss, 2.0f);
    EXPECT_EQ(boss.sprite.getTextureRect(), boss.bossFrame0);
    EXPECT_EQ(boss.hitboxOffsetY, BossAries::openBodyOffsetY);
    expectCirclesPlaced(boss, BossAries::coveredBodyOffsetY);

    runFrame(boss);
    expectCirclesPlaced(boss, BossAries::openBodyOffsetY);
}

TEST_F(BossAriesTest, TheTimeOfACornerFrameCountsTowardsTheNextPicture)
{
    BossAries boss;
    // On the first waypoint from the start, so the next frame is a corner frame.
    boss.x = 70;
    boss.y = 100;
    runFrame(boss, 2.0f);
    EXPECT_EQ(positionOf(boss), sf::Vector2f(70, 100));
    EXPECT_EQ(boss.waypointIndex, 1u);
    EXPECT_EQ(boss.sprite.getTextureRect(), boss.bossFrame0);
    // Nothing was placed on the corner frame.
    EXPECT_EQ(boss.hitbox.getPosition(), sf::Vector2f(0, 0));

    // No time passes here, so only the 2 seconds kept from the corner frame can switch the
    // picture, while the step is still 3 pixels: 70 to 73.
    runFrame(boss, 0);
    EXPECT_EQ(positionOf(boss), sf::Vector2f(73, 100));
    EXPECT_EQ(boss.sprite.getTextureRect(), boss.bossFrame1);
}
