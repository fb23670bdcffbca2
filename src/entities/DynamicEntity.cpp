/*
 * Gives every entity its circles, its picture loading and its cell animation. The three animate
 * methods share animationStepDue as their timer and take the sprite's current cell as their state,
 * so a class sets its first cell after loading and calls one of them from update.
 */
#include "entities/DynamicEntity.h"

#include <cstdio>

namespace {

// Only the outline is visible, as the fill is fully transparent.
void setUpCircle(sf::CircleShape& circle, sf::Color outline)
{
    circle.setFillColor(sf::Color(0, 0, 0, 0));
    circle.setOutlineColor(outline);
    circle.setOutlineThickness(2);
}

} // namespace

DynamicEntity::DynamicEntity()
{
    setUpCircle(hitbox, sf::Color(255, 255, 255, 255));
    setUpCircle(redCircle, sf::Color(255, 0, 0, 255));
    setUpCircle(greenCircle, sf::Color(0, 255, 0, 255));
    liveCount += 1;
}

DynamicEntity::~DynamicEntity()
{
    liveCount -= 1;
}

void DynamicEntity::loadImage(sf::Texture& into, const char* path, const char* failureMessage)
{
    // An empty texture would be drawn as a white block of the cell's size;
    // a sprite without one draws nothing. The failure's text is a fixed output
    // (docs/architecture.md).
    if (into.loadFromFile(path))
        showPicture(sprite, into);
    else
        std::printf("%s", failureMessage);
}

bool DynamicEntity::animationStepDue(float cellTime)
{
    animTime += animClock.restart().asSeconds();
    if (animTime < cellTime)
        return false;
    // With a cell time of 0.2, gathering 0.15 and then 0.08 gives one step and drops the extra
    // 0.03. A pause of a whole second likewise gives one step, not five.
    animTime = 0;
    return true;
}

void DynamicEntity::animateToggle(const sf::IntRect& first, const sf::IntRect& second)
{
    if (animationStepDue(frameTime))
        sprite.setTextureRect(sprite.getTextureRect() == first ? second : first);
}

void DynamicEntity::animateCycle()
{
    if (!animationStepDue(frameTime))
        return;
    const sf::IntRect current = sprite.getTextureRect();
    // Both frame2 and a cell that is none of the three lead back to frame0.
    sprite.setTextureRect(current == frame0 ? frame1 : current == frame1 ? frame2 : frame0);
}

void DynamicEntity::animateCounted()
{
    if (!animationStepDue(frameTime))
        return;
    // The count goes on after the picture has stopped changing: step 1 shows frame1, steps 2 and 3
    // both show frame2.
    frameIndex += 1;
    sprite.setTextureRect(sprite.getTextureRect() == frame0 ? frame1 : frame2);
}
