#include "enemies/EBomber.h"

EBomber::EBomber(std::int64_t) {}

void EBomber::update() {}
