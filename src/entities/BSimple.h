#pragma once

#include "entities/Bullet.h"

// The plain shot: it speeds up as it rises.
class BSimple : public Bullet {
public:
    float acceleration = 0.3f;

    BSimple(float x, float y, float speed);

    void update() override;

private:
    void loadTexture();
};
