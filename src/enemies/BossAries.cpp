#include "enemies/BossAries.h"

#include "enemies/EnemyKind.h"
#include "enemies/Steering.h"
#include "entities/LoadFailures.h"
#include "entities/Tags.h"

BossAries::BossAries()
{
    x = 100;
    y = -99;
    speed = 3;
    hp = 100;
    tag = Tags::boss;
    kind = Boss;
    loadTexture();
    hitbox.setRadius(120);
    redCircle.setRadius(32);
    greenCircle.setRadius(120);
    sprite.scale(4, 4);
}

void BossAries::loadTexture()
{
    loadImage(texture, "assets/16/bossaries.png", enemyTextureFailure);
    sprite.setTextureRect(bossFrame0);
}

void BossAries::update()
{
    // Standing on a corner skips the picture step too, so that frame's time
    // is counted on the next one.
    if (!followRoute(*this, waypoints, waypointIndex))
        return;
    sprite.setPosition(x, y);
    greenCircle.setPosition(x + 10, y);
    // Placed before the picture step, so the circle follows a switch one frame late.
    hitbox.setPosition(x + 10, y + hitboxOffsetY);
    redCircle.setPosition(x + 95, y + 160);
    if (!animationStepDue(bossFrameTime))
        return;
    if (sprite.getTextureRect() == bossFrame0) {
        sprite.setTextureRect(bossFrame1);
        hitboxOffsetY = 0;
    } else {
        sprite.setTextureRect(bossFrame0);
        hitboxOffsetY = -30;
    }
}
