/*
 * Sends keys, focus changes and close requests to a game placed on a chosen screen, then compares
 * its flags, counters and sounds with the expected outcome. enterScreen or onScreen prepares the
 * screen, press, release or handleEvent delivers the input, and screenSetups holds the flags of
 * the screen that should follow. The rows of a table share one game, so what one row leaves behind
 * must be cleared or set anew for the next. Clocks are moved with advanceTime.
 */
#include "support/ScreenFlags.h"
#include "support/TestHelpers.h"

#include "core/WindowPlacement.h"
#include "entities/Player.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using Input = ScreenTest;

TEST_F(Input, EnterAndPMoveBetweenScreensOnlyWhereTheyApply)
{
    // The flags of `to` must show after the key. startsRun marks the rows where Enter begins a new
    // run, startCue those where startSound must be heard: P has the cue without starting a run.
    struct Case {
        Screen from;
        sf::Keyboard::Key key;
        Screen to;
        bool startsRun;
        bool startCue;
    };
    // P pauses only a level run on screen: a pause taken on the title, game-over
    // or congratulations screen would carry into the next run's intro, where P is
    // refused, and leave the game stuck.
    const Case cases[] = {
        {Title, sf::Keyboard::Key::Enter, Intro, true, true},
        {TitleAfterGame, sf::Keyboard::Key::Enter, Intro, true, true},
        {Intro, sf::Keyboard::Key::Enter, Intro, false, false},
        {Play, sf::Keyboard::Key::Enter, Play, false, false},
        {Paused, sf::Keyboard::Key::Enter, Paused, false, false},
        {Dying, sf::Keyboard::Key::Enter, Dying, false, false},
        {GameOver, sf::Keyboard::Key::Enter, TitleAfterGame, false, false},
        {Congratulations, sf::Keyboard::Key::Enter, TitleAfterGame, false, false},
        {Title, sf::Keyboard::Key::P, Title, false, false},
        {TitleAfterGame, sf::Keyboard::Key::P, TitleAfterGame, false, false},
        {Intro, sf::Keyboard::Key::P, Intro, false, false},
        {Play, sf::Keyboard::Key::P, Paused, false, true},
        {Paused, sf::Keyboard::Key::P, Play, false, true},
        {Dying, sf::Keyboard::Key::P, PausedDying, false, true},
        {PausedDying, sf::Keyboard::Key::P, Dying, false, true},
        {GameOver, sf::Keyboard::Key::P, GameOver, false, false},
        {Congratulations, sf::Keyboard::Key::P, Congratulations, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key == sf::Keyboard::Key::Enter ? "Enter" : "P") + " on "
                     + screenSetups[c.from].name);
        Still* entity = onScreen(c.from);

        press(*game, c.key);

        EXPECT_EQ(screenFlags(*game), screenSetups[c.to].flags);
        // A new run sets the counter to -60 and kills the entity left from the screen before. In
        // every other row both must stay as they were, also where Enter leads from GameOver to the
        // title.
        EXPECT_EQ(game->frameCount, c.startsRun ? -60 : screenSetups[c.from].frameCount);
        EXPECT_EQ(entity->alive, !c.startsRun);
        EXPECT_EQ(playing(game->startSound), c.startCue);
        game->updateEntityLists();
    }
}

TEST_F(Input, EnterStopsTheIntroMusicWhenLeavingTheTitleOrTheCongratulations)
{
    // clang-format off
    const std::pair<Screen, bool> cases[] = {
        {Title, false},
        {Congratulations, false},
        {GameOver, true},
    };
    // clang-format on
    openSilence(game->introMusic);
    for (const auto& [screen, stillPlaying] : cases) {
        SCOPED_TRACE(screenSetups[screen].name);
        onScreen(screen);
        // Started after the screen is set up, and checked to be playing, since music that never
        // played would satisfy the rows that expect silence.
        game->introMusic.play();
        ASSERT_TRUE(playing(game->introMusic));

        press(*game, sf::Keyboard::Key::Enter);

        EXPECT_EQ(playing(game->introMusic), stillPlaying);
    }
}

TEST_F(Input, AGameAfterTheCongratulationsStartsAsOneAfterGameOver)
{
    // Each route leaves a finished game with all it gathered, then takes Enter twice.
    const std::pair<const char*, void (*)(Game&)> routes[] = {
        {"game over",
         [](Game& g) {
             // The last life lost: with hp at 0 and 1.5 s on deathClock, checkPlayerDeath ends the
             // game. The restart makes the wait count from here.
             enterScreen(g, Dying);
             g.player->hp = 0;
             g.deathClock.restart();
             advanceTime(1.5f);
             g.checkPlayerDeath();
         }},
        {"congratulations",
         [](Game& g) {
             enterScreen(g, Congratulations);
             g.player->hp = 2;
             // Hit in the very frame the boss fell.
             g.playerDying = true;
         }},
    };
    for (const auto& [name, finish] : routes) {
        SCOPED_TRACE(name);
        // Each value differs from what a new run starts with, so one that the restart forgets
        // shows up below. They are set inside the loop because the first route resets them.
        game->player->points = 48000;
        game->player->setX(1500);
        game->player->setY(1900);
        game->energy = 2;
        game->laserWeapon = true;
        game->tripleWeapon = true;
        game->checkpoint2 = true;
        finish(*game);

        press(*game, sf::Keyboard::Key::Enter);
        ASSERT_TRUE(game->titleScreen);
        press(*game, sf::Keyboard::Key::Enter);

        EXPECT_EQ(screenFlags(*game), screenSetups[Intro].flags);
        EXPECT_EQ(game->frameCount, -60);
        EXPECT_EQ(game->player->hp, Player::startLives);
        EXPECT_EQ(game->player->points, 0);
        EXPECT_EQ(game->player->getX(), Player::startPosition.x);
        EXPECT_EQ(game->player->getY(), Player::startPosition.y);
        EXPECT_EQ(game->energy, 0);
        EXPECT_FALSE(game->laserWeapon);
        EXPECT_FALSE(game->tripleWeapon);
        EXPECT_FALSE(game->checkpoint1);
        EXPECT_FALSE(game->checkpoint2);
    }
}

TEST_F(Input, MovementKeysSetAndClearTheirOwnFlagOnEveryScreen)
{
    const std::pair<sf::Keyboard::Key, bool Player::*> keys[] = {
        {sf::Keyboard::Key::A, &Player::moveLeft},
        {sf::Keyboard::Key::D, &Player::moveRight},
        {sf::Keyboard::Key::W, &Player::moveUp},
        {sf::Keyboard::Key::S, &Player::moveDown},
    };
    const auto moveFlags = [&] {
        const Player& ship = *game->player;
        return std::make_tuple(ship.moveLeft, ship.moveRight, ship.moveUp, ship.moveDown);
    };
    for (Screen screen : {Title, Intro, Play, Paused, Dying, GameOver, Congratulations}) {
        enterScreen(*game, screen);
        for (const auto& [key, flag] : keys) {
            SCOPED_TRACE(std::string(screenSetups[screen].name) + ", key " + std::to_string(static_cast<int>(key)));

            press(*game, key);
            EXPECT_TRUE(game->player->*flag);
            // With the key's own flag cleared by hand, all four must be false: A would fail here
            // if it had set moveRight as well.
            game->player->*flag = false;
            EXPECT_EQ(moveFlags(), std::make_tuple(false, false, false, false));

            game->player->*flag = true;
            release(*game, key);
            EXPECT_EQ(moveFlags(), std::make_tuple(false, false, false, false));
            EXPECT_EQ(screenFlags(*game), screenSetups[screen].flags);
        }
    }
}

TEST_F(Input, OtherKeysReleasesAndTheMouseChangeNothing)
{
    enterScreen(*game, Play);
    // With energy in hand and three seconds gone by, a shield could be raised, and K and P act in
    // play too. A release mistaken for a press would therefore show as spent energy, a shot or a
    // pause.
    game->energy = 2;
    advanceTime(3);
    const auto observable = [&] {
        const Player& ship = *game->player;
        return std::make_tuple(screenFlags(*game) == screenSetups[Play].flags, game->running, game->frameCount,
                               game->drawSprites, game->debugOverlay, game->energy, game->pendingEntities.size(),
                               ship.moveLeft, ship.moveRight, ship.moveUp, ship.moveDown);
    };
    const auto before = observable();

    std::vector<sf::Event> events;
    for (sf::Keyboard::Key key : {sf::Keyboard::Key::Space, sf::Keyboard::Key::Up, sf::Keyboard::Key::Q,
                                  sf::Keyboard::Key::Num1, sf::Keyboard::Key::F2, sf::Keyboard::Key::Numpad5})
        events.push_back(makeEvent(WindowEventKind::KeyPressed, key));
    for (sf::Keyboard::Key key : {sf::Keyboard::Key::K, sf::Keyboard::Key::L, sf::Keyboard::Key::P,
                                  sf::Keyboard::Key::Enter, sf::Keyboard::Key::F1, sf::Keyboard::Key::Escape})
        events.push_back(makeEvent(WindowEventKind::KeyReleased, key));
    for (WindowEventKind kind :
         {WindowEventKind::MouseButtonPressed, WindowEventKind::MouseButtonReleased, WindowEventKind::MouseMoved,
          WindowEventKind::MouseWheelScrolled, WindowEventKind::TextEntered, WindowEventKind::GainedFocus})
        events.push_back(makeEvent(kind));
    for (const sf::Event& event : events)
        game->handleEvent(event);

    EXPECT_EQ(observable(), before);
    EXPECT_TRUE(game->shieldClock.getElapsedTime() >= sf::seconds(3));
}

// The keys released while another window has the focus never reach the game.
// Losing the focus lets go of every held key on every screen, and pauses a
// level run on screen as P does, but silently; it never lifts a pause, and the
// focus coming back leaves the pause to P.
TEST_F(Input, LosingTheFocusLetsGoOfEveryKeyAndPausesALevelRunSilently)
{
    // Only Play and Dying change, each to its paused form. Paused and PausedDying map to
    // themselves, so a handler that toggled the pause, as P does, would fail there.
    const std::pair<Screen, Screen> cases[] = {
        {Title, Title},
        {TitleAfterGame, TitleAfterGame},
        {Intro, Intro},
        {Play, Paused},
        {Paused, Paused},
        {Dying, PausedDying},
        {PausedDying, PausedDying},
        {GameOver, GameOver},
        {Congratulations, Congratulations},
    };
    for (const auto& [from, to] : cases) {
        SCOPED_TRACE(screenSetups[from].name);
        onScreen(from);
        // Every movement flag is set first; otherwise finding them all false afterwards would
        // prove nothing.
        for (sf::Keyboard::Key key :
             {sf::Keyboard::Key::A, sf::Keyboard::Key::D, sf::Keyboard::Key::W, sf::Keyboard::Key::S})
            press(*game, key);

        game->handleEvent(makeEvent(WindowEventKind::LostFocus));
        // The focus returns at once, so the checks below also show that its return neither lifts
        // the pause nor brings the held keys back.
        game->handleEvent(makeEvent(WindowEventKind::GainedFocus));

        const Player& ship = *game->player;
        EXPECT_EQ(std::make_tuple(ship.moveLeft, ship.moveRight, ship.moveUp, ship.moveDown),
                  std::make_tuple(false, false, false, false));
        EXPECT_EQ(screenFlags(*game), screenSetups[to].flags);
        EXPECT_FALSE(playing(game->startSound));
        game->updateEntityLists();
    }
}

// The focus can also go during an intro, where P is refused: nobody is at the
// keyboard when play then begins, so it is paused as soon as P could pause it,
// the ship waits unharmed, and P takes play up again. A focus that comes back
// before play begins leaves it running.
TEST_F(Input, PlayThatBeginsWithTheFocusAwayIsPausedUntilP)
{
    struct Case {
        const char* name;
        bool afterADeath;
        int lostAtFrame;
        bool comesBack;
    };
    const Case cases[] = {
        {"intro, frame -30", false, -30, false},
        {"first frame of play, 0", false, 0, false},
        {"play, frame 5", false, 5, false},
        {"respawn intro, frame -30", true, -30, false},
        {"intro, back before play", false, -30, true},
    };
    // Takes the place of runIteration with time moved by exactly one frame. The logic runs only
    // where logicRuns allows it, but finishIteration is called even while the game is paused.
    const auto step = [&] {
        advanceTime(frameSeconds);
        if (game->logicRuns())
            game->runLogicFrame();
        game->finishIteration();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enterScreen(*game, Title);
        // The row before ends with a run under way, so progress, ship and focus are put back
        // before Enter starts a new one.
        game->resetProgress();
        game->returnShipToStart();
        game->handleEvent(makeEvent(WindowEventKind::GainedFocus));
        press(*game, sf::Keyboard::Key::Enter);
        if (c.afterADeath) {
            // Plays through the intro to frame 10, then steps through the death until levelIntro
            // is set again. Capturing the output also checks that the explosion is reported just
            // once.
            while (game->frameCount < 10)
                step();
            game->startDying();
            EXPECT_EQ(outputOf([&] {
                          while (!game->levelIntro)
                              step();
                      }),
                      "boom")
                << "the ship's explosion ends before it comes back";
        }
        while (game->frameCount != c.lostAtFrame)
            step();
        const int lives = game->player->hp;

        game->handleEvent(makeEvent(WindowEventKind::LostFocus));
        if (c.comesBack)
            game->handleEvent(makeEvent(WindowEventKind::GainedFocus));
        // Far more steps than the 60 frames of an intro, so a pause that came late or not at all
        // would show in the counter.
        for (int frame = 0; frame < 1200; ++frame)
            step();

        EXPECT_EQ(game->paused, !c.comesBack);
        if (c.comesBack)
            continue;
        // Lost at -30 or 0, the focus pauses play on frame 1; lost at 5, the counter stays at 5.
        const int pausedAt = std::max(c.lostAtFrame, 1);
        EXPECT_EQ(game->frameCount, pausedAt);
        EXPECT_EQ(game->player->hp, lives);
        EXPECT_FALSE(game->playerDying);

        // If the returning focus had lifted the pause, P would set it again and the check on
        // paused would fail. One step then takes the counter from 1 to 2, or from 5 to 6.
        game->handleEvent(makeEvent(WindowEventKind::GainedFocus));
        press(*game, sf::Keyboard::Key::P);
        step();
        EXPECT_FALSE(game->paused);
        EXPECT_EQ(game->frameCount, pausedAt + 1);
    }
}

TEST_F(Input, EscapeAndTheCloseButtonEndTheLoop)
{
    for (const sf::Event& event :
         {makeEvent(WindowEventKind::KeyPressed, sf::Keyboard::Key::Escape), makeEvent(WindowEventKind::Closed)}) {
        // The event before has cleared the flag, so without this the second could pass without
        // doing anything.
        game->running = true;
        game->handleEvent(event);
        EXPECT_FALSE(game->running);
    }
}

TEST_F(Input, KFiresOnEveryScreenButPausedAndCongratulations)
{
    const std::pair<Screen, bool> cases[] = {
        {Title, true},    {Intro, true},   {Play, true},         {Dying, true},
        {GameOver, true}, {Paused, false}, {PausedDying, false}, {Congratulations, false},
    };
    for (const auto& [screen, fires] : cases) {
        SCOPED_TRACE(screenSetups[screen].name);
        enterScreen(*game, screen);

        press(*game, sf::Keyboard::Key::K);

        EXPECT_EQ(!game->pendingEntities.empty(), fires);
        // killAll spares pending entities, so the first update registers the shot, killAll marks
        // it dead and the second update removes it. Without the first, the shot would live on into
        // the next row.
        game->updateEntityLists();
        game->killAll();
        game->updateEntityLists();
    }
}

TEST_F(Input, LRaisesAShieldOnlyUnpausedAndStrictlyAfterTwoSeconds)
{
    struct Case {
        Screen screen;
        float sinceLastShield;
        bool raises;
    };
    // 2.0 and 2.001 s sit on either side of the limit: exactly two seconds is still refused. The
    // paused rows have waited long enough, so only the pause can refuse them.
    const Case cases[] = {
        {Play, 2.5f, true},      {Play, 2.0f, false}, {Play, 2.001f, true}, {Paused, 2.5f, false},
        {PausedDying, 5, false}, {Dying, 2.5f, true}, {Intro, 2.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(screenSetups[c.screen].name) + " after " + std::to_string(c.sinceLastShield) + " s");
        enterScreen(*game, c.screen);
        game->energy = 2;
        game->shieldClock.restart();
        advanceTime(c.sinceLastShield);

        press(*game, sf::Keyboard::Key::L);

        EXPECT_EQ(game->energy, c.raises ? 1 : 2);
        // Raising a shield costs one energy and restarts the clock, which then reads zero. A
        // refused key must leave both alone, or it would put off the next shield.
        EXPECT_EQ(game->shieldClock.getElapsedTime() == sf::Time::Zero, c.raises);
        game->updateEntityLists();
        game->killAll();
        game->updateEntityLists();
    }
}

TEST_F(Input, F1SwapsTheNormalAndTheDebugViewOnAnyScreen)
{
    for (Screen screen : {Title, Play, Paused, GameOver}) {
        SCOPED_TRACE(screenSetups[screen].name);
        enterScreen(*game, screen);

        press(*game, sf::Keyboard::Key::F1);
        EXPECT_FALSE(game->drawSprites);
        EXPECT_TRUE(game->debugOverlay);

        // The second press also restores the view that the next screen in the loop starts from.
        press(*game, sf::Keyboard::Key::F1);
        EXPECT_TRUE(game->drawSprites);
        EXPECT_FALSE(game->debugOverlay);
        EXPECT_EQ(screenFlags(*game), screenSetups[screen].flags);
    }
}

TEST_F(Input, EnterLeadsFromTheTitleThroughSixtyFramesOfIntroIntoPlay)
{
    press(*game, sf::Keyboard::Key::Enter);

    // Enter left the counter at -60, so this loop makes 59 iterations and ends at -1 with the
    // intro still on. The sixtieth brings 0, and play begins.
    for (int frame = -59; frame < 0; ++frame) {
        game->runIteration();
        ASSERT_EQ(game->frameCount, frame);
        ASSERT_TRUE(game->levelIntro);
    }
    game->runIteration();

    EXPECT_EQ(game->frameCount, 0);
    EXPECT_EQ(screenFlags(*game), screenSetups[Play].flags);
    EXPECT_EQ(game->bg1SpriteNext.getPosition(), sf::Vector2f(0, -frameHeight));
}
