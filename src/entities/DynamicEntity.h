#pragma once

#include "core/Clock.h"
#include "entities/Entity.h"
#include "sfml/Sfml.h"

#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <cstdint>

// The base of every object of the world: cells, circles, clocks and the one
// per-frame operation. Entities are made with new and never copied, since each
// sprite points at its own entity's texture.
class DynamicEntity : public Entity {
public:
    sf::IntRect frame0{{0, 0}, {16, 16}};
    sf::IntRect frame1{{16, 0}, {16, 16}};
    sf::IntRect frame2{{32, 0}, {16, 16}};
    std::int64_t kind = 0;
    int hp = 0;
    int points = 0;
    sf::CircleShape hitbox{0, 30};
    sf::CircleShape redCircle{0, 30};
    sf::CircleShape greenCircle{0, 30};
    float speed = 0;
    float driftX = 0;
    sf::Sprite sprite = spriteWithoutPicture();
    sf::Texture texture;
    Clock actionClock;
    Clock animClock;
    float animTime = 0;
    float frameTime = 0.2f;
    int frameIndex = 0;
    bool aimLeft = false;
    bool aimRight = false;

    // How many entities exist now, the ship among them. Only the long-run
    // tests read it, to see that every entity made is deleted: the registry
    // deletes through base pointers, and counting that from outside would mean
    // replacing the allocator that the memory checkers watch.
    static inline int liveCount = 0;

    DynamicEntity();
    DynamicEntity(const DynamicEntity&) = delete;
    DynamicEntity& operator=(const DynamicEntity&) = delete;
    virtual ~DynamicEntity();

    virtual void update() = 0;

protected:
    // Loads a whole picture into `into` and shows it on the sprite; a failure
    // prints `failureMessage` and leaves the picture empty and the sprite
    // without a picture, so that it draws nothing.
    void loadImage(sf::Texture& into, const char* path, const char* failureMessage);

    // Adds the time since the last call to animTime; true (and animTime back at
    // 0, the excess dropped) once a whole cell time has gathered.
    bool animationStepDue(float cellTime);

    // Two-cell toggle: `first` gives `second`, anything else gives `first`.
    void animateToggle(const sf::IntRect& first, const sf::IntRect& second);
    // Three-cell cycle over frame0, frame1, frame2.
    void animateCycle();
    // Explosion rule: frame0 gives frame1, anything else frame2; counts steps in frameIndex.
    void animateCounted();
};
