#include "entities/PEnergyShield.h"

#include "entities/LoadFailures.h"
#include "entities/Tags.h"

PEnergyShield::PEnergyShield()
{
    tag = Tags::shield;
    loadTexture();
    sprite.scale(sf::Vector2f(4, 4));
    hitbox.setRadius(64);
    actionClock.restart();
}

void PEnergyShield::loadTexture()
{
    loadImage(texture, "assets/16/energyshield.png", playerTextureFailure);
    sprite.setTextureRect(shieldFrame0);
}

void PEnergyShield::update()
{
    // The world pass places the shield on the ship; here it only animates.
    animateToggle(shieldFrame0, shieldFrame1);
}
