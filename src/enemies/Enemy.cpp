/*
 * Sets the tag and table values that enemies share, and moves sprite and circle to the position.
 */
#include "enemies/Enemy.h"

#include "entities/Tags.h"

Enemy::Enemy(EnemyRow row) : stats(enemyStats(row))
{
    tag = Tags::enemy;
    giveStats(*this, stats);
}

void Enemy::place()
{
    sprite.setPosition(sf::Vector2f(x, y));
    const float r = hitbox.getRadius();
    hitbox.setPosition(sf::Vector2f(x + r, y + r));
}
