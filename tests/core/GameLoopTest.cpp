#include "support/Probe.h"
#include "support/TestHelpers.h"

#include "enemies/EBomber.h"
#include "entities/BEnemy.h"
#include "entities/Tags.h"
#include "sfml/Sfml.h"

#include <SFML/Config.hpp>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// A level run in play at a frame where the script spawns nothing, with no
// background picture in the window and no wait for the 60 Hz cap.
class LoopOrder : public GameTest {
protected:
    void SetUp() override
    {
        game->titleScreen = false;
        game->frameCount = 50;
        for (sf::Sprite* layer : {&game->bg1Sprite, &game->bg1SpriteNext, &game->bg2Sprite, &game->bg2SpriteNext})
            layer->setPosition(sf::Vector2f(0, 5000));
        game->window.setFramerateLimit(0);
    }

    // A one-hit enemy worth 100 points with a shot on it: the next logic frame kills it.
    void putKill()
    {
        Probe* enemy = addEntity(*game, new Probe(Tags::enemy));
        Probe* shot = addEntity(*game, new Probe(Tags::bullet));
        for (Probe* entity : {enemy, shot}) {
            entity->x = 300;
            entity->y = 300;
            entity->hitbox.setRadius(8);
            entity->hitbox.setPosition(sf::Vector2f(300, 300));
        }
        enemy->hp = 1;
        enemy->points = 100;
    }
};

// The pixels around the score, as the last drawn frame left them.
std::vector<std::uint32_t> scoreArea(const Game& game)
{
    const sf::Image frame = windowImage(game);
    std::vector<std::uint32_t> pixels;
    for (unsigned y = 55; y < 110; ++y)
        for (unsigned x = 430; x < 620; ++x)
            pixels.push_back(pixelAt(frame, x, y).toInteger());
    return pixels;
}

} // namespace

using GameLoop = GameTest;

TEST_F(GameLoop, StartsOnTheTitleWithTheShipAtItsStartPoint)
{
    EXPECT_TRUE(game->running);
    EXPECT_TRUE(game->titleScreen);
    EXPECT_FALSE(game->levelIntro || game->paused || game->playerDying || game->gameOver || game->bossDefeated);
    EXPECT_EQ(game->frameCount, 0);
    EXPECT_EQ(game->player->x, 480);
    EXPECT_EQ(game->player->y, 800);
    EXPECT_EQ(game->player->speed, 6);
    EXPECT_EQ(game->shieldOffset, 32.0f);
    EXPECT_TRUE(game->drawSprites);
    EXPECT_FALSE(game->debugOverlay);
    EXPECT_TRUE(game->cannonFromLeft);
}

// Each of these flags holds the logic still; drawing, events and the
// housekeeping go on.
TEST_F(GameLoop, StoppingFlagsHoldTheLogicButNotTheHousekeeping)
{
    using Flag = bool Game::*;
    const Flag stoppers[] = {&Game::paused, &Game::titleScreen, &Game::bossDefeated, &Game::gameOver};
    for (Flag stopper : stoppers) {
        game->titleScreen = false;
        (*game).*stopper = true;
        int updates = 0;
        auto* probe = new Probe(Tags::enemy);
        probe->onUpdate = [&] { ++updates; };
        game->pendingEntities.push_back(probe);
        const int frameBefore = game->frameCount;
        const sf::Vector2f backgroundBefore = game->bg1Sprite.getPosition();

        game->runIteration();
        game->runIteration();

        EXPECT_EQ(game->frameCount, frameBefore);
        EXPECT_EQ(updates, 0);
        EXPECT_EQ(game->bg1Sprite.getPosition(), backgroundBefore);
        EXPECT_EQ(game->entities.back(), probe);
        (*game).*stopper = false;
        game->killAll();
        game->updateEntityLists();
    }
}

TEST_F(GameLoop, LevelIntroAndDyingLetTheLogicRun)
{
    game->titleScreen = false;
    game->frameCount = 500;
    int updates = 0;
    auto* probe = addEntity(*game, new Probe(Tags::enemy));
    probe->onUpdate = [&] { ++updates; };

    game->levelIntro = true;
    game->runIteration();
    game->levelIntro = false;
    game->playerDying = true;
    game->runIteration();

    EXPECT_EQ(game->frameCount, 502);
    EXPECT_EQ(updates, 2);
}

TEST_F(GameLoop, AnEntitySpawnedDuringAnIterationFirstMovesInTheNext)
{
    game->titleScreen = false;
    game->frameCount = 500;
    int updates = 0;
    auto* probe = new Probe(Tags::enemy);
    probe->onUpdate = [&] { ++updates; };
    game->pendingEntities.push_back(probe);

    game->runIteration();
    EXPECT_EQ(updates, 0);
    game->runIteration();
    EXPECT_EQ(updates, 1);
}

TEST_F(GameLoop, EscapeQuits)
{
    press(*game, sf::Keyboard::Key::Escape);
    EXPECT_FALSE(game->running);
}

// `running` is only tested at the top of the loop: an iteration that clears it
// is completed, housekeeping included.
TEST_F(GameLoop, ClearingRunningEndsTheLoopAfterTheCurrentIteration)
{
    game->titleScreen = false;
    game->frameCount = 500;
    auto* quitter = addEntity(*game, new Probe(Tags::enemy));
    quitter->onUpdate = [&] {
        game->running = false;
        quitter->alive = false;
    };

    game->run();

    EXPECT_EQ(game->frameCount, 501);
    EXPECT_TRUE(game->entities.empty());
}

// The kill's drop roll comes first, then the enemies' draws: a hovering bomber
// fires with the second number of the frame.
TEST_F(LoopOrder, CollisionsDrawFromRandBeforeTheEnemyPass)
{
    const unsigned seed = seedWhere([] {
        const int roll = std::rand();
        const int drift = std::rand();
        return roll % 100 + 1 >= 4 && roll % 10 != drift % 10;
    });
    addEntity(*game, new EBomber(1));
    putKill();
    advanceTime(1);

    const std::vector<int> numbers = randSequence(seed, 3);
    EXPECT_EQ(outputOf([&] { game->runIteration(); }), "CRASH\n");

    ASSERT_EQ(game->killCounter, 1);
    const std::vector<DynamicEntity*>& shots = game->entitiesWithTag(Tags::enemyBullet);
    ASSERT_EQ(shots.size(), 1u);
    const auto* shot = dynamic_cast<const BEnemy*>(shots.front());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->stepX, static_cast<float>(numbers[1] % 10 - 5));
    EXPECT_EQ(std::rand(), numbers[2]) << "one number for the roll, one for the bomber";
}

// The heads-up texts are refreshed after the drawing: a change shows one frame late.
TEST_F(LoopOrder, TheFrameDrawnInTheIterationOfAKillStillShowsTheOldScore)
{
    game->updateHud();
    game->render();
    const std::vector<std::uint32_t> oldScore = scoreArea(*game);
    putKill();

    EXPECT_EQ(outputOf([&] { game->runIteration(); }), "CRASH\n");

    ASSERT_EQ(game->displayedScore, 100);
    EXPECT_EQ(game->scoreText.getString(), "100");
    EXPECT_TRUE(scoreArea(*game) == oldScore);

    game->render();
    EXPECT_FALSE(scoreArea(*game) == oldScore);
}
