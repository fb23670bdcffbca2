#pragma once

#include "entities/DynamicEntity.h"

#include <SFML/System/Vector2.hpp>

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

    // Where a game and each life after a hit start the ship, and the lives a
    // game starts with.
    inline static const sf::Vector2f startPosition{480, 800};
    static constexpr int startLives = 3;

    Player(float x, float y, float speed);

    void update() override;

private:
    void loadTexture();
};
