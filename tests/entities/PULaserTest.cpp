#include "AssetSandbox.h"
#include "TestGame.h"

#include "entities/PULaser.h"

#include <cstdio>
#include <string>

namespace {

struct KindPicture {
    int kind;
    const char* picture;
};

const KindPicture kindPictures[] = {
    {Laser, "pulaser.png"},
    {Triple, "putriple.png"},
    {Life, "pulife.png"},
    {XBlast, "puxblast.png"},
    {Energy, "puenergy.png"},
};

std::string capturedOutput()
{
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

} // namespace

TEST(PULaserPicture, EachKindReadsItsOwnPictureAndShowsItsFirstCell)
{
    AssetSandbox sandbox;
    // Every picture gets its own height, so the texture tells which file was read.
    for (const KindPicture& entry : kindPictures)
        sandbox.writePicture(entry.picture, 48, 16 + entry.kind);

    for (const KindPicture& entry : kindPictures) {
        SCOPED_TRACE(entry.picture);
        testing::internal::CaptureStdout();
        PULaser pickup(0, 0, entry.kind);
        EXPECT_EQ(capturedOutput(), "");
        EXPECT_EQ(pickup.kind, entry.kind);
        EXPECT_EQ(pickup.texture.getSize(), sf::Vector2u(48, 16 + entry.kind));
        EXPECT_EQ(pickup.sprite.getTexture(), &pickup.texture);
        EXPECT_EQ(pickup.sprite.getTextureRect(), pickup.frame0);
    }
}

TEST(PULaserPicture, MissingPictureIsReportedAndAKindOutsideTheTableReadsNothing)
{
    AssetSandbox sandbox;
    struct Case {
        int kind;
        const char* output;
        bool hasTexture;
    };
    const Case cases[] = {
        {Laser, "Player texture cannot load", true},
        {Energy, "Player texture cannot load", true},
        {0, "", false},
        {6, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        testing::internal::CaptureStdout();
        PULaser pickup(100, 200, c.kind);
        EXPECT_EQ(capturedOutput(), c.output);
        EXPECT_EQ(pickup.sprite.getTexture() != nullptr, c.hasTexture);
        // With or without a picture it is a pickup that falls.
        pickup.update();
        EXPECT_EQ(pickup.tag, "powerup");
        EXPECT_EQ(pickup.y, 205);
    }
}

TEST(PULaserMotion, FallsFiveAFrameWithItsCircleTwelvePixelsInFromTheCorner)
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

TEST(PULaserAnimation, CyclesThroughThreeCellsEveryTwoTenthsOfASecond)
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
