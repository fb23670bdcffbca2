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

    // The range of the ship's position. Each bound is tested before the step,
    // so the ship may pass it by less than a step.
    static constexpr float leftBound = 0;
    static constexpr float rightBound = 960;
    static constexpr float topBound = 4;
    static constexpr float bottomBound = 894;

    Player(float x, float y, float speed);

    void update() override;

private:
    void loadTexture();
};
