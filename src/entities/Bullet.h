#pragma once

#include "entities/DynamicEntity.h"

// The shots: they fly in a straight line and never end by themselves.
class Bullet : public DynamicEntity {
};
