#include "enemies/ECannon.h"

ECannon::ECannon(bool, int) : waypointIndex(0), fromLeft(false) {}

void ECannon::update() {}
