#pragma once

#include "entities/DynamicEntity.h"

// The short-lived bubble around the ship; the world pass pins it to the ship and ends it.
class PEnergyShield : public DynamicEntity {
public:
    sf::IntRect shieldFrame0{{0, 0}, {32, 32}};
    sf::IntRect shieldFrame1{{32, 0}, {32, 32}};

    PEnergyShield();

    void update() override;

private:
    void loadTexture();
};
