#pragma once

#include "entities/DynamicEntity.h"

// The ship the user steers. Never registered: the Game holds it for the whole run.
class Player : public DynamicEntity {
public:
    sf::Texture playerTexture;
    bool moveLeft = false;
    bool moveUp = false;
    bool moveRight = false;
    bool moveDown = false;

    Player(float x, float y, float speed);

    void update() override;

private:
    void loadTexture();
};
