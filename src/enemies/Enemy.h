#pragma once

#include "enemies/EnemyKind.h"
#include "entities/DynamicEntity.h"
#include "entities/LoadFailures.h"

// Everything hostile that can be shot down and hurts on contact.
class Enemy : public DynamicEntity {
public:
    Enemy();

protected:
    // The placement every kind uses unless it says otherwise: sprite at the
    // position, circle one radius further right and down.
    void place();
};
