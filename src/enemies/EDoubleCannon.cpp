#include "enemies/EDoubleCannon.h"

EDoubleCannon::EDoubleCannon(bool) : fromLeft(false) {}

void EDoubleCannon::update() {}
