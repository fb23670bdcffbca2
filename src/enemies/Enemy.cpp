#include "enemies/Enemy.h"

#include "entities/Tags.h"

Enemy::Enemy(EnemyRow row) : stats(enemyStats(row))
{
    tag = Tags::enemy;
    giveStats(*this, stats);
    hitbox.setRadius(32);
    hitbox.setOrigin(hitbox.getRadius(), hitbox.getRadius());
}

void Enemy::place()
{
    sprite.setPosition(x, y);
    // Read back, since the eye narrows its circle after this base has set it.
    const float r = hitbox.getRadius();
    hitbox.setPosition(x + r, y + r);
}
