#include "core/Game.h"

#include "entities/BLaser.h"
#include "entities/BSimple.h"
#include "entities/BTriple.h"

#include <cstdlib>

void Game::fire()
{
    // Each volley is placed from the centre of the ship's circle: the plain and
    // triple shots 32 px above it, the laser pair level with it 16 px to each side.
    const sf::Vector2f centre = player->hitbox.getPosition();

    if (!laserWeapon && !tripleWeapon) {
        pendingEntities.push_back(new BSimple(centre.x, centre.y - 32, 2));
        shootSound.play();
    }
    if (laserWeapon) {
        BLaser* left = new BLaser(centre.x - 16, centre.y, 18);
        BLaser* right = new BLaser(centre.x + 16, centre.y, 18);
        pendingEntities.push_back(right);
        pendingEntities.push_back(left);
        shootSound.play();
    }
    if (tripleWeapon) {
        const float spread = static_cast<float>(std::rand() % 5);
        for (const float stepX : {0.0f, -spread, spread})
            pendingEntities.push_back(new BTriple(centre.x, centre.y - 32, stepX, 20));
        shootSound.play();
    }
}
