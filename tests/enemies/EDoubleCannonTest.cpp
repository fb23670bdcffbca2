/*
 * Flies double cannons along the fixed route of their side and checks how standing on a point
 * affects their blinking. The route test does not count frames: it takes each frame without
 * movement as an arrival and collects those places in order. The blink test puts the cannon on its
 * first point, so that its first frame is a standing one.
 */
#include "support/TestHelpers.h"

#include "enemies/EDoubleCannon.h"

#include <vector>

using EDoubleCannonTest = EntityTest;

TEST_F(EDoubleCannonTest, FollowsItsSidesRouteStandingOneFrameOnEachPoint)
{
    // The last point of each route lies outside on the side opposite the start, and after it the
    // route begins again.
    const struct {
        bool fromLeft;
        std::vector<sf::Vector2f> route;
    } routes[] = {
        {true, {{100, 100}, {900, 100}, {900, 200}, {100, 200}, {100, 300}, {900, 300}, {1200, 400}}},
        {false, {{900, 100}, {100, 100}, {100, 200}, {900, 200}, {900, 300}, {100, 300}, {-150, 400}}},
    };

    for (const auto& r : routes) {
        SCOPED_TRACE(r.fromLeft ? "from the left" : "from the right");
        EDoubleCannon cannon(r.fromLeft);
        std::vector<sf::Vector2f> stoodOn;
        for (int frame = 0; stoodOn.size() < r.route.size(); ++frame) {
            ASSERT_LT(frame, 2000);
            const sf::Vector2f before(cannon.x, cannon.y);
            runFrame(cannon);
            const sf::Vector2f after(cannon.x, cannon.y);
            // A moving frame covers 5 pixels, so an unchanged position can only be a stop.
            if (after == before) {
                stoodOn.push_back(after);
                // The index already names the next point during the standing frame. After the
                // seventh stop 7 % 7 gives 0, the first point again.
                EXPECT_EQ(cannon.waypointIndex, stoodOn.size() % r.route.size());
            } else {
                EXPECT_NEAR(distance(after, before), 5, 1e-3);
            }
        }
        for (std::size_t i = 0; i < r.route.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "point " << i);
            // Steps of 5 pixels need not land exactly on a point, so a stop counts when it is less
            // than 3 pixels away.
            EXPECT_LT(distance(stoodOn[i], r.route[i]), 3);
        }
    }
}

TEST_F(EDoubleCannonTest, TheStandingFramesTimeCountsTowardsTheNextBlink)
{
    EDoubleCannon cannon(true);
    cannon.x = 100;
    cannon.y = 100;
    // A whole cell time passes on the standing frame, but the cell changes
    // only on the next frame, when the cannon moves on.
    runFrame(cannon, 0.2f);
    EXPECT_EQ(sf::Vector2f(cannon.x, cannon.y), sf::Vector2f(100, 100));
    EXPECT_EQ(cannon.sprite.getTextureRect(), cannon.frame0);

    // No time passes here, so the new cell can only come from the 0.2 s of the standing frame.
    runFrame(cannon, 0);
    EXPECT_EQ(sf::Vector2f(cannon.x, cannon.y), sf::Vector2f(105, 100));
    EXPECT_EQ(cannon.sprite.getTextureRect(), cannon.frame1);
}
