#pragma once

#include "support/AudioCues.h"
#include "support/SceneHelpers.h"
#include "support/TestGame.h"

#include "core/Game.h"

#include <ostream>

// The six screen-state flags of a game, comparable as one value.
struct ScreenFlags {
    bool titleScreen;
    bool levelIntro;
    bool paused;
    bool playerDying;
    bool gameOver;
    bool bossDefeated;

    bool operator==(const ScreenFlags& other) const
    {
        return titleScreen == other.titleScreen && levelIntro == other.levelIntro && paused == other.paused
            && playerDying == other.playerDying && gameOver == other.gameOver && bossDefeated == other.bossDefeated;
    }
};

inline std::ostream& operator<<(std::ostream& out, const ScreenFlags& flags)
{
    return out << "{title " << flags.titleScreen << ", intro " << flags.levelIntro << ", paused " << flags.paused
               << ", dying " << flags.playerDying << ", game over " << flags.gameOver << ", boss defeated "
               << flags.bossDefeated << "}";
}

inline ScreenFlags screenFlags(const Game& game)
{
    return {game.titleScreen, game.levelIntro, game.paused, game.playerDying, game.gameOver, game.bossDefeated};
}

// The screens as the transitions leave a game on them, with a frame counter
// typical of each: a title reached after a game keeps the count of that game.
// A death can also be pending on the intro (a hit by a bullet that outlived the
// restart) and on the congratulations (a hit as the boss fell), where it shows
// nothing.
enum Screen {
    Title,
    TitleAfterGame,
    Intro,
    Play,
    Paused,
    Dying,
    PausedDying,
    GameOver,
    Congratulations,
    IntroDying,
    CongratulationsDying,
};

struct ScreenSetup {
    const char* name;
    ScreenFlags flags;
    int frameCount;
};

inline constexpr ScreenSetup screenSetups[] = {
    {"title", {true, false, false, false, false, false}, 0},
    {"title after a game", {true, false, false, false, false, false}, 300},
    {"level intro", {false, true, false, false, false, false}, -30},
    {"play", {false, false, false, false, false, false}, 200},
    {"paused", {false, false, true, false, false, false}, 200},
    {"dying", {false, false, false, true, false, false}, 200},
    {"paused while dying", {false, false, true, true, false, false}, 200},
    {"game over", {false, false, false, false, true, false}, 300},
    {"congratulations", {false, false, false, false, false, true}, 6200},
    {"level intro while dying", {false, true, false, true, false, false}, -30},
    {"congratulations with a death pending", {false, false, false, true, false, true}, 6200},
};

inline void enterScreen(Game& game, Screen screen)
{
    const ScreenSetup& setup = screenSetups[screen];
    game.titleScreen = setup.flags.titleScreen;
    game.levelIntro = setup.flags.levelIntro;
    game.paused = setup.flags.paused;
    game.playerDying = setup.flags.playerDying;
    game.gameOver = setup.flags.gameOver;
    game.bossDefeated = setup.flags.bossDefeated;
    game.frameCount = setup.frameCount;
}

// A game that each test puts on the screens it needs.
class ScreenTest : public GameTest {
protected:
    ScreenTest()
    {
        giveSilence(game->startBuffer);
        // The display step's wait for the 60 Hz cap would only slow the loop tests.
        game->window.setFramerateLimit(0);
    }

    // Puts the game on a screen with one registered entity and a silent start cue.
    Still* onScreen(Screen screen)
    {
        enterScreen(*game, screen);
        game->startSound.stop();
        return addEntity(*game, new Still());
    }
};
