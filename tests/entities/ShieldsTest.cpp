/*
 * Checks raiseShield with and without energy to spend: the charge, the queued shield, the shield
 * clock and the cue must change together or not at all.
 */
#include "support/AudioCues.h"
#include "support/SceneHelpers.h"
#include "support/TestHelpers.h"

#include "entities/PEnergyShield.h"

using RaiseShieldTest = GameTest;

TEST_F(RaiseShieldTest, SpendsAChargeForAShieldAndDoesNothingAtAllWithoutOne)
{
    struct Case {
        int energyBefore;
        bool raises;
        int energyAfter;
    };
    const Case cases[] = {{0, false, 0}, {1, true, 0}, {3, true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.energyBefore);
        game->energy = c.energyBefore;
        game->energyShieldSound.stop();
        // Makes a restarted clock (0) differ from one left alone (5). The refused case comes
        // first, with nothing on the clock yet.
        advanceTime(5);

        game->raiseShield();

        EXPECT_EQ(game->energy, c.energyAfter);
        EXPECT_EQ(pendingOf<PEnergyShield>(*game).size(), c.raises ? 1u : 0u);
        EXPECT_EQ(game->pendingEntities.size(), c.raises ? 1u : 0u);
        EXPECT_EQ(game->shieldClock.getElapsedTime().asSeconds(), c.raises ? 0.0f : 5.0f);
        EXPECT_EQ(playing(game->energyShieldSound), c.raises);
        takePending(*game);
    }
}
