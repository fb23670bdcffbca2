#include "core/Game.h"

#include "entities/Player.h"
#include "platform/Platform.h"
#include "sfml/Sfml.h"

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
    case sf::Keyboard::Key::A: player.moveLeft = held; break;
    case sf::Keyboard::Key::D: player.moveRight = held; break;
    case sf::Keyboard::Key::W: player.moveUp = held; break;
    case sf::Keyboard::Key::S: player.moveDown = held; break;
    default: break;
    }
}

// Keys released while another window has the keyboard never reach the game.
void letGoOfEveryKey(Player& player)
{
    for (sf::Keyboard::Key key :
         {sf::Keyboard::Key::A, sf::Keyboard::Key::D, sf::Keyboard::Key::W, sf::Keyboard::Key::S})
        setMoveFlag(player, key, false);
}

} // namespace

void Game::handleEvents()
{
    // A lost focus while the window still has it is the keyboard taken by a
    // grab: a window manager moving the window by its title bar, another
    // program, a screen locker. SFML 3 also reports, as it opens its window, a
    // lost focus given back at once, in the same batch of events: that is no
    // loss.
    bool keyboardTaken = false;
    while (const std::optional<sf::Event> event = nextEvent(window)) {
        const WindowEventKind kind = describe(*event).kind;
        if (kind == WindowEventKind::LostFocus && window.hasFocus()) {
            // The keys released during the grab go to its holder.
            letGoOfEveryKey(*player);
            // The window manager's move leaves play running.
            keyboardTaken = !desktopIsMovingTheWindow(nativeHandle(window));
        } else if (kind == WindowEventKind::GainedFocus && keyboardTaken) {
            keyboardTaken = false;
        } else {
            handleEvent(*event);
        }
    }
    if (keyboardTaken)
        handleEvent(makeEvent(WindowEventKind::LostFocus));
    // A screen that changes under the game (a laptop off its dock, another
    // resolution) may leave the window larger than it, or off it: the window
    // is fitted again on the monitor it is on, and a level run pauses as P
    // pauses it, the player's screen having just changed.
    if (desktopChanged()) {
        const sf::Vector2i centre = window.getPosition() + sf::Vector2i(window.getSize() / 2u);
        desktop = usableDesktopArea(centre);
        fitWindow();
        if (levelRunOnScreen(*this))
            paused = true;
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
    const WindowEvent what = describe(event);
    if (what.kind == WindowEventKind::Closed) {
        running = false;
        return;
    }
    if (what.kind == WindowEventKind::KeyReleased) {
        setMoveFlag(*player, what.key, false);
        return;
    }
    if (what.kind == WindowEventKind::LostFocus) {
        letGoOfEveryKey(*player);
        windowFocused = false;
        pauseWhileAway();
        return;
    }
    if (what.kind == WindowEventKind::GainedFocus) {
        windowFocused = true;
        return;
    }
    if (what.kind != WindowEventKind::KeyPressed)
        return;

    switch (what.key) {
    case sf::Keyboard::Key::Escape: running = false; break;
    case sf::Keyboard::Key::A:
    case sf::Keyboard::Key::D:
    case sf::Keyboard::Key::W:
    case sf::Keyboard::Key::S: setMoveFlag(*player, what.key, true); break;
    case sf::Keyboard::Key::K:
        if (!paused && !bossDefeated)
            fire();
        break;
    case sf::Keyboard::Key::L:
        if (!paused && shieldClock.getElapsedTime().asSeconds() > 2)
            raiseShield();
        break;
    case sf::Keyboard::Key::Enter:
        if (gameOver)
            leaveGameOver();
        else if (titleScreen)
            startGame();
        else if (bossDefeated)
            leaveCongratulations();
        break;
    case sf::Keyboard::Key::F1:
        drawSprites = !drawSprites;
        debugOverlay = !debugOverlay;
        break;
    case sf::Keyboard::Key::P:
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
