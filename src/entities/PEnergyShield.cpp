#include "entities/PEnergyShield.h"

PEnergyShield::PEnergyShield() {}

void PEnergyShield::update() {}
