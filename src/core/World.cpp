#include "core/Game.h"
#include "core/WindowPlacement.h"

#include "entities/DynamicEntity.h"
#include "entities/Player.h"
#include "entities/Tags.h"

#include <limits>

namespace {

struct ScrollSpeed {
    int belowFrame;
    float layer1;
    float layer2;
};

// The run opens with a rush that settles into a slow drift. The steps of each
// stage add up so that every copy lands exactly on 960 before it wraps.
constexpr ScrollSpeed scrollSpeeds[] = {
    {120, 16, 24},
    {130, 7, 10},
    {140, 3, 4},
    {std::numeric_limits<int>::max(), 0.5f, 1},
};

void wrap(sf::Sprite& copy)
{
    // Equality, not "past": only a copy that starts its run at 0 or -960 lands
    // on 960, and the level intro puts every copy back there before play.
    if (copy.getPosition().y == frameHeight)
        copy.setPosition(sf::Vector2f(0, -frameHeight));
}

} // namespace

void Game::updateWorld()
{
    player->update();
    for (std::size_t i = 0; i < entities.size(); ++i)
        entities[i]->update();

    for (DynamicEntity* shield : entitiesWithTag(Tags::shield)) {
        const sf::Vector2f place(player->x - shieldOffset, player->y - shieldOffset);
        shield->sprite.setPosition(place);
        shield->hitbox.setPosition(place);
        if (shield->actionClock.getElapsedTime().asSeconds() > 2)
            shield->alive = false;
    }

    const ScrollSpeed* speed = scrollSpeeds;
    while (frameCount >= speed->belowFrame)
        ++speed;
    bg1Sprite.move(sf::Vector2f(0, speed->layer1));
    bg1SpriteNext.move(sf::Vector2f(0, speed->layer1));
    bg2Sprite.move(sf::Vector2f(0, speed->layer2));
    bg2SpriteNext.move(sf::Vector2f(0, speed->layer2));

    for (sf::Sprite* copy : {&bg1Sprite, &bg1SpriteNext, &bg2Sprite, &bg2SpriteNext})
        wrap(*copy);
}
