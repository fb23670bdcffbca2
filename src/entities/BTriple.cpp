#include "entities/BTriple.h"

BTriple::BTriple(float, float, float, float) {}

void BTriple::update() {}
