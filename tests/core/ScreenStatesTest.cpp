#include "support/AudioCues.h"
#include "support/Probe.h"
#include "support/ScreenFlags.h"
#include "support/TestHelpers.h"

#include "core/WindowPlacement.h"
#include "entities/Player.h"
#include "entities/Tags.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using ScreenStates = ScreenTest;

TEST_F(ScreenStates, TheDeathFollowUpComesPastOneSecondAndEndsTheGameWithoutLivesLeft)
{
    struct Case {
        int livesLeft;
        bool gameOver;
    };
    // The collision pass leaves the count at 0 at the least, but any count not
    // above it is no life left.
    const Case cases[] = {{2, false}, {1, false}, {0, true}, {-1, true}, {-2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("lives left " + std::to_string(c.livesLeft));
        Still* entity = onScreen(Dying);
        game->player->hp = c.livesLeft;
        game->player->points = 700;
        // Away from the start position, and with weapons and a checkpoint set, so that each thing
        // the follow-up resets or keeps can be told from its default.
        game->player->setX(1500);
        game->player->setY(1900);
        game->laserWeapon = true;
        game->tripleWeapon = true;
        game->checkpoint1 = true;
        game->deathClock.restart();

        // Exactly one second is not enough: the screen, the ship's place and the entity must be
        // untouched. The extra 0.001 below takes the clock past the limit.
        advanceTime(1.0f);
        game->checkPlayerDeath();
        ASSERT_EQ(screenFlags(*game), screenSetups[Dying].flags);
        ASSERT_EQ(game->player->getX(), 1500);
        ASSERT_TRUE(entity->alive);

        advanceTime(0.001f);
        game->checkPlayerDeath();

        EXPECT_EQ(screenFlags(*game), screenSetups[c.gameOver ? GameOver : Intro].flags);
        // The entity is only marked dead, so it may still be read here. It is destroyed by
        // updateEntityLists at the end of the case.
        EXPECT_FALSE(entity->alive);
        EXPECT_EQ(game->player->getX(), Player::startPosition.x);
        EXPECT_EQ(game->player->getY(), Player::startPosition.y);
        EXPECT_FALSE(game->laserWeapon);
        EXPECT_FALSE(game->tripleWeapon);
        // With lives left, the respawn keeps lives, points and checkpoint and sets the frame count
        // to -60. At game over the lives go back to startLives, the points to 0 and the checkpoint
        // is lost, while the count stays as it was.
        EXPECT_EQ(game->player->hp, c.gameOver ? Player::startLives : c.livesLeft);
        EXPECT_EQ(game->player->points, c.gameOver ? 0 : 700);
        EXPECT_EQ(game->checkpoint1, !c.gameOver);
        EXPECT_EQ(game->frameCount, c.gameOver ? screenSetups[Dying].frameCount : -60);
        game->updateEntityLists();
    }
}

TEST_F(ScreenStates, TheLevelScriptSeesMinus59AfterEitherKindOfRestart)
{
    const std::pair<const char*, void (*)(Game&)> restarts[] = {
        {"respawn inside the logic frame",
         [](Game& g) {
             enterScreen(g, Dying);
             g.deathClock.restart();
             advanceTime(1.5f);
         }},
        {"Enter on the title",
         [](Game& g) {
             enterScreen(g, Title);
             press(g, sf::Keyboard::Key::Enter);
         }},
    };
    for (const auto& [name, restart] : restarts) {
        SCOPED_TRACE(name);
        // Lives must be left, or the respawn case would end in game over and not in the intro.
        game->player->hp = 2;
        restart(*game);

        game->runIteration();

        // The respawn sets the count to -60, and the same iteration raises it by one, so -59 is
        // the first value after the restart.
        EXPECT_EQ(game->frameCount, -59);
        EXPECT_TRUE(game->levelIntro);
    }
}

TEST_F(ScreenStates, TheIntroEndsWithTheBackgroundsBackInPlaceOnceTheCountIsNoLongerNegative)
{
    struct Case {
        bool levelIntro;
        int frameCount;
        bool ends;
    };
    // The intro goes on at -1 and ends at 0 or at a later count such as 7. Without an intro, a
    // count of 0 must leave the layers where they are.
    const Case cases[] = {{true, -1, false}, {true, 0, true}, {true, 7, true}, {false, 0, false}};
    sf::Sprite* const layers[] = {&game->bg1Sprite, &game->bg1SpriteNext, &game->bg2Sprite, &game->bg2SpriteNext};
    // The second copy of each layer waits one frame height above the first.
    const sf::Vector2f home[] = {{0, 0}, {0, -frameHeight}, {0, 0}, {0, -frameHeight}};
    const sf::Vector2f moved(0, 333);
    for (const Case& c : cases) {
        SCOPED_TRACE("intro " + std::to_string(c.levelIntro) + ", frame " + std::to_string(c.frameCount));
        game->levelIntro = c.levelIntro;
        game->frameCount = c.frameCount;
        for (sf::Sprite* layer : layers)
            layer->setPosition(moved);

        game->resetBackground();

        EXPECT_EQ(game->levelIntro, c.levelIntro && !c.ends);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(layers[i]->getPosition(), c.ends ? home[i] : moved) << "layer " << i;
    }
}

// A shot in flight when the ship was hit can bring the boss down in the very
// frame the death follow-up comes due: the level is won, and one Enter leads
// back to the title.
TEST_F(ScreenStates, ABossBroughtDownAsTheDeathFollowUpComesDueWinsTheLevel)
{
    for (const int livesLeft : {2, 0}) {
        SCOPED_TRACE("lives left " + std::to_string(livesLeft));
        onScreen(Dying);
        game->player->hp = livesLeft;
        game->deathClock.restart();
        advanceTime(1.5f);
        Probe* boss = addEntity(*game, new Probe(Tags::boss));
        boss->hp = 1;
        boss->redCircle.setRadius(32);
        boss->redCircle.setPosition(sf::Vector2f(400, 300));
        Probe* shot = addEntity(*game, new Probe(Tags::bullet));
        shot->hitbox.setRadius(4);
        // On the weak spot's test point.
        shot->hitbox.setPosition(sf::Vector2f(432, 328));

        EXPECT_EQ(outputOf([&] { game->runIteration(); }), "CRASH\n");

        ASSERT_TRUE(game->bossDefeated);
        EXPECT_FALSE(game->levelIntro);
        EXPECT_FALSE(game->gameOver);
        EXPECT_EQ(game->frameContents(), std::vector<const sf::Drawable*>{&game->congratsText});

        press(*game, sf::Keyboard::Key::Enter);
        EXPECT_EQ(screenFlags(*game), screenSetups[TitleAfterGame].flags);
        game->updateEntityLists();
    }
}

// When frames run slower than a sixtieth of a second, the follow-up of a hit
// taken during the intro can end the game before the intro's sixty frames are
// through: the game-over screen and the title after it show no "Level 1".
TEST_F(ScreenStates, AGameOverDuringTheIntroEndsTheIntro)
{
    onScreen(Intro);
    // Set on top of the intro, so both states hold at once. With no lives left, the follow-up has
    // to end the game and the intro together.
    game->playerDying = true;
    game->player->hp = 0;
    game->deathClock.restart();
    advanceTime(1.5f);

    game->runIteration();

    // Stops here if the game isn't over, since the Enter below would then be pressed on another
    // screen.
    ASSERT_TRUE(game->gameOver);
    EXPECT_EQ(screenFlags(*game), screenSetups[GameOver].flags);
    EXPECT_EQ(game->frameContents(), std::vector<const sf::Drawable*>{&game->gameOverText});

    press(*game, sf::Keyboard::Key::Enter);
    EXPECT_EQ(screenFlags(*game), screenSetups[TitleAfterGame].flags);
    const std::vector<const sf::Drawable*> title = game->frameContents();
    // Looks for the text itself, as the flags alone would not show whether it is still drawn on
    // the title.
    EXPECT_EQ(std::count(title.begin(), title.end(), &game->levelText), 0);
}

// A hit stops both musics of play at once; the restarted level's intro takes
// them back to their beginnings, so that the frame that starts the level music
// again waits for no stop and plays it from its own beginning.
TEST_F(ScreenStates, MusicsStoppedByAHitAreBackAtTheirBeginningsWhenTheRestartedLevelPlays)
{
    openSilence(game->levelMusic);
    openSilence(game->bossMusic);
    onScreen(Play);
    for (sf::Music* music : {&game->levelMusic, &game->bossMusic}) {
        playMusic(*music);
        music->setPlayingOffset(sf::seconds(3));
    }
    game->startDying();
    EXPECT_FALSE(playing(game->levelMusic));
    EXPECT_FALSE(playing(game->bossMusic));

    advanceTime(1.5f);
    // The hit's explosion ends on the way.
    EXPECT_EQ(outputOf([&] {
                  game->runIteration();
                  ASSERT_TRUE(game->levelIntro);
                  while (game->levelIntro) {
                      game->runIteration();
                      advanceTime(frameSeconds);
                  }
              }),
              "boom");
    EXPECT_EQ(game->levelMusic.getStatus(), sf::Music::Status::Stopped);
    EXPECT_EQ(game->bossMusic.getStatus(), sf::Music::Status::Stopped);

    while (game->frameCount < 10)
        game->runIteration();
    EXPECT_TRUE(playing(game->levelMusic));
    EXPECT_LT(game->levelMusic.getPlayingOffset().asSeconds(), 1.0f);
}
