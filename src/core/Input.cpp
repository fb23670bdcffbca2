#include "core/Game.h"

#include "entities/Player.h"

namespace {

// A pause is only accepted where the logic can later be resumed by a second P:
// a paused title, game-over or congratulations screen would carry the pause
// into the next run, whose intro refuses P, and the game would be stuck.
bool levelRunOnScreen(const Game& game)
{
    return !game.titleScreen && !game.gameOver && !game.bossDefeated && game.frameCount > 0;
}

// What a new game starts without: the lives and points of the last one, the
// checkpoints it reached and its shield charges.
void resetProgress(Game& game)
{
    game.player->hp = 3;
    game.player->points = 0;
    game.checkpoint1 = false;
    game.checkpoint2 = false;
    game.energy = 0;
}

void returnShipToStart(Game& game)
{
    game.player->setX(480);
    game.player->setY(800);
    game.laserWeapon = false;
    game.tripleWeapon = false;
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

} // namespace

void Game::handleEvents()
{
    sf::Event event;
    while (window.pollEvent(event))
        handleEvent(event);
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
    if (event.type != sf::Event::KeyPressed)
        return;

    switch (event.key.code) {
    case sf::Keyboard::Escape:
        running = false;
        break;
    case sf::Keyboard::A:
    case sf::Keyboard::D:
    case sf::Keyboard::W:
    case sf::Keyboard::S:
        setMoveFlag(*player, event.key.code, true);
        break;
    case sf::Keyboard::K:
        if (!paused && !bossDefeated)
            fire();
        break;
    case sf::Keyboard::L:
        if (!paused && shieldClock.getElapsedTime().asSeconds() > 2)
            raiseShield();
        break;
    case sf::Keyboard::Enter:
        if (gameOver) {
            titleScreen = true;
            gameOver = false;
        } else if (titleScreen) {
            titleScreen = false;
            restartLevel();
            introMusic.stop();
            startSound.play();
        } else if (bossDefeated) {
            titleScreen = true;
            bossDefeated = false;
            introMusic.stop();
            // The next game starts as one after game over does, also when a
            // hit came in the frame the boss fell.
            resetProgress(*this);
            returnShipToStart(*this);
            playerDying = false;
        }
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
    default:
        break;
    }
}

void Game::checkPlayerDeath()
{
    if (!playerDying || deathClock.getElapsedTime().asSeconds() <= 1)
        return;
    // Several hits in one frame can take the lives below 0; that is no life left too.
    if (player->hp > 0)
        restartLevel();
    else
        setGameOver();
    returnShipToStart(*this);
    playerDying = false;
}

void Game::restartLevel()
{
    levelIntro = true;
    frameCount = -60;
    killAll();
}

void Game::setGameOver()
{
    gameOver = true;
    killAll();
    resetProgress(*this);
}

void Game::resetBackground()
{
    if (frameCount < 0 || !levelIntro)
        return;
    bg1Sprite.setPosition(0, 0);
    bg2Sprite.setPosition(0, 0);
    bg1SpriteNext.setPosition(0, -960);
    bg2SpriteNext.setPosition(0, -960);
    levelIntro = false;
}
