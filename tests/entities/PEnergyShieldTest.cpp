/*
 * Checks how the player's shield is built and animated. Construction is run inside outputOf, so
 * that what it prints can be compared along with the texture, cells and circle it sets up. The
 * animation test then drives update with hand-advanced time and checks that only the shown cell
 * changes.
 */
#include "support/TestHelpers.h"

#include "entities/PEnergyShield.h"
#include "entities/Tags.h"

#include <memory>

// One GL context held for each whole test: without it every object opens and
// closes the display, and under the virtual X server a reopening now and then fails.
using PEnergyShieldPicture = EntityTest;
using PEnergyShieldAnimation = EntityTest;

TEST_F(PEnergyShieldPicture, ReadsItsPictureAndShowsItsOwnFirstCell)
{
    ScratchDirectory scratch;
    // The constructor reads the picture, so the file must be in place before make_unique runs. The
    // texture has to report this same 64x33 size, which shows that it was read from here.
    writePicture("assets/16/energyshield.png", 64, 33);
    std::unique_ptr<PEnergyShield> shield;
    EXPECT_EQ(outputOf([&] { shield = std::make_unique<PEnergyShield>(); }), "");
    EXPECT_EQ(shield->texture.getSize(), sf::Vector2u(64, 33));
    EXPECT_EQ(shield->sprite.getTextureRect(), sf::IntRect(sf::Vector2i(0, 0), sf::Vector2i(32, 32)));
    EXPECT_EQ(shield->shieldFrame1, sf::IntRect(sf::Vector2i(32, 0), sf::Vector2i(32, 32)));
    EXPECT_EQ(shield->tag, Tags::shield);
    EXPECT_EQ(shield->sprite.getScale(), sf::Vector2f(4, 4));
    EXPECT_EQ(shield->hitbox.getRadius(), 64);
    EXPECT_EQ(shield->hitbox.getOrigin(), sf::Vector2f(0, 0));
}

TEST_F(PEnergyShieldPicture, MissingPictureIsReportedWithTheShipsMessage)
{
    const LibraryErrors missingPictures;
    ScratchDirectory scratch;
    std::unique_ptr<PEnergyShield> shield;
    EXPECT_EQ(outputOf([&] { shield = std::make_unique<PEnergyShield>(); }), "Player texture cannot load");
    // The cell is set whether or not the picture loads, so a failed load still leaves the sprite
    // on its first one.
    EXPECT_EQ(shield->sprite.getTextureRect(), shield->shieldFrame0);
}

TEST_F(PEnergyShieldAnimation, TogglesItsTwoCellsAndLeavesPlacingToTheWorldPass)
{
    PEnergyShield shield;
    shield.sprite.setPosition(sf::Vector2f(448, 768));
    shield.hitbox.setPosition(sf::Vector2f(448, 768));

    advanceTime(0.15f);
    shield.update();
    EXPECT_EQ(shield.sprite.getTextureRect(), shield.shieldFrame0);

    // The first step brings the gathered time from 0.15 to 0.35 s, past the 0.2 s a cell lasts,
    // and each further 0.2 s toggles again.
    const sf::IntRect expected[] = {shield.shieldFrame1, shield.shieldFrame0, shield.shieldFrame1};
    for (const sf::IntRect& cell : expected) {
        advanceTime(0.2f);
        shield.update();
        EXPECT_EQ(shield.sprite.getTextureRect(), cell);
    }
    EXPECT_EQ(shield.sprite.getPosition(), sf::Vector2f(448, 768));
    EXPECT_EQ(shield.hitbox.getPosition(), sf::Vector2f(448, 768));
}
