#pragma once

#include "enemies/EnemyKind.h"
#include "enemies/EnemyStats.h"
#include "entities/DynamicEntity.h"
#include "entities/LoadFailures.h"

// Everything hostile that can be shot down and hurts on contact.
class Enemy : public DynamicEntity {
public:
    explicit Enemy(EnemyRow row);

protected:
    // The class's row of the enemies' table.
    const EnemyStats& stats;

    // The placement every kind uses unless it says otherwise: sprite at the
    // position, circle one radius further right and down.
    void place();
};
