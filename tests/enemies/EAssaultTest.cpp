/*
 * Flies assaults for a given number of frames and compares where they end, so a wrong step on
 * either axis adds up and shows.
 */
#include "support/TestHelpers.h"

#include "enemies/EAssault.h"

using EAssaultTest = EntityTest;

TEST_F(EAssaultTest, DivesFourteenPixelsAFrameWithItsDrift)
{
    // Each end follows from a start at y -50: 80 frames of 14 pixels give -50 + 1120 = 1070, and
    // ten drifts of -3 take x from 300 to 270.
    const struct {
        int x;
        float driftX;
        int frames;
        sf::Vector2f end;
    } dives[] = {
        {500, 0, 1, {500, -36}},
        {500, 0, 80, {500, 1070}},
        {300, -3, 10, {270, 90}},
        {40, 1, 10, {50, 90}},
    };
    for (const auto& d : dives) {
        SCOPED_TRACE(testing::Message() << "x " << d.x << ", drift " << d.driftX << ", " << d.frames << " frames");
        EAssault assault(d.x, d.driftX);
        for (int frame = 0; frame < d.frames; ++frame)
            runFrame(assault);
        EXPECT_EQ(sf::Vector2f(assault.x, assault.y), d.end);
    }
}
