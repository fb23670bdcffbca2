#pragma once

#include "entities/Tags.h"

#include <string>

// Position, category tag and the alive flag shared by every game object.
class Entity {
public:
    float x = 0;
    float y = 0;
    std::string tag = Tags::untagged;
    bool alive = true;

    float getX() const { return x; }
    float getY() const { return y; }
    void setX(float newX) { x = newX; }
    void setY(float newY) { y = newY; }
};
