#include "enemies/EAssault.h"

EAssault::EAssault(int, float) {}

void EAssault::update() {}
