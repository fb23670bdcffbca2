#include "enemies/EntityBoom.h"

EntityBoom::EntityBoom(float, float, bool) : playerExplosion(false) {}

void EntityBoom::update() {}
