#include "support/TestHelpers.h"

#include "entities/PULaser.h"
#include "entities/Tags.h"
#include "sfml/Sfml.h"

namespace {

struct KindPicture {
    int kind;
    const char* picture;
};

// clang-format off
const KindPicture kindPictures[] = {
    {Laser, "pulaser.png"},
    {Triple, "putriple.png"},
    {Life, "pulife.png"},
    {XBlast, "puxblast.png"},
    {Energy, "puenergy.png"},
};
// clang-format on

} // namespace

// One GL context held for each whole test: without it every object opens and
// closes the display, and under the virtual X server a reopening now and then fails.
using PULaserPicture = EntityTest;
using PULaserMotion = EntityTest;
using PULaserAnimation = EntityTest;

TEST_F(PULaserPicture, EachKindReadsItsOwnPictureAndShowsItsFirstCell)
{
    ScratchDirectory scratch;
    // Every picture gets its own height, so the texture tells which file was read.
    for (const KindPicture& entry : kindPictures)
        writePicture(std::string("assets/16/") + entry.picture, 48, 16 + entry.kind);

    for (const KindPicture& entry : kindPictures) {
        SCOPED_TRACE(entry.picture);
        std::unique_ptr<PULaser> pickup;
        EXPECT_EQ(outputOf([&] { pickup = std::make_unique<PULaser>(0, 0, entry.kind); }), "");
        EXPECT_EQ(pickup->kind, entry.kind);
        EXPECT_EQ(pickup->texture.getSize(), sf::Vector2u(48, 16 + entry.kind));
        EXPECT_EQ(pictureOf(pickup->sprite), &pickup->texture);
        EXPECT_EQ(pickup->sprite.getTextureRect(), pickup->frame0);
    }
}

TEST_F(PULaserPicture, MissingPictureIsReportedAndAKindOutsideTheTableReadsNothing)
{
    const LibraryErrors missingPictures;
    ScratchDirectory scratch;
    struct Case {
        int kind;
        const char* output;
    };
    const Case cases[] = {
        {Laser, "Player texture cannot load"},
        {Energy, "Player texture cannot load"},
        {0, ""},
        {6, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        std::unique_ptr<PULaser> pickup;
        EXPECT_EQ(outputOf([&] { pickup = std::make_unique<PULaser>(100, 200, c.kind); }), c.output);
        // Without a picture read, the sprite has none and draws nothing.
        EXPECT_EQ(pictureOf(pickup->sprite), nullptr);
        // With or without a picture it is a pickup that falls.
        pickup->update();
        EXPECT_EQ(pickup->tag, Tags::powerUp);
        EXPECT_EQ(pickup->y, 205);
    }
}

TEST_F(PULaserMotion, FallsFiveAFrameWithItsCircleTwelvePixelsInFromTheCorner)
{
    PULaser pickup(100, 200, Laser);
    EXPECT_EQ(pickup.sprite.getScale(), sf::Vector2f(4, 4));
    EXPECT_EQ(pickup.hitbox.getRadius(), 20);
    EXPECT_EQ(pickup.hitbox.getOrigin(), sf::Vector2f(0, 0));

    pickup.update();
    EXPECT_EQ(pickup.x, 100);
    EXPECT_EQ(pickup.y, 205);
    EXPECT_EQ(pickup.sprite.getPosition(), sf::Vector2f(100, 205));
    EXPECT_EQ(pickup.hitbox.getPosition(), sf::Vector2f(112, 217));

    pickup.update();
    EXPECT_EQ(pickup.sprite.getPosition(), sf::Vector2f(100, 210));
    EXPECT_EQ(pickup.hitbox.getPosition(), sf::Vector2f(112, 222));
}

TEST_F(PULaserAnimation, CyclesThroughThreeCellsEveryTwoTenthsOfASecond)
{
    PULaser pickup(0, 0, Triple);
    advanceTime(0.15f);
    pickup.update();
    EXPECT_EQ(pickup.sprite.getTextureRect(), pickup.frame0);

    const sf::IntRect expected[] = {pickup.frame1, pickup.frame2, pickup.frame0, pickup.frame1};
    for (const sf::IntRect& cell : expected) {
        advanceTime(0.2f);
        pickup.update();
        EXPECT_EQ(pickup.sprite.getTextureRect(), cell);
    }
}
