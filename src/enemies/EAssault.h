#pragma once

#include "enemies/Enemy.h"

// Dives straight down at high speed with a small sideways drift.
class EAssault : public Enemy {
public:
    EAssault(int x, float driftX);

    void update() override;

private:
    void loadTexture();
};
