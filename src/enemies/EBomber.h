#pragma once

#include "enemies/Enemy.h"

#include <cstdint>

// Drops in, hovers two seconds raining shots, climbs out; red after its first hit.
class EBomber : public Enemy {
public:
    Clock phaseClock;

    explicit EBomber(std::int64_t lane);

    void update() override;

private:
    void loadTexture();
};
