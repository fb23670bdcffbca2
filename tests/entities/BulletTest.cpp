/*
 * Checks the shots of the player and the enemies without a game: their shape, their path over
 * several updates and the loading of their pictures. As with the enemies, tables hold functions
 * that create a shot, so each test body runs for every kind. Shots are placed differently, though:
 * x and y are the centre of the hit circle, not the corner of the picture.
 */
#include "support/TestHelpers.h"

#include "entities/BEnemy.h"
#include "entities/BLaser.h"
#include "entities/BSimple.h"
#include "entities/BTriple.h"
#include "entities/Tags.h"
#include "sfml/Sfml.h"

#include <functional>
#include <memory>
#include <vector>

namespace {

using BulletTest = EntityTest;

using MakeShot = std::function<Bullet*()>;

// A shot's fixed shape together with the path it must fly.
struct ShotCase {
    const char* name;
    MakeShot make;
    const char* tag;
    sf::Vector2f scale;
    float radius;
    // The offset is -16 times the scale on each axis: a scale of 3 gives -48. Enemy shots are
    // flipped with a vertical scale of -2, which gives +32.
    sf::Vector2f spriteOffset;
    // The shot's (x, y) after the first, second, ... update.
    std::vector<sf::Vector2f> path;
};

// Two enemy shots with different steps tell its (speed, stepX) order apart;
// the triple shot's step is negative so that (stepX, speed) shows as well.
std::vector<ShotCase> shotCases()
{
    // clang-format off
    return {
        {"plain shot accelerates", [] { return new BSimple(100, 500, 2); }, Tags::bullet, {2, 2}, 3, {-32, -32},
         {{100, 497.7f}, {100, 495.1f}, {100, 492.2f}, {100, 489.0f}, {100, 485.5f}, {100, 481.7f}}},
        {"laser rises evenly", [] { return new BLaser(100, 500, 18); }, Tags::bullet, {3, 3}, 3, {-48, -48},
         {{100, 482}, {100, 464}, {100, 446}}},
        {"triple steps sideways", [] { return new BTriple(100, 500, -3, 20); }, Tags::bullet, {3, 3}, 6, {-48, -48},
         {{97, 480}, {94, 460}, {91, 440}}},
        {"enemy shot falls", [] { return new BEnemy(100, 100, 12, 0); }, Tags::enemyBullet, {2, -2}, 3, {-32, 32},
         {{100, 112}, {100, 124}}},
        {"enemy shot drifts", [] { return new BEnemy(100, 100, 12, -2); }, Tags::enemyBullet, {2, -2}, 3, {-32, 32},
         {{98, 112}, {96, 124}}},
        {"enemy shot may rise", [] { return new BEnemy(100, 100, -4, 1); }, Tags::enemyBullet, {2, -2}, 3, {-32, 32},
         {{101, 96}, {102, 92}}},
    };
    // clang-format on
}

} // namespace

TEST_F(BulletTest, EachShotKeepsItsShapeAndFliesItsPath)
{
    for (const ShotCase& c : shotCases()) {
        SCOPED_TRACE(c.name);
        // Checked through the base class, so the update called below must be the virtual one of
        // each kind.
        const std::unique_ptr<Bullet> shot(c.make());
        EXPECT_EQ(shot->tag, c.tag);
        EXPECT_EQ(shot->sprite.getScale(), c.scale);
        EXPECT_EQ(shot->hitbox.getRadius(), c.radius);
        // An origin equal to the radius makes the circle's position its centre.
        EXPECT_EQ(shot->hitbox.getOrigin(), sf::Vector2f(c.radius, c.radius));
        // Shots have no kind, hit points or score of their own, so all three must be 0.
        EXPECT_EQ(shot->kind, 0);
        EXPECT_EQ(shot->hp, 0);
        EXPECT_EQ(shot->points, 0);

        for (std::size_t n = 0; n < c.path.size(); ++n) {
            SCOPED_TRACE(testing::Message() << "after update " << n + 1);
            shot->update();
            // Steps such as 0.3 have no exact float value and their errors add up, hence the
            // tolerance. Circle and sprite are compared exactly below, as they derive from the
            // shot's actual position.
            EXPECT_NEAR(shot->x, c.path[n].x, 1e-3);
            EXPECT_NEAR(shot->y, c.path[n].y, 1e-3);
            EXPECT_EQ(shot->hitbox.getPosition(), sf::Vector2f(shot->x, shot->y));
            EXPECT_EQ(shot->sprite.getPosition(), sf::Vector2f(shot->x, shot->y) + c.spriteOffset);
        }
    }
}

TEST_F(BulletTest, EachShotReadsItsOwnPictureAndReportsAMissingOne)
{
    const LibraryErrors missingPictures;
    // The enemy shot shares the plain shot's picture, and its flipped scale turns it over.
    const struct {
        const char* name;
        MakeShot make;
        const char* picture;
    } pictures[] = {
        {"BSimple", [] { return new BSimple(0, 0, 2); }, "assets/bsimple.png"},
        {"BLaser", [] { return new BLaser(0, 0, 18); }, "assets/blaser.png"},
        {"BTriple", [] { return new BTriple(0, 0, 0, 20); }, "assets/btriple.png"},
        {"BEnemy", [] { return new BEnemy(0, 0, 12, 0); }, "assets/bsimple.png"},
    };
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.name);
        {
            ScratchDirectory scratch;
            // Width and height differ, so swapped sides would show.
            writePicture(p.picture, 8, 4);
            std::unique_ptr<Bullet> shot;
            EXPECT_EQ(outputOf([&] { shot.reset(p.make()); }), "");
            EXPECT_EQ(shot->texture.getSize(), sf::Vector2u(8, 4));
            // No cell is chosen: the whole picture shows.
            EXPECT_EQ(shot->sprite.getTextureRect(), sf::IntRect(sf::Vector2i(0, 0), sf::Vector2i(8, 4)));
            EXPECT_EQ(pictureOf(shot->sprite), &shot->texture);
        }
        {
            // A new, empty scratch directory makes the load fail. The shot must still be created,
            // with a message and without a texture on its sprite.
            ScratchDirectory scratch;
            std::unique_ptr<Bullet> shot;
            EXPECT_EQ(outputOf([&] { shot.reset(p.make()); }), "cannot load Bullet texture");
            EXPECT_EQ(shot->texture.getSize(), sf::Vector2u(0, 0));
            EXPECT_EQ(pictureOf(shot->sprite), nullptr) << "an empty texture draws a white block";
        }
    }
}
