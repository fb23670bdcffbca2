#pragma once

#include "entities/DynamicEntity.h"
#include "entities/LoadFailures.h"

// The shots: they fly in a straight line and never end by themselves.
class Bullet : public DynamicEntity {
protected:
    // Scales the sprite and centres the collision circle on the shot's position.
    void shape(float scaleX, float scaleY, float radius)
    {
        sprite.scale(scaleX, scaleY);
        hitbox.setRadius(radius);
        hitbox.setOrigin(radius, radius);
    }

    // The sprite's corner lies at the given offset from the shot's centre.
    void place(float spriteOffsetX, float spriteOffsetY)
    {
        sprite.setPosition(x + spriteOffsetX, y + spriteOffsetY);
        hitbox.setPosition(x, y);
    }
};
