#pragma once

#include "entities/Bullet.h"

// One shot of the triple spread; the sideways step comes before the speed.
class BTriple : public Bullet {
public:
    float stepX = 0;

    BTriple(float x, float y, float stepX, float speed);

    void update() override;

private:
    void loadTexture();
};
