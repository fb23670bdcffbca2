#include "enemies/BossAries.h"

#include "enemies/Steering.h"
#include "entities/LoadFailures.h"
#include "entities/Tags.h"

BossAries::BossAries() : stats(enemyStats(EnemyRow::BossAries))
{
    giveStats(*this, stats);
    x = stats.x;
    tag = Tags::boss;
    loadTexture();
    sprite.scale(sf::Vector2f(stats.scale, stats.scale));
}

void BossAries::loadTexture()
{
    loadImage(texture, stats.picture, enemyTextureFailure);
    sprite.setTextureRect(bossFrame0);
}

void BossAries::update()
{
    // Standing on a corner skips the picture step too, so that frame's time
    // is counted on the next one.
    if (!followRoute(*this, waypoints, waypointIndex))
        return;
    sprite.setPosition(sf::Vector2f(x, y));
    greenCircle.setPosition(sf::Vector2f(x + bodyOffsetX, y));
    // Placed before the picture step, so the circle follows a switch one frame late.
    hitbox.setPosition(sf::Vector2f(x + bodyOffsetX, y + hitboxOffsetY));
    redCircle.setPosition(sf::Vector2f(x + weakSpotOffset.x, y + weakSpotOffset.y));
    if (!animationStepDue(bossFrameTime))
        return;
    if (sprite.getTextureRect() == bossFrame0) {
        sprite.setTextureRect(bossFrame1);
        hitboxOffsetY = coveredBodyOffsetY;
    } else {
        sprite.setTextureRect(bossFrame0);
        hitboxOffsetY = openBodyOffsetY;
    }
}
