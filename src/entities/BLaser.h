#pragma once

#include "entities/Bullet.h"

// One beam of the laser pair: fast and straight up.
class BLaser : public Bullet {
public:
    BLaser(float x, float y, float speed);

    void update() override;

private:
    void loadTexture();
};
