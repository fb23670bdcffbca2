#include "entities/BLaser.h"

BLaser::BLaser(float, float, float) {}

void BLaser::update() {}
