/*
 * Steps explosions through their cells with chosen frame times. The counter goes one step further
 * than the picture: at 3 the last cell still shows, and that value is what the game takes as the
 * end.
 */
#include "support/TestHelpers.h"

#include "enemies/EntityBoom.h"
#include "entities/Tags.h"

using EntityBoomTest = EntityTest;

TEST_F(EntityBoomTest, ShowsThreeCellsAndCountsItsSteps)
{
    EntityBoom boom(120, 340, false);
    EXPECT_EQ(boom.tag, Tags::explosion);
    EXPECT_EQ(boom.sprite.getScale(), sf::Vector2f(4, 4));
    EXPECT_EQ(boom.hitbox.getRadius(), 0);

    // The waits add up to whole cell times of 0.2 s: 0.1 + 0.1 gives the first step, 0.19 + 0.01
    // the second.
    const struct {
        float seconds;
        int frameIndex;
        int cell;
    } steps[] = {{0.1f, 0, 0}, {0.1f, 1, 1}, {0.19f, 1, 1}, {0.01f, 2, 2}, {0.2f, 3, 2}};
    for (const auto& s : steps) {
        runFrame(boom, s.seconds);
        SCOPED_TRACE(testing::Message() << "frameIndex " << boom.frameIndex);
        const sf::IntRect cells[] = {boom.frame0, boom.frame1, boom.frame2};
        EXPECT_EQ(boom.frameIndex, s.frameIndex);
        EXPECT_EQ(boom.sprite.getTextureRect(), cells[s.cell]);
        EXPECT_EQ(boom.sprite.getPosition(), sf::Vector2f(120, 340));
    }
}

TEST_F(EntityBoomTest, AfterAHoldItStepsOnceAndDropsTheExcess)
{
    EntityBoom boom(0, 0, true);
    // One second holds five cell times but counts as one step, and the remaining 0.8 s is lost.
    // The next step therefore needs a full 0.2 s again.
    runFrame(boom, 1.0f);
    EXPECT_EQ(boom.frameIndex, 1);
    runFrame(boom, 0.19f);
    EXPECT_EQ(boom.frameIndex, 1);
    runFrame(boom, 0.01f);
    EXPECT_EQ(boom.frameIndex, 2);
}

TEST_F(EntityBoomTest, KeepsItsCreatorsTintForItsWholeLife)
{
    EntityBoom boom(0, 0, false);
    // The tint is set from outside after construction, so an update must not reset the colour.
    boom.sprite.setColor(sf::Color::Blue);
    for (int step = 0; step < 3; ++step)
        runFrame(boom, 0.2f);
    EXPECT_EQ(boom.frameIndex, 3);
    EXPECT_EQ(boom.sprite.getColor(), sf::Color::Blue);
}
