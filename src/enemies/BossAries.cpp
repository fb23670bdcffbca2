#include "enemies/BossAries.h"

BossAries::BossAries() {}

void BossAries::update() {}
