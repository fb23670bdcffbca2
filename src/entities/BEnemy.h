#pragma once

#include "entities/Bullet.h"

// The enemies' shot: the plain shot's picture upside down; the speed comes before the sideways step.
class BEnemy : public Bullet {
public:
    float stepX = 0;

    BEnemy(float x, float y, float speed, float stepX);

    void update() override;

private:
    void loadTexture();
};
