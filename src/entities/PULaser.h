#pragma once

#include "entities/DynamicEntity.h"

enum PowerUpKind { Laser = 1, Triple = 2, Life = 3, XBlast = 4, Energy = 5 };

// A falling pickup of any of the five kinds; `kind` tells which.
class PULaser : public DynamicEntity {
public:
    PULaser(float x, float y, int kind);

    void update() override;

private:
    void loadTexture();
};
