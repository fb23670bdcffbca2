/*
 * Flies boss bullets with constant steps and checks that sprite, hit circle and rotation keep up
 * with the position. The sprite turns about its own middle, so it is placed by its centre while x
 * and y stay at the corner.
 */
#include "support/TestHelpers.h"

#include "enemies/EBossBullet.h"
#include "sfml/Sfml.h"

using EBossBulletTest = EntityTest;

TEST_F(EBossBulletTest, FliesItsStepsAndSpinsAboutItsCentre)
{
    // Each frame turns the sprite by 6 degrees: 50 frames give 300, while steps of -2 and 3 lead
    // from (100, 100) to (0, 250).
    const struct {
        float driftX;
        float speed;
        int frames;
        sf::Vector2f end;
        float rotation;
    } flights[] = {
        {5, 0, 1, {105, 100}, 6},
        {5, 0, 15, {175, 100}, 90},
        {-2, 3, 1, {98, 103}, 6},
        {-2, 3, 50, {0, 250}, 300},
    };
    for (const auto& f : flights) {
        SCOPED_TRACE(testing::Message() << "steps (" << f.driftX << ", " << f.speed << "), " << f.frames << " frames");
        EBossBullet bullet(100, 100, f.driftX, f.speed);
        EXPECT_EQ(bullet.sprite.getOrigin(), sf::Vector2f(8, 8));
        for (int frame = 0; frame < f.frames; ++frame)
            runFrame(bullet);
        EXPECT_EQ(sf::Vector2f(bullet.x, bullet.y), f.end);
        // The origin (8, 8) at a scale of 4 lies 32 pixels from the corner.
        EXPECT_EQ(bullet.sprite.getPosition(), f.end + sf::Vector2f(32, 32));
        EXPECT_EQ(bullet.hitbox.getPosition(), f.end + sf::Vector2f(32, 32));
        EXPECT_NEAR(rotationDegrees(bullet.sprite), f.rotation, 1e-3);
        EXPECT_EQ(bullet.sprite.getTextureRect(), bullet.frame0);
    }
}
