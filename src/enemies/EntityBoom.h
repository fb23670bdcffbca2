#pragma once

#include "entities/DynamicEntity.h"

// A three-cell explosion; the explosion pass ends it after its third step.
class EntityBoom : public DynamicEntity {
public:
    bool playerExplosion;

    EntityBoom(float x, float y, bool playerExplosion);

    void update() override;

private:
    void loadTexture();
};
