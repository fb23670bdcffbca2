#include "entities/PULaser.h"

PULaser::PULaser(float, float, int) {}

void PULaser::update() {}
