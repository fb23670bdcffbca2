#include "core/Game.h"

#include "entities/Player.h"
#include "platform/Platform.h"

namespace {

// A pause is only accepted where the logic can later be resumed by a second P:
// a paused title, game-over or congratulations screen would carry the pause
// into the next run, whose intro refuses P, and the game would be stuck.
bool levelRunOnScreen(const Game& game)
{
    return !game.titleScreen && !game.gameOver && !game.bossDefeated && game.frameCount > 0;
}

void setMoveFlag(Player& player, sf::Keyboard::Key key, bool held)
{
    switch (key) {
    case sf::Keyboard::A: player.moveLeft = held; break;
    case sf::Keyboard::D: player.moveRight = held; break;
    case sf::Keyboard::W: player.moveUp = held; break;
    case sf::Keyboard::S: player.moveDown = held; break;
    default: break;
    }
}

// Keys released while another window has the keyboard never reach the game.
void letGoOfEveryKey(Player& player)
{
    for (sf::Keyboard::Key key : {sf::Keyboard::A, sf::Keyboard::D, sf::Keyboard::W, sf::Keyboard::S})
        setMoveFlag(player, key, false);
}

} // namespace

void Game::handleEvents()
{
    sf::Event event;
    while (window.pollEvent(event)) {
        // A window manager moving the window by its title bar holds the
        // keyboard meanwhile, and SFML reports that as a lost focus too; the
        // window still has the focus, and play goes on. The keys released
        // during the move go to the window manager: they are let go all the same.
        if (event.type == sf::Event::LostFocus && window.hasFocus())
            letGoOfEveryKey(*player);
        else
            handleEvent(event);
    }
    // An intro that the focus left keeps running, as P is refused there: the
    // pause comes as soon as play begins.
    pauseWhileAway();
    // A session's request to quit counts as the close button.
    if (quitRequested())
        running = false;
}

void Game::handleEvent(const sf::Event& event)
{
    if (event.type == sf::Event::Closed) {
        running = false;
        return;
    }
    if (event.type == sf::Event::KeyReleased) {
        setMoveFlag(*player, event.key.code, false);
        return;
    }
    if (event.type == sf::Event::LostFocus) {
        letGoOfEveryKey(*player);
        windowFocused = false;
        pauseWhileAway();
        return;
    }
    if (event.type == sf::Event::GainedFocus) {
        windowFocused = true;
        return;
    }
    if (event.type != sf::Event::KeyPressed)
        return;

    switch (event.key.code) {
    case sf::Keyboard::Escape: running = false; break;
    case sf::Keyboard::A:
    case sf::Keyboard::D:
    case sf::Keyboard::W:
    case sf::Keyboard::S: setMoveFlag(*player, event.key.code, true); break;
    case sf::Keyboard::K:
        if (!paused && !bossDefeated)
            fire();
        break;
    case sf::Keyboard::L:
        if (!paused && shieldClock.getElapsedTime().asSeconds() > 2)
            raiseShield();
        break;
    case sf::Keyboard::Enter:
        if (gameOver)
            leaveGameOver();
        else if (titleScreen)
            startGame();
        else if (bossDefeated)
            leaveCongratulations();
        break;
    case sf::Keyboard::F1:
        drawSprites = !drawSprites;
        debugOverlay = !debugOverlay;
        break;
    case sf::Keyboard::P:
        if (levelRunOnScreen(*this)) {
            paused = !paused;
            if (!levelIntro)
                startSound.play();
        }
        break;
    default: break;
    }
}

// A level run stops under the pause while another window has the focus, as P
// stops it, so that nothing shoots the ship down meanwhile, and waits for P on
// return. It comes without the start cue, which answers a key: the player has
// just turned to something else.
void Game::pauseWhileAway()
{
    if (!windowFocused && levelRunOnScreen(*this))
        paused = true;
}
