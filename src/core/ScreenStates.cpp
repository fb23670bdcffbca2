#include "core/Game.h"
#include "core/WindowPlacement.h"

#include "entities/Player.h"

namespace {

// Far outside the window: the ship waits there, out of every contact, until
// the follow-up of a hit or the next game brings it back.
const sf::Vector2f parkingPoint(1500, 1900);

// The level's frame counter when its intro begins: sixty frames before play.
constexpr int introStartFrame = -60;

void parkPlayer(Game& game)
{
    game.player->setX(parkingPoint.x);
    game.player->setY(parkingPoint.y);
}

} // namespace

void Game::startGame()
{
    titleScreen = false;
    restartLevel();
    stopMusic(introMusic);
    startSound.play();
}

void Game::leaveGameOver()
{
    titleScreen = true;
    gameOver = false;
}

void Game::leaveCongratulations()
{
    titleScreen = true;
    bossDefeated = false;
    stopMusic(introMusic);
    // The next game starts as one after game over does: full lives, no score,
    // the ship back from where the boss's fall parked it, and no death left
    // pending from a hit in the frame the boss fell.
    resetProgress();
    returnShipToStart();
    playerDying = false;
}

// Every contact of a collision pass runs this in full: after the first one
// the ship already stands at the parking point, so later explosions appear
// there. Each one takes a life: the ship's circle only follows it in its next
// update, so several contacts of one pass can all land, and the pass brings a
// negative count back to none at its end.
void Game::startDying()
{
    spawnExplosion(player->x, player->y, true);
    parkPlayer(*this);
    player->hp -= 1;
    laserWeapon = false;
    tripleWeapon = false;
    playerDying = true;
    energy = 0;
    stopMusic(levelMusic);
    stopMusic(bossMusic);
    deathSound.play();
    deathClock.restart();
}

void Game::winLevel()
{
    bossDefeated = true;
    stopMusic(bossMusic);
    playMusic(introMusic);
    parkPlayer(*this);
    energy = 0;
    laserWeapon = false;
    tripleWeapon = false;
    checkpoint1 = false;
    checkpoint2 = false;
}

void Game::checkPlayerDeath()
{
    // A boss brought down earlier in this frame has won the level: the death
    // stays pending, as after a hit in the frame the boss fell, until Enter
    // leaves the congratulations.
    if (!playerDying || bossDefeated || deathClock.getElapsedTime().asSeconds() <= 1)
        return;
    if (player->hp > 0)
        restartLevel();
    else
        setGameOver();
    returnShipToStart();
    playerDying = false;
}

void Game::restartLevel()
{
    levelIntro = true;
    frameCount = introStartFrame;
    killAll();
}

void Game::setGameOver()
{
    gameOver = true;
    // The game can end before the intro's sixty frames are through when frames
    // run slower than a sixtieth of a second; the intro ends with it.
    levelIntro = false;
    killAll();
    resetProgress();
}

void Game::resetProgress()
{
    player->hp = Player::startLives;
    player->points = 0;
    checkpoint1 = false;
    checkpoint2 = false;
    energy = 0;
}

void Game::returnShipToStart()
{
    player->setX(Player::startPosition.x);
    player->setY(Player::startPosition.y);
    laserWeapon = false;
    tripleWeapon = false;
}

// A stopped music is silenced at once and taken back to its beginning later,
// in a frame that shows a text alone, where its wait for SFML's streaming
// fits: the intro after the frame that began it, game over, the
// congratulations. One a frame, as each may wait.
void Game::finishStoppingMusic()
{
    const bool textAlone = (levelIntro && frameCount > introStartFrame + 1) || gameOver || bossDefeated;
    if (titleScreen || !textAlone)
        return;
    for (sf::Music* music : {&introMusic, &levelMusic, &bossMusic})
        if (finishStopping(*music))
            return;
}

void Game::resetBackground()
{
    if (frameCount < 0 || !levelIntro)
        return;
    bg1Sprite.setPosition(sf::Vector2f(0, 0));
    bg2Sprite.setPosition(sf::Vector2f(0, 0));
    bg1SpriteNext.setPosition(sf::Vector2f(0, -frameHeight));
    bg2SpriteNext.setPosition(sf::Vector2f(0, -frameHeight));
    levelIntro = false;
}
