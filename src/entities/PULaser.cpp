/*
 * Makes a falling pickup whose kind selects its picture, then drops and animates it on each
 * update. The same kind later tells collectPowerUp what to grant.
 */
#include "entities/PULaser.h"

#include "entities/LoadFailures.h"
#include "entities/Tags.h"

namespace {

struct PowerUpPicture {
    PowerUpKind kind;
    const char* path;
};

// clang-format off
constexpr PowerUpPicture pictures[] = {
    {Laser, "assets/16/pulaser.png"},
    {Triple, "assets/16/putriple.png"},
    {Life, "assets/16/pulife.png"},
    {XBlast, "assets/16/puxblast.png"},
    {Energy, "assets/16/puenergy.png"},
};
// clang-format on

} // namespace

PULaser::PULaser(float startX, float startY, int powerUpKind)
{
    x = startX;
    y = startY;
    // The kind must be stored before loadTexture runs, since that searches the pictures by it.
    kind = powerUpKind;
    speed = 5;
    tag = Tags::powerUp;
    loadTexture();
    sprite.scale(sf::Vector2f(4, 4));
    hitbox.setRadius(20);
}

void PULaser::loadTexture()
{
    // A kind without a picture leaves the sprite without a texture at all.
    for (const PowerUpPicture& picture : pictures) {
        if (picture.kind == kind) {
            loadImage(texture, picture.path, playerTextureFailure);
            sprite.setTextureRect(frame0);
        }
    }
}

void PULaser::update()
{
    y += speed;
    sprite.setPosition(sf::Vector2f(x, y));
    // The origin stays at the circle's corner, so 12 plus the radius of 20 puts the drawn centre
    // 32 pixels in, the middle of a 16-pixel cell scaled by 4.
    hitbox.setPosition(sf::Vector2f(x + 12, y + 12));
    animateCycle();
}
