#pragma once

#include "entities/DynamicEntity.h"
#include "entities/LoadFailures.h"
#include "entities/ShotStats.h"

// The shots: they fly in a straight line and never end by themselves.
class Bullet : public DynamicEntity {
protected:
    Bullet(ShotRow row, float startX, float startY, float startSpeed) : stats(shotStats(row))
    {
        tag = stats.tag;
        x = startX;
        y = startY;
        speed = startSpeed;
    }

    // The class's row of the shots' table.
    const ShotStats& stats;

    // Scales the sprite and centres the collision circle on the shot's position.
    void shape()
    {
        sprite.scale(sf::Vector2f(stats.scaleX, stats.scaleY));
        hitbox.setRadius(stats.radius);
        hitbox.setOrigin(sf::Vector2f(stats.radius, stats.radius));
    }

    // The sprite's corner lies at the row's offset from the shot's centre.
    void place()
    {
        sprite.setPosition(sf::Vector2f(x + stats.spriteOffsetX, y + stats.spriteOffsetY));
        hitbox.setPosition(sf::Vector2f(x, y));
    }
};
