#pragma once

#include "enemies/Enemy.h"

// The boss's spinning projectile; the sideways step comes before the vertical one.
class EBossBullet : public Enemy {
public:
    EBossBullet(float x, float y, float driftX, float speed);

    void update() override;

private:
    void loadTexture();
};
