/*
 * Steers the ship from four movement flags, then brings the sprite and circle to the new position.
 * The order matters, since fire and the collision tests read the circle's position.
 */
#include "entities/Player.h"

#include "entities/LoadFailures.h"

Player::Player(float startX, float startY, float startSpeed)
{
    x = startX;
    y = startY;
    speed = startSpeed;
    hp = startLives;
    points = 0;
    loadTexture();
    sprite.scale(sf::Vector2f(4, 4));
    hitbox.setRadius(24);
    hitbox.setOrigin(sf::Vector2f(hitbox.getRadius(), hitbox.getRadius()));
}

void Player::loadTexture()
{
    loadImage(playerTexture, "assets/16/player.png", playerTextureFailure);
    sprite.setTextureRect(frame0);
}

void Player::update()
{
    // The axes are handled separately: a diagonal moves the full speed on both, and opposite flags
    // cancel out while both bounds allow the step.
    if (moveUp && y > topBound)
        y -= speed;
    if (moveDown && y < bottomBound)
        y += speed;
    if (moveLeft && x > leftBound)
        x -= speed;
    if (moveRight && x < rightBound)
        x += speed;
    sprite.setPosition(sf::Vector2f(x, y));
    const float r = hitbox.getRadius();
    // With its origin at its centre, the radius-24 circle is centred at (x + 31, y + 36).
    hitbox.setPosition(sf::Vector2f(x + r + 7, y + r + 12));
    animateToggle(frame0, frame1);
}
