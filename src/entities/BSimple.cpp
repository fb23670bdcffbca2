#include "entities/BSimple.h"

BSimple::BSimple(float, float, float) {}

void BSimple::update() {}
