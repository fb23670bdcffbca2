#include "Probe.h"
#include "TestGame.h"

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
    bool Game::*const stoppers[] = {&Game::paused, &Game::titleScreen, &Game::bossDefeated, &Game::gameOver};
    for (bool Game::*stopper : stoppers) {
        game->titleScreen = false;
        (*game).*stopper = true;
        int updates = 0;
        auto* probe = new Probe("enemy");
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
    auto* probe = addEntity(*game, new Probe("enemy"));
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
    auto* probe = new Probe("enemy");
    probe->onUpdate = [&] { ++updates; };
    game->pendingEntities.push_back(probe);

    game->runIteration();
    EXPECT_EQ(updates, 0);
    game->runIteration();
    EXPECT_EQ(updates, 1);
}

TEST_F(GameLoop, EscapeQuits)
{
    press(*game, sf::Keyboard::Escape);
    EXPECT_FALSE(game->running);
}

// `running` is only tested at the top of the loop: an iteration that clears it
// is completed, housekeeping included.
TEST_F(GameLoop, ClearingRunningEndsTheLoopAfterTheCurrentIteration)
{
    game->titleScreen = false;
    game->frameCount = 500;
    auto* quitter = addEntity(*game, new Probe("enemy"));
    quitter->onUpdate = [&] {
        game->running = false;
        quitter->alive = false;
    };

    game->run();

    EXPECT_EQ(game->frameCount, 501);
    EXPECT_TRUE(game->entities.empty());
}
