#include "entities/BEnemy.h"

BEnemy::BEnemy(float, float, float, float) {}

void BEnemy::update() {}
