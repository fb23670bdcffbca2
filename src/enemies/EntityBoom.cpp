/*
 * Builds an explosion at a given point and plays it. Each update may raise frameIndex through
 * animateCounted, and updateExplosions reads that count to end it.
 */
#include "enemies/EntityBoom.h"

#include "entities/LoadFailures.h"
#include "entities/Tags.h"

EntityBoom::EntityBoom(float startX, float startY, bool ofPlayer) : playerExplosion(ofPlayer)
{
    tag = Tags::explosion;
    x = startX;
    y = startY;
    loadTexture();
    sprite.scale(sf::Vector2f(4, 4));
}

void EntityBoom::loadTexture()
{
    // The first cell must be set here: animateCounted recognises the start by comparing the
    // sprite's cell with frame0.
    loadImage(texture, playerExplosion ? "assets/16/pboom.png" : "assets/16/eboom.png", enemyTextureFailure);
    sprite.setTextureRect(frame0);
}

void EntityBoom::update()
{
    sprite.setPosition(sf::Vector2f(x, y));
    animateCounted();
}
