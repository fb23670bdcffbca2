#include "core/Game.h"

#include "entities/Player.h"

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
    frameCount = -60;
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
    player->hp = 3;
    player->points = 0;
    checkpoint1 = false;
    checkpoint2 = false;
    energy = 0;
}

void Game::returnShipToStart()
{
    player->setX(480);
    player->setY(800);
    laserWeapon = false;
    tripleWeapon = false;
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
