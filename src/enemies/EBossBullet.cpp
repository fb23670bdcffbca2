#include "enemies/EBossBullet.h"

EBossBullet::EBossBullet(float, float, float, float) {}

void EBossBullet::update() {}
