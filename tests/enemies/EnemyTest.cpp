/*
 * Checks what the enemy kinds have in common: their starting values, the placing and blinking of
 * their pictures, and the loading of their textures. Tables pair each kind with a function that
 * creates it, so one test body serves them all and a new kind needs just new rows. Creation is put
 * off until the row runs, which lets the texture test prepare the directory first and catch what
 * the constructor prints.
 */
#include "support/TestHelpers.h"

#include "enemies/BossAries.h"
#include "enemies/EAssault.h"
#include "enemies/EBomber.h"
#include "enemies/EBossBullet.h"
#include "enemies/ECannon.h"
#include "enemies/EDoubleCannon.h"
#include "enemies/Eeye.h"
#include "enemies/EntityBoom.h"
#include "entities/Tags.h"
#include "sfml/Sfml.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace {

using EnemyTest = EntityTest;

using MakeEntity = std::function<DynamicEntity*()>;

// The values a freshly built enemy must show before its first update.
struct KindCase {
    const char* name;
    MakeEntity make;
    // The number by which the game tells the kinds apart, compared as a 64-bit value.
    std::int64_t kind;
    int hp;
    int points;
    float speed;
    // The sideways step per frame; in this table the assault and the boss bullet have one.
    float driftX;
    sf::Vector2f start;
    float radius;
};

// The bomber's lanes start at 250 * (lane + 1). The boss bullet's four arguments all differ, so a
// mix-up of x, y, drift and speed would show.
const KindCase kindCases[] = {
    {"cannon from the left", [] { return new ECannon(true, 0); }, 2, 1, 250, 10, 0, {-50, -50}, 32},
    {"cannon from the right", [] { return new ECannon(false, 3); }, 2, 1, 250, 10, 0, {1074, -50}, 32},
    {"double cannon from the left", [] { return new EDoubleCannon(true); }, 1, 1, 100, 5, 0, {-50, 0}, 32},
    {"double cannon from the right", [] { return new EDoubleCannon(false); }, 1, 1, 100, 5, 0, {1010, 0}, 32},
    {"assault", [] { return new EAssault(300, -2); }, 10, 1, 500, 14, -2, {300, -50}, 32},
    {"bomber lane 0", [] { return new EBomber(0); }, 4, 2, 1000, 10, 0, {250, -50}, 32},
    {"bomber lane 1", [] { return new EBomber(1); }, 4, 2, 1000, 10, 0, {500, -50}, 32},
    {"bomber lane 2", [] { return new EBomber(2); }, 4, 2, 1000, 10, 0, {750, -50}, 32},
    {"eye", [] { return new Eeye(128); }, 6, 100, 10000, 2, 0, {128, -50}, 24},
    {"boss bullet", [] { return new EBossBullet(10, 20, 3, 4); }, 0, 1, 50, 4, 3, {10, 20}, 32},
};

} // namespace

TEST_F(EnemyTest, EachKindStartsWithItsOwnValues)
{
    for (const KindCase& c : kindCases) {
        SCOPED_TRACE(c.name);
        // The test owns the enemy here, as no game takes it over.
        const std::unique_ptr<DynamicEntity> enemy(c.make());
        EXPECT_EQ(enemy->tag, Tags::enemy);
        EXPECT_EQ(enemy->kind, c.kind);
        EXPECT_EQ(enemy->hp, c.hp);
        EXPECT_EQ(enemy->points, c.points);
        EXPECT_EQ(enemy->speed, c.speed);
        EXPECT_EQ(enemy->driftX, c.driftX);
        EXPECT_EQ(sf::Vector2f(enemy->x, enemy->y), c.start);
        EXPECT_EQ(enemy->hitbox.getRadius(), c.radius);
        // The eye's narrower circle keeps the others' origin.
        EXPECT_EQ(enemy->hitbox.getOrigin(), sf::Vector2f(32, 32));
        EXPECT_EQ(enemy->sprite.getScale(), sf::Vector2f(4, 4));
        // The first cell shows from the start, without waiting for an update.
        EXPECT_EQ(enemy->sprite.getTextureRect(), enemy->frame0);
        EXPECT_FALSE(enemy->aimLeft);
        EXPECT_FALSE(enemy->aimRight);
    }
}

TEST_F(EnemyTest, MovingKindsPlaceSpriteAndCircleAndBlinkEveryFifthOfASecond)
{
    const struct {
        const char* name;
        MakeEntity make;
    } blinkers[] = {
        {"double cannon", [] { return new EDoubleCannon(true); }},
        {"assault", [] { return new EAssault(500, 1); }},
        {"bomber", [] { return new EBomber(1); }},
        {"eye", [] { return new Eeye(64); }},
    };
    // Seconds before each update and the cell shown after it: reaching 0.2 s
    // exactly changes the cell, and the time beyond 0.2 s is dropped.
    const struct {
        float seconds;
        bool secondCell;
    } steps[] = {{0, false}, {0.1f, false}, {0.1f, true}, {0.35f, false}, {0.1f, false}, {0.1f, true}};

    for (const auto& b : blinkers) {
        SCOPED_TRACE(b.name);
        const std::unique_ptr<DynamicEntity> enemy(b.make());
        // All steps run on the same enemy, because each one builds on the time and cell left by
        // the one before.
        for (const auto& step : steps) {
            runFrame(*enemy, step.seconds);
            const float r = enemy->hitbox.getRadius();
            EXPECT_EQ(enemy->sprite.getPosition(), sf::Vector2f(enemy->x, enemy->y));
            // The circle is placed by adding its own radius to the corner, 24 for the eye and 32
            // for the other three.
            EXPECT_EQ(enemy->hitbox.getPosition(), sf::Vector2f(enemy->x + r, enemy->y + r));
            EXPECT_EQ(enemy->sprite.getTextureRect(), step.secondCell ? enemy->frame1 : enemy->frame0);
        }
    }
}

TEST_F(EnemyTest, EveryEnemyPictureFollowsTheTextureConvention)
{
    const LibraryErrors missingPictures;
    const struct {
        const char* name;
        MakeEntity make;
        const char* picture;
        sf::Vector2u size;
        // The first cell is a square as high as the picture: 16 for the small kinds, 64 for the
        // boss.
        sf::IntRect firstCell;
    } pictures[] = {
        {"cannon", [] { return new ECannon(true, 0); }, "assets/16/ecannon.png", {48, 16}, {{0, 0}, {16, 16}}},
        {"double cannon",
         [] { return new EDoubleCannon(false); },
         "assets/16/edoublecannon.png",
         {32, 16},
         {{0, 0}, {16, 16}}},
        {"assault", [] { return new EAssault(0, 0); }, "assets/16/eassault.png", {32, 16}, {{0, 0}, {16, 16}}},
        {"bomber", [] { return new EBomber(0); }, "assets/16/ebomber.png", {32, 16}, {{0, 0}, {16, 16}}},
        {"eye", [] { return new Eeye(0); }, "assets/16/eye.png", {32, 16}, {{0, 0}, {16, 16}}},
        {"boss bullet",
         [] { return new EBossBullet(0, 0, 0, 0); },
         "assets/16/bossbullet.png",
         {16, 16},
         {{0, 0}, {16, 16}}},
        {"boss", [] { return new BossAries(); }, "assets/16/bossaries.png", {128, 64}, {{0, 0}, {64, 64}}},
        {"player's explosion",
         [] { return new EntityBoom(0, 0, true); },
         "assets/16/pboom.png",
         {48, 16},
         {{0, 0}, {16, 16}}},
        {"enemy's explosion",
         [] { return new EntityBoom(0, 0, false); },
         "assets/16/eboom.png",
         {48, 16},
         {{0, 0}, {16, 16}}},
    };
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.name);
        {
            // Each half has its own scratch directory. The block ends the first one before the
            // second begins, so the picture written here does not turn up in the half that needs
            // it missing.
            ScratchDirectory scratch;
            writePicture(p.picture, p.size.x, p.size.y);
            std::unique_ptr<DynamicEntity> entity;
            // The entity is built inside the capture, since the constructor is what loads the
            // texture. A successful load prints nothing.
            EXPECT_EQ(outputOf([&] { entity.reset(p.make()); }), "");
            EXPECT_EQ(entity->texture.getSize(), p.size);
            // The sprite must point at the texture inside this very entity, so the address is
            // compared and not the content.
            EXPECT_EQ(pictureOf(entity->sprite), &entity->texture);
            EXPECT_EQ(entity->sprite.getTextureRect(), p.firstCell);
        }
        {
            ScratchDirectory scratch;
            std::unique_ptr<DynamicEntity> entity;
            // The boss and both explosions report with the same words as the enemies. A missing
            // picture leaves the entity usable, not half built.
            EXPECT_EQ(outputOf([&] { entity.reset(p.make()); }), "cannot load Enemy texture");
            EXPECT_EQ(entity->texture.getSize(), sf::Vector2u(0, 0));
            EXPECT_EQ(pictureOf(entity->sprite), nullptr) << "an empty texture draws a white block";
            // The cell is set even without a picture, so its size does not depend on the load.
            EXPECT_EQ(entity->sprite.getTextureRect(), p.firstCell);
        }
    }
}
