/*
 * Follows a cannon through its approach, its stay and its departure, and checks the picture it
 * shows for its aim flags. The flight test measures distances frame by frame instead of listing
 * positions, because the slanted lines give uneven coordinates. A separate test puts the cannon
 * exactly on its firing position, where the distance used for the direction is zero. The aim test
 * sets the flags by hand, since an update of the cannon alone just reads them.
 */
#include "support/TestHelpers.h"

#include "enemies/ECannon.h"

#include <cmath>

namespace {

using ECannonTest = EntityTest;

// Slanted steps go through a square root and a division, so they are compared with a small
// tolerance.
void expectNear(sf::Vector2f actual, sf::Vector2f expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

// Cannons from both sides and from every tested slot leave towards this one point.
const sf::Vector2f exitPoint(1900, 1900);

} // namespace

TEST_F(ECannonTest, FliesInParksTwoSecondsAndLeaves)
{
    const struct {
        bool fromLeft;
        int slot;
    } cannons[] = {{true, 0}, {false, 4}, {true, 2}, {false, 1}};

    for (const auto& c : cannons) {
        SCOPED_TRACE(testing::Message() << (c.fromLeft ? "from the left" : "from the right") << ", slot " << c.slot);
        ECannon cannon(c.fromLeft, c.slot);
        // Slots lie 150 pixels apart: slot 0 fires from x 150 and slot 4 from x 750.
        const sf::Vector2f firingPosition(150.0f + 150.0f * c.slot, 450);

        // Approach at 10 pixels a frame; the first frame that starts less
        // than 5 pixels from the firing position parks without moving.
        for (int frame = 0; !cannon.parked; ++frame) {
            // Stops the test if the cannon never parks, which would otherwise loop for ever.
            ASSERT_LT(frame, 200);
            const sf::Vector2f before = positionOf(cannon);
            const float left = distance(before, firingPosition);
            runFrame(cannon);
            if (cannon.parked) {
                EXPECT_LT(left, 5);
                EXPECT_EQ(positionOf(cannon), before);
                EXPECT_EQ(cannon.speed, 0);
            } else {
                EXPECT_GE(left, 5);
                EXPECT_NEAR(distance(positionOf(cannon), before), 10, 1e-3);
                // The last step may carry the cannon past its point: with 7 pixels left, a step of
                // 10 ends 3 pixels beyond it, hence the absolute value.
                EXPECT_NEAR(distance(positionOf(cannon), firingPosition), std::fabs(left - 10), 1e-3);
            }
        }

        const sf::Vector2f parkedAt = positionOf(cannon);
        // Together these two frames bring the park clock to 1.99 s, just short of the limit.
        runFrame(cannon, 1.0f);
        runFrame(cannon, 0.99f);
        EXPECT_TRUE(cannon.parked);
        EXPECT_EQ(positionOf(cannon), parkedAt);

        // Exactly 2 s on the park clock is enough; the leaving frame still
        // follows the line to the firing position.
        runFrame(cannon, 0.01f);
        EXPECT_FALSE(cannon.parked);
        EXPECT_EQ(cannon.speed, 16);
        // The index is the same for every slot, so it does not depend on where the cannon parked.
        EXPECT_EQ(cannon.waypointIndex, 5u);
        const sf::Vector2f back = firingPosition - parkedAt;
        // The remaining way is under 5 pixels, so a step of 16 along this line overshoots the
        // firing position. The division needs a cannon that parked beside its point, not on it.
        expectNear(positionOf(cannon), parkedAt + back * (16 / distance(firingPosition, parkedAt)));

        const sf::Vector2f leaving = positionOf(cannon);
        // From this frame on the cannon heads for the exit, still at 16 pixels a frame.
        runFrame(cannon);
        expectNear(positionOf(cannon), leaving + (exitPoint - leaving) * (16 / distance(exitPoint, leaving)));
    }
}

TEST_F(ECannonTest, ACannonExactlyOnItsPointNeitherDividesByZeroNorMovesAsItSetsOff)
{
    // Slot 1 fires from (300, 450), so the cannon is placed there by hand and parks on its first
    // frame.
    ECannon cannon(true, 1);
    cannon.x = 300;
    cannon.y = 450;
    runFrame(cannon);
    EXPECT_TRUE(cannon.parked);
    runFrame(cannon, 2.0f);
    EXPECT_EQ(cannon.speed, 16);
    // With no way left there is no direction to step in: the speed is already 16, yet the position
    // must stay exact and not turn into NaN.
    EXPECT_EQ(positionOf(cannon), sf::Vector2f(300, 450));

    runFrame(cannon);
    const sf::Vector2f toExit = exitPoint - sf::Vector2f(300, 450);
    expectNear(positionOf(cannon), sf::Vector2f(300, 450) + toExit * (16 / distance(exitPoint, {300, 450})));
}

TEST_F(ECannonTest, ShowsTheCellOfThePlayersSideAndNeverBlinks)
{
    // With both flags set the left cell wins. The last row repeats the first to show that the
    // cannon returns to its resting cell.
    const struct {
        bool aimLeft;
        bool aimRight;
        int cell;
    } cases[] = {{false, false, 0}, {false, true, 1}, {true, false, 2}, {true, true, 2}, {false, false, 0}};

    // One cannon runs through all rows, so each row also tests the change from the cell before.
    ECannon cannon(false, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "aimLeft " << c.aimLeft << ", aimRight " << c.aimRight);
        cannon.aimLeft = c.aimLeft;
        cannon.aimRight = c.aimRight;
        // Longer than a cell time, so a blink would show.
        runFrame(cannon, 0.25f);
        const sf::IntRect cells[] = {cannon.frame0, cannon.frame1, cannon.frame2};
        EXPECT_EQ(cannon.sprite.getTextureRect(), cells[c.cell]);
        EXPECT_EQ(cannon.sprite.getPosition(), positionOf(cannon));
        EXPECT_EQ(cannon.hitbox.getPosition(), positionOf(cannon) + sf::Vector2f(32, 32));
    }
}
