/*
 * Checks what one run of checkCollisions does to a scene. A test places Probes with put or
 * putBoss, calls collide for a single pass, then reads lives, score, flags, sounds, printed text
 * and the queue of new entities. The pass works in fixed steps, culling first, ship hits before
 * pickups and pickups before shots, and several tests depend on that order. Loops over cases call
 * clearScene at the end of each round, since the game is shared.
 */
#include "support/AudioCues.h"
#include "support/Probe.h"
#include "support/SceneHelpers.h"
#include "support/TestHelpers.h"

#include "enemies/BossAries.h"
#include "enemies/EntityBoom.h"
#include "entities/PULaser.h"
#include "entities/Tags.h"
#include "level/PlayArea.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// Where the ship's circle stands when the ship is at its start point (480, 800).
const sf::Vector2f shipCircle(511, 836);
// Out of reach of everything in the scenes; used to park circles that a case doesn't test.
const sf::Vector2f faraway(-5000, -5000);
// From the boss's position: the centre of its body's circle while the weak
// spot is open, and the weak spot's test point.
const sf::Vector2f openBodyCentre(BossAries::bodyOffsetX + BossAries::centreOffset,
                                  BossAries::openBodyOffsetY + BossAries::centreOffset);
const sf::Vector2f weakSpot = BossAries::weakSpotOffset + BossAries::weakSpotPoint;

// Scene building for the collision pass. Circles are placed by hand throughout, because no
// entity's update runs here to move them.
class CollisionsTest : public GameTest {
protected:
    // The pass reads the circle and not the ship's position, and only the ship's update would
    // place it. The game is used at once, so it must exist before SetUp runs.
    void SetUp() override { game->player->hitbox.setPosition(shipCircle); }

    // A registered entity of `tag` at `at`, its circle there too.
    Probe* put(const std::string& tag, sf::Vector2f at, float radius, int hp = 1, int points = 0)
    {
        // Position and circle are set apart because the pass uses both: culling compares x and y,
        // while contacts are measured from the circle.
        Probe* entity = addEntity(*game, new Probe(tag));
        entity->x = at.x;
        entity->y = at.y;
        entity->hitbox.setRadius(radius);
        entity->hitbox.setPosition(at);
        entity->hp = hp;
        entity->points = points;
        return entity;
    }

    // A boss at `corner` with its three circles where its own update puts them
    // while it shows its first picture.
    Probe* putBoss(sf::Vector2f corner, int hp)
    {
        // Each circle has its own job in the pass: hitbox stops shots, greenCircle hurts the ship
        // and redCircle is the weak spot. put leaves the hitbox at the corner, so it is moved
        // afterwards.
        Probe* boss = put(Tags::boss, corner, 120, hp);
        boss->hitbox.setPosition(corner + sf::Vector2f(BossAries::bodyOffsetX, BossAries::openBodyOffsetY));
        boss->greenCircle.setRadius(120);
        boss->greenCircle.setPosition(corner + sf::Vector2f(BossAries::bodyOffsetX, 0));
        boss->redCircle.setRadius(32);
        boss->redCircle.setPosition(corner + BossAries::weakSpotOffset);
        return boss;
    }

    // Runs one pass and returns what it printed, which tells the tests how many shot hits were
    // reported.
    std::string collide()
    {
        return outputOf([&] { game->checkCollisions(); });
    }

    // Drops what the pass queued, then marks the registered entities dead before the lists are
    // updated, so the next case starts empty. Tests read their Probe pointers before calling this.
    // Lives, score and flags are not reset here.
    void clearScene()
    {
        takePending(*game);
        game->killAll();
        game->updateEntityLists();
    }
};

} // namespace

TEST_F(CollisionsTest, CirclesThatExactlyTouchDoNotCollide)
{
    struct Case {
        float enemyRadius;
        sf::Vector2f offset;
        bool hits;
    };
    // The ship's radius is 24.
    // clang-format off
    const Case cases[] = {
        {32, {56, 0}, false},
        {32, {55.99f, 0}, true},
        {32, {0, -56}, false},
        {32, {0, -55.99f}, true},
        {26, {30, 40}, false},
        {26, {30, 39.9f}, true},
        {26, {-30, -40}, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x << ", " << c.offset.y);
        // Only the lives need resetting. A hit moves the ship, but its circle stays at shipCircle,
        // so each case measures from the same point.
        game->player->hp = 3;
        put(Tags::enemy, shipCircle + c.offset, c.enemyRadius);
        collide();
        EXPECT_EQ(game->player->hp, c.hits ? 2 : 3);
        clearScene();
    }
}

// Finds the point each pair is measured from, which for several circles is not their position but
// an offset from it. The partner is put just inside the reach and then exactly at it, on four
// sides of the assumed point; a wrong offset would fail on at least one side.
TEST_F(CollisionsTest, EachPairIsTestedFromItsOwnTestPoints)
{
    struct Case {
        const char* step;
        sf::Vector2f offset; // from the placed circle's position to its test point
        float reach;         // the two radii together
        // Places the offset circle at `circleAt` and its partner's at `partnerAt`.
        std::function<void(sf::Vector2f circleAt, sf::Vector2f partnerAt)> build;
        // Tells whether the contact had its effect. It is valid only after build, which sets the
        // pointers it looks at.
        std::function<bool(Game&)> reacted;
    };
    // Shared by the lambdas, which capture them by reference: build fills them anew for each
    // placement and reacted reads them after the pass.
    Probe* partner = nullptr;
    Probe* owner = nullptr;
    // clang-format off
    const Case cases[] = {
        {"boss body against the player", {120, 120}, 144,
         [&](sf::Vector2f at, sf::Vector2f partnerAt) {
             // The boss itself stands far off, so only the one circle moved next can touch
             // anything.
             owner = putBoss(faraway, 100);
             owner->greenCircle.setPosition(at);
             game->player->hitbox.setPosition(partnerAt);
         },
         [](Game& g) { return g.player->hp < 3; }},
        {"power-up against the player", {0, 0}, 44,
         [&](sf::Vector2f at, sf::Vector2f partnerAt) {
             owner = put(Tags::powerUp, at, 20);
             game->player->hitbox.setPosition(partnerAt);
         },
         [&](Game&) { return !owner->alive; }},
        {"shot against the boss body", {120, 120}, 124,
         [&](sf::Vector2f at, sf::Vector2f partnerAt) {
             owner = putBoss(faraway, 100);
             owner->hitbox.setPosition(at);
             partner = put(Tags::bullet, partnerAt, 4);
         },
         [&](Game&) { return !partner->alive; }},
        {"shot against the weak spot", BossAries::weakSpotPoint, 36,
         [&](sf::Vector2f at, sf::Vector2f partnerAt) {
             owner = putBoss(faraway, 100);
             owner->redCircle.setPosition(at);
             partner = put(Tags::bullet, partnerAt, 4);
         },
         [&](Game&) { return owner->hp == 99; }},
        {"shield against an enemy bullet", {64, 64}, 72,
         [&](sf::Vector2f at, sf::Vector2f partnerAt) {
             put(Tags::shield, at, 64);
             partner = put(Tags::enemyBullet, partnerAt, 8);
         },
         [&](Game&) { return !partner->alive; }},
        {"shield against an enemy", {64, 64}, 96,
         [&](sf::Vector2f at, sf::Vector2f partnerAt) {
             put(Tags::shield, at, 64);
             partner = put(Tags::enemy, partnerAt, 32);
         },
         [&](Game&) { return !partner->alive; }},
    };
    // clang-format on
    const sf::Vector2f circleAt(300, 300);
    const sf::Vector2f sides[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const Case& c : cases) {
        for (const sf::Vector2f side : sides) {
            // Half a pixel inside the reach on every side pins the test point
            // to within half a pixel; exactly at the reach nothing happens.
            for (const float distance : {c.reach - 0.5f, c.reach}) {
                SCOPED_TRACE(testing::Message()
                             << c.step << " from side " << side.x << ", " << side.y << " at " << distance);
                game->player->hp = 3;
                // Keeps the ship out of the scene; the two cases that need it move its circle back
                // in build.
                game->player->hitbox.setPosition(faraway);
                // For the boss body on the right side this is 300 + 120 + 143.5 = 563.5 across and
                // 420 down, which must react; at 564 it must not.
                c.build(circleAt, circleAt + c.offset + side * distance);
                collide();
                EXPECT_EQ(c.reacted(*game), distance < c.reach);
                clearScene();
            }
        }
    }
}

TEST_F(CollisionsTest, CullsByTheEntitysOwnPositionAtTheEdgesOfThePlayArea)
{
    struct Case {
        const char* tag;
        sf::Vector2f position;
        bool culled;
    };
    // An entity exactly on an edge stays. Enemies are culled at all four edges, shots only above
    // the top and enemy bullets only below the bottom, which is why (5000, 5000) and (-5000,
    // -5000) leave those two alive.
    const Case cases[] = {
        {Tags::enemy, {PlayArea::right, 500}, false},
        {Tags::enemy, {PlayArea::right + 0.5f, 500}, true},
        {Tags::enemy, {PlayArea::left, 500}, false},
        {Tags::enemy, {PlayArea::left - 0.5f, 500}, true},
        {Tags::enemy, {500, PlayArea::bottom}, false},
        {Tags::enemy, {500, PlayArea::bottom + 0.5f}, true},
        {Tags::enemy, {500, PlayArea::top}, false},
        {Tags::enemy, {500, PlayArea::top - 0.5f}, true},
        {Tags::bullet, {500, PlayArea::top}, false},
        {Tags::bullet, {500, PlayArea::top - 0.5f}, true},
        {Tags::bullet, {5000, 5000}, false},
        {Tags::enemyBullet, {500, PlayArea::bottom}, false},
        {Tags::enemyBullet, {500, PlayArea::bottom + 0.5f}, true},
        {Tags::enemyBullet, {-5000, -5000}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tag << " at " << c.position.x << ", " << c.position.y);
        Probe* entity = put(c.tag, c.position, 0);
        // The circle is not what is compared.
        entity->hitbox.setPosition(sf::Vector2f(200, 200));
        // With a radius of 0 and the circle well away from the ship, culling is the only thing
        // that can end the entity here.
        collide();
        EXPECT_EQ(entity->alive, !c.culled);
        clearScene();
    }
}

TEST_F(CollisionsTest, TwoShotsOnAOneHitEnemyBothDestroyItAndScoreIt)
{
    // Both kills must roll 4 or more. A lower roll could draw again for a kind, and the count of
    // two draws would no longer hold.
    const unsigned seed = seedWhere([] { return std::rand() % 100 + 1 >= 4 && std::rand() % 100 + 1 >= 4; });
    Probe* enemy = put(Tags::enemy, {300, 300}, 32, 1, 100);
    Probe* first = put(Tags::bullet, {310, 310}, 4);
    Probe* second = put(Tags::bullet, {320, 320}, 4);

    std::srand(seed);
    // The shots are about 14 and 28 pixels from the enemy, within the reach of 36. The first kills
    // it, but it stays in the lists for the rest of the pass, so the second scores the same 100
    // again.
    EXPECT_EQ(collide(), "CRASH\nCRASH\n");

    EXPECT_EQ(drawsSince(seed), 2) << "one drop roll per kill";
    EXPECT_FALSE(enemy->alive);
    EXPECT_FALSE(first->alive);
    EXPECT_FALSE(second->alive);
    EXPECT_EQ(game->player->points, 200);
    EXPECT_EQ(game->displayedScore, 200);
    EXPECT_EQ(game->killCounter, 2);
    const std::vector<EntityBoom*> booms = pendingOf<EntityBoom>(*game);
    ASSERT_EQ(booms.size(), 2u);
    for (const EntityBoom* boom : booms) {
        EXPECT_EQ(sf::Vector2f(boom->x, boom->y), sf::Vector2f(300, 300));
        EXPECT_FALSE(boom->playerExplosion);
    }
    EXPECT_TRUE(playing(game->enemyBoomSound));
}

TEST_F(CollisionsTest, EnemiesWithMoreThanOneHitPointLoseOneAndGiveNothing)
{
    // Used for the kill in the second half: its one roll drops nothing, so only the boom is
    // queued. The first half must not draw at all.
    const unsigned seed = seedWhere([] { return std::rand() % 100 + 1 >= 4; });
    // One shot over two enemies of two hit points each: both are hit.
    Probe* bomber = put(Tags::enemy, {300, 300}, 32, 2, 1000);
    // The shot lies 15 pixels from either enemy. It is spent on the first contact but still hits
    // the second in the same pass.
    Probe* other = put(Tags::enemy, {330, 300}, 32, 2, 1000);
    put(Tags::bullet, {315, 300}, 4);

    std::srand(seed);
    EXPECT_EQ(collide(), "CRASH\nCRASH\n");
    EXPECT_EQ(drawsSince(seed), 0);
    EXPECT_EQ(bomber->hp, 1);
    EXPECT_EQ(other->hp, 1);
    EXPECT_TRUE(bomber->alive);
    EXPECT_EQ(game->player->points, 0);
    EXPECT_EQ(game->killCounter, 0);
    EXPECT_TRUE(game->pendingEntities.empty());
    EXPECT_FALSE(playing(game->enemyBoomSound));

    // The next shot destroys the bomber.
    game->updateEntityLists();
    // Marked dead but still registered, it could be hit again. The new shot at 290 is 40 pixels
    // away from it, beyond the reach of 36, so one CRASH is printed.
    other->alive = false;
    put(Tags::bullet, {290, 300}, 4);
    std::srand(seed);
    EXPECT_EQ(collide(), "CRASH\n");
    EXPECT_FALSE(bomber->alive);
    EXPECT_EQ(game->player->points, 1000);
    EXPECT_EQ(game->displayedScore, 1000);
    EXPECT_EQ(game->killCounter, 1);
    EXPECT_EQ(pendingOf<EntityBoom>(*game).size(), 1u);
}

TEST_F(CollisionsTest, TheBossBodyStopsShotsAndOnlyTheWeakSpotTakesDamage)
{
    const sf::Vector2f corner(300, 100);
    struct Case {
        const char* where;
        sf::Vector2f shotAt;
        int hpAfter;
        const char* output;
        bool flash;
    };
    // Both shots are stopped, but only the second lowers the hit points, prints, plays the cue and
    // makes a boom.
    const Case cases[] = {
        {"body centre, outside the weak spot", corner + openBodyCentre, 100, "", false},
        {"weak spot, inside the body too", corner + weakSpot, 99, "YesCRASH\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        Probe* boss = putBoss(corner, 100);
        Probe* shot = put(Tags::bullet, c.shotAt, 4);
        game->hitBossSound.stop();

        EXPECT_EQ(collide(), c.output);
        EXPECT_FALSE(shot->alive);
        EXPECT_TRUE(boss->alive);
        EXPECT_EQ(boss->hp, c.hpAfter);
        EXPECT_EQ(playing(game->hitBossSound), c.flash);
        const std::vector<EntityBoom*> booms = pendingOf<EntityBoom>(*game);
        ASSERT_EQ(booms.size(), c.flash ? 1u : 0u);
        if (c.flash) {
            // A hit that doesn't kill shows a blue boom 120 pixels in from the boss's corner on
            // both axes.
            EXPECT_EQ(sf::Vector2f(booms[0]->x, booms[0]->y), corner + sf::Vector2f(120, 120));
            EXPECT_EQ(booms[0]->sprite.getColor(), sf::Color::Blue);
        }
        clearScene();
    }
}

// One hit point is left, so this shot ends the boss and runs the whole victory: the score is
// added, the ship is parked, energy, weapons and checkpoints are cleared, and the music changes.
TEST_F(CollisionsTest, TheLastHitOnTheWeakSpotWinsTheLevel)
{
    const sf::Vector2f corner(300, 100);
    Probe* boss = putBoss(corner, 1);
    // Small and unlike the ship's 100, so the sum of 107 shows that the boss's points are added
    // once to the old score.
    boss->points = 7;
    put(Tags::bullet, corner + weakSpot, 4);
    game->player->points = 100;
    game->energy = 2;
    game->laserWeapon = true;
    game->tripleWeapon = true;
    game->checkpoint1 = true;
    game->checkpoint2 = true;

    EXPECT_EQ(collide(), "CRASH\n");

    EXPECT_FALSE(boss->alive);
    EXPECT_TRUE(game->bossDefeated);
    EXPECT_EQ(game->player->points, 107);
    EXPECT_EQ(game->displayedScore, 107);
    EXPECT_EQ(sf::Vector2f(game->player->x, game->player->y), sf::Vector2f(1500, 1900));
    EXPECT_EQ(game->player->hp, 3);
    EXPECT_EQ(game->energy, 0);
    EXPECT_FALSE(game->laserWeapon);
    EXPECT_FALSE(game->tripleWeapon);
    EXPECT_FALSE(game->checkpoint1);
    EXPECT_FALSE(game->checkpoint2);
    const std::vector<EntityBoom*> booms = pendingOf<EntityBoom>(*game);
    ASSERT_EQ(booms.size(), 1u);
    // The final boom is white and stands at the corner itself, unlike the blue one of an ordinary
    // hit.
    EXPECT_EQ(sf::Vector2f(booms[0]->x, booms[0]->y), corner);
    EXPECT_EQ(booms[0]->sprite.getColor(), sf::Color::White);
    EXPECT_TRUE(playing(game->introMusic));
    EXPECT_FALSE(playing(game->bossMusic));
}

TEST_F(CollisionsTest, EveryHazardTouchingTheShipInOnePassCostsALife)
{
    game->energy = 2;
    game->tripleWeapon = true;
    game->levelMusic.play();
    // Lets the death clock run to 3 s first, so reading zero afterwards proves that the hit
    // restarted it.
    advanceTime(3);
    Probe* enemy = put(Tags::enemy, shipCircle, 32);
    Probe* bullet = put(Tags::enemyBullet, shipCircle, 8);
    // The green circle's test point is 120 pixels in from its position on both axes, so moving it
    // back by that much puts the point on the ship.
    putBoss(shipCircle - sf::Vector2f(120, 120), 100)->greenCircle.setPosition(shipCircle - sf::Vector2f(120, 120));

    collide();

    EXPECT_EQ(game->player->hp, 0);
    EXPECT_TRUE(enemy->alive) << "an enemy is not harmed by touching the ship";
    EXPECT_FALSE(bullet->alive);
    EXPECT_TRUE(game->playerDying);
    EXPECT_EQ(game->energy, 0);
    EXPECT_FALSE(game->tripleWeapon);
    EXPECT_EQ(game->deathClock.getElapsedTime(), sf::Time::Zero);
    EXPECT_EQ(sf::Vector2f(game->player->x, game->player->y), sf::Vector2f(1500, 1900));
    const std::vector<EntityBoom*> booms = pendingOf<EntityBoom>(*game);
    ASSERT_EQ(booms.size(), 3u);
    // Each boom is made at the ship's position of that moment. The first hit parks the ship at
    // (1500, 1900), so the other two booms appear there.
    const sf::Vector2f places[] = {{480, 800}, {1500, 1900}, {1500, 1900}};
    for (std::size_t i = 0; i < booms.size(); ++i) {
        EXPECT_EQ(sf::Vector2f(booms[i]->x, booms[i]->y), places[i]);
        EXPECT_TRUE(booms[i]->playerExplosion);
    }
    EXPECT_FALSE(playing(game->levelMusic));
    EXPECT_TRUE(playing(game->deathSound));
}

// The ship's circle follows the parked ship only in its next update, so every
// hazard on it lands in the same pass, each taking a life; a Life pickup of the
// same pass counts after them all. The pass leaves no fewer than none, the
// heads-up display shows that, and the follow-up ends the game on none.
TEST_F(CollisionsTest, HitsOfOnePassTakeALifeEachDownToNone)
{
    // The last case shows when the floor applies: 1 life less 2 hits is -1, and the pickup brings
    // it to 0. Stopping at none after each hit would leave 1 life instead.
    struct Case {
        int livesBefore;
        int hazards;
        bool lifePickup;
        int livesAfter;
        bool gameEnds;
    };
    // clang-format off
    const Case cases[] = {
        {4, 3, false, 1, false},
        {3, 3, false, 0, true},
        {1, 3, false, 0, true},
        {1, 2, true,  0, true},
    };
    // clang-format on
    // The third hazard: the boss's body, its circle's corner placed so that its test point is the ship's.
    const sf::Vector2f bossOnShip = shipCircle - sf::Vector2f(120, 120);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "lives before " << c.livesBefore << ", hazards " << c.hazards
                                        << (c.lifePickup ? ", a Life pickup" : ""));
        game->player->hp = c.livesBefore;
        game->player->hitbox.setPosition(shipCircle);
        // An earlier case may have ended the game, and the flag would then decide this one's
        // result.
        game->gameOver = false;
        put(Tags::enemy, shipCircle, 32);
        put(Tags::enemyBullet, shipCircle, 8);
        if (c.hazards == 3)
            putBoss(bossOnShip, 100)->greenCircle.setPosition(bossOnShip);
        if (c.lifePickup)
            put(Tags::powerUp, shipCircle, 20)->kind = Life;

        collide();
        game->updateHud();

        EXPECT_EQ(game->player->hp, c.livesAfter);
        EXPECT_EQ(game->livesText.getString().toAnsiString(), std::to_string(c.livesAfter));
        // checkPlayerDeath acts on the time since the hit, so the clock is moved on before it is
        // asked.
        advanceTime(1.5f);
        game->checkPlayerDeath();
        EXPECT_EQ(game->gameOver, c.gameEnds);
        clearScene();
    }
}

// The enemy's hit takes the last life and starts the death, yet the pickup touching the ship is
// still collected, giving the laser and its 500 points.
TEST_F(CollisionsTest, APickupTakesEffectAfterAFatalHitOfTheSamePass)
{
    game->player->hp = 1;
    put(Tags::enemy, shipCircle, 32);
    Probe* pickup = put(Tags::powerUp, shipCircle, 20);
    pickup->kind = Laser;

    collide();

    EXPECT_EQ(game->player->hp, 0);
    EXPECT_TRUE(game->playerDying);
    EXPECT_FALSE(pickup->alive);
    EXPECT_TRUE(game->laserWeapon);
    EXPECT_EQ(game->player->points, 500);
}

// What each kind does is collectPowerUp's (PowerUpsTest.cpp); the pass removes
// every pickup it finds on the ship, kinds 1 to 5 and one without an effect.
TEST_F(CollisionsTest, APickupOnTheShipIsRemovedWhateverItsKind)
{
    for (const int kind : {0, 1, 2, 3, 4, 5}) {
        SCOPED_TRACE(kind);
        Probe* pickup = put(Tags::powerUp, shipCircle, 20);
        pickup->kind = kind;

        collide();

        // collectPowerUp is told only the kind, so ending the pickup is left to the pass and can't
        // depend on the effect.
        EXPECT_FALSE(pickup->alive);
        clearScene();
    }
}

TEST_F(CollisionsTest, TheShieldDestroysWhatItTouchesAndScoresIt)
{
    // The ship at (480, 800): the shield's circle at (448, 768) counts from (512, 832).
    const sf::Vector2f shieldCentre(512, 832);
    struct Case {
        const char* name;
        bool withEnemy;
        int points;
        int displayed;
    };
    // The bullet is worth 50 and the enemy its own 10000. The display shows 10050, so the bullet
    // is scored before the enemy's kill copies the score over.
    const Case cases[] = {
        {"an enemy bullet alone reaches the score, not the display", false, 50, 0},
        {"an enemy of any strength copies the score to the display", true, 10050, 10050},
    };
    const unsigned seed = 9;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->player->points = 0;
        game->displayedScore = 0;
        game->energyBulletSound.stop();
        put(Tags::shield, {448, 768}, 64);
        // Both touch the shield and stay clear of the ship's own circle.
        Probe* bullet = put(Tags::enemyBullet, shieldCentre + sf::Vector2f(70, 0), 8);
        // It is 80 pixels from the shield's centre, within 64 + 24 = 88, and about 84 from the
        // ship's, beyond 24 + 24 = 48. Its 100 hit points don't help it.
        Probe* eye = c.withEnemy ? put(Tags::enemy, shieldCentre + sf::Vector2f(0, -80), 24, 100, 10000) : nullptr;

        std::srand(seed);
        EXPECT_EQ(collide(), "");

        EXPECT_EQ(game->player->hp, 3);
        EXPECT_FALSE(bullet->alive);
        EXPECT_TRUE(playing(game->energyBulletSound));
        EXPECT_EQ(game->player->points, c.points);
        EXPECT_EQ(game->displayedScore, c.displayed);
        // A shield kill is not counted and draws nothing, so it can lead to neither a random nor
        // an energy pickup.
        EXPECT_EQ(game->killCounter, 0);
        EXPECT_EQ(drawsSince(seed), 0);
        if (eye) {
            EXPECT_FALSE(eye->alive);
            const std::vector<EntityBoom*> booms = pendingOf<EntityBoom>(*game);
            ASSERT_EQ(booms.size(), 1u);
            EXPECT_EQ(sf::Vector2f(booms[0]->x, booms[0]->y), sf::Vector2f(eye->x, eye->y));
            EXPECT_FALSE(booms[0]->playerExplosion);
            EXPECT_FALSE(playing(game->enemyBoomSound));
        }
        clearScene();
    }
}

TEST_F(CollisionsTest, KillCounterRulesForRandomAndEnergyPickups)
{
    // A lucky roll drops a pickup (its c gives one); an unlucky one, here the
    // 4 that just misses, does not.
    const unsigned lucky = seedWhere([] {
        // Two statements, to keep the draws in the order the game makes them: the drop roll first,
        // then the number that picks the kind.
        const int roll = std::rand() % 100 + 1;
        const int c = std::rand() % 50 + 1;
        return roll < 4 && c != 4 && c != 10 && c != 20;
    });
    const unsigned unlucky = seedWhere([] { return std::rand() % 100 + 1 == 4; });
    struct Case {
        int counterBefore;
        unsigned seed;
        bool randomDrop;
        bool energyDrop;
        int counterAfter;
        int draws;
    };
    // The roll is drawn for each kill, and a second draw follows only when a random pickup is
    // allowed. At 15 even a lucky roll gives nothing. The kill after 29 sets the counter back to 0
    // and drops energy, and a lucky roll adds a random pickup to it.
    const Case cases[] = {
        {14, lucky, true, false, 15, 2},
        {15, lucky, false, false, 16, 1},
        {29, unlucky, false, true, 0, 1},
        {29, lucky, true, true, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "counter " << c.counterBefore
                                        << (c.seed == lucky ? ", lucky" : ", unlucky"));
        game->killCounter = c.counterBefore;
        put(Tags::enemy, {300, 300}, 32, 1, 100);
        put(Tags::bullet, {300, 300}, 4);

        std::srand(c.seed);
        collide();

        EXPECT_EQ(drawsSince(c.seed), c.draws);
        EXPECT_EQ(game->killCounter, c.counterAfter);
        const std::vector<PULaser*> pickups = pendingOf<PULaser>(*game);
        ASSERT_EQ(pickups.size(), (c.randomDrop ? 1u : 0u) + (c.energyDrop ? 1u : 0u));
        for (const PULaser* pickup : pickups)
            EXPECT_EQ(sf::Vector2f(pickup->x, pickup->y), sf::Vector2f(300, 300));
        // When both are dropped the random pickup is queued ahead of the energy one, so front and
        // back tell them apart.
        if (c.randomDrop) {
            EXPECT_NE(pickups.front()->kind, Energy);
        }
        if (c.energyDrop) {
            EXPECT_EQ(pickups.back()->kind, Energy);
        }
        clearScene();
    }
}

// Being marked dead doesn't take an entity out of the running pass. Reordering the steps, or
// skipping the dead, would change lives and score here.
TEST_F(CollisionsTest, WhatAnEarlierStepMarkedDeadStillTakesPartInLaterSteps)
{
    // Culled in step 1, it still hurts the ship in step 4.
    Probe* leaving = put(Tags::enemy, {500, PlayArea::bottom + 1}, 32);
    // Its position is below the play area, so it is culled, while its circle lies on the ship, so
    // it can still hit.
    leaving->hitbox.setPosition(shipCircle);
    collide();
    EXPECT_FALSE(leaving->alive);
    EXPECT_EQ(game->player->hp, 2);
    clearScene();

    // Blown up by the pickup in step 7, it is still shot down and scored in step 8.
    game->player->hitbox.setPosition(shipCircle);
    Probe* blasted = put(Tags::enemy, {300, 300}, 32, 1, 100);
    Probe* pickup = put(Tags::powerUp, shipCircle, 20);
    pickup->kind = XBlast;
    put(Tags::bullet, {300, 300}, 4);
    EXPECT_EQ(collide(), "CRASH\n");
    EXPECT_FALSE(blasted->alive);
    // 2500 for the blast plus 100 for the shot. The blast alone would leave the display at 0 and
    // count no kill; the shot does both.
    EXPECT_EQ(game->player->points, 2600);
    EXPECT_EQ(game->displayedScore, 2600);
    EXPECT_EQ(game->killCounter, 1);
}
