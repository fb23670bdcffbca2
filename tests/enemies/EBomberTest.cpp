/*
 * Checks how a bomber's phase clock turns into speed and path, and how its hit points turn into
 * colour. One test probes the limits with a single long frame, another flies the whole dive, hover
 * and climb in ordinary frames, and the last changes hp by hand between updates.
 */
#include "support/TestHelpers.h"

#include "enemies/EBomber.h"

using EBomberTest = EntityTest;

TEST_F(EBomberTest, ItsPhaseClockSetsTheSpeedAndExactLimitsKeepIt)
{
    // A speed no phase gives shows when a reading leaves it untouched.
    constexpr float untouched = 7;
    const struct {
        float reading;
        float speed;
    } readings[] = {
        {0.1f, 10}, {0.3f, untouched}, {0.301f, 0}, {2.299f, 0}, {2.3f, untouched}, {2.301f, -10},
    };
    for (const auto& r : readings) {
        SCOPED_TRACE(testing::Message() << "phase clock at " << r.reading << " s");
        // A fresh bomber for each reading keeps earlier time off its clock.
        EBomber bomber(1);
        bomber.speed = untouched;
        runFrame(bomber, r.reading);
        EXPECT_EQ(bomber.speed, r.speed);
        // The speed is chosen before the move of the same frame: at 0.1 s y becomes -50 + 10 =
        // -40, while at exactly 0.3 s the untouched 7 gives -43.
        EXPECT_EQ(bomber.y, -50 + r.speed);
        EXPECT_EQ(bomber.x, 500);
    }
}

TEST_F(EBomberTest, FallsHoversAndClimbsAtSixtyFramesASecond)
{
    EBomber bomber(2);
    // 18 frames stay below 0.3 s, frame 139 is the first past 2.3 s.
    const struct {
        int untilFrame;
        // The 18 falling frames add 180 to -50, giving 130. Frames 139 to 150 are twelve climbing
        // steps of 10, giving 10.
        float y;
    } checkpoints[] = {{18, 130}, {19, 130}, {138, 130}, {139, 120}, {150, 10}};
    int frame = 0;
    for (const auto& c : checkpoints) {
        while (frame < c.untilFrame) {
            runFrame(bomber);
            ++frame;
        }
        SCOPED_TRACE(testing::Message() << "after frame " << frame);
        EXPECT_EQ(bomber.y, c.y);
        EXPECT_EQ(bomber.x, 750);
    }
}

TEST_F(EBomberTest, TurnsRedOnItsLastHitPointAndStaysRed)
{
    EBomber bomber(0);
    runFrame(bomber);
    EXPECT_EQ(bomber.sprite.getColor(), sf::Color::White);

    bomber.hp = 1;
    runFrame(bomber);
    EXPECT_EQ(bomber.sprite.getColor(), sf::Color::Red);

    // Raising hp again must not bring white back.
    bomber.hp = 2;
    runFrame(bomber);
    EXPECT_EQ(bomber.sprite.getColor(), sf::Color::Red);
}
