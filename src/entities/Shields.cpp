/*
 * Trades one unit of energy for a queued shield and restarts shieldClock; with no energy it does
 * nothing.
 */
#include "core/Game.h"

#include "entities/PEnergyShield.h"

void Game::raiseShield()
{
    if (energy == 0)
        return;
    energyShieldSound.play();
    shieldClock.restart();
    pendingEntities.push_back(new PEnergyShield());
    energy -= 1;
}
