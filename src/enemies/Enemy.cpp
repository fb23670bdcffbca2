#include "enemies/Enemy.h"

Enemy::Enemy() {}

void Enemy::place() {}
