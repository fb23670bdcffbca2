#pragma once

#include "core/Clock.h"
#include "entities/Player.h"
#include "platform/Platform.h"
#include "sfml/Sfml.h"

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/Event.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class DynamicEntity;

// The one top-level object: it owns the window, the ship, the registry and every
// flag, counter, clock, text, picture and sound, and each pass of the game is
// one of its operations. Screen states are independent flags, set and cleared
// together only by the screen changes (ScreenStates.cpp), which the keys and
// the collision pass call; the keys toggle the pause and the debug view
// themselves.
class Game {
public:
    sf::RenderWindow window;
    Player* player = new Player(Player::startPosition.x, Player::startPosition.y, 6);
    bool running = true;
    std::map<std::string, std::vector<DynamicEntity*>> entitiesByTag;
    std::vector<DynamicEntity*> entities;
    std::vector<DynamicEntity*> pendingEntities;
    int frameCount = 0;
    bool debugOverlay = false;
    bool drawSprites = true;
    bool paused = false;
    // Whether the window has the keyboard, as its last focus event said.
    bool windowFocused = true;
    float shieldOffset = 32.0f;
    int killCounter = 0;
    int energy = 0;
    bool laserWeapon = false;
    bool tripleWeapon = false;
    bool levelIntro = false;
    bool titleScreen = true;
    bool gameOver = false;
    bool playerDying = false;
    bool checkpoint1 = false;
    bool checkpoint2 = false;
    bool bossDefeated = false;
    Clock deathClock;
    Clock blinkClock;
    Clock shieldClock;
    int cannonSlot = 0;
    bool cannonFromLeft = true;
    sf::Font font;
    // The screen texts below are fixed, spelling and all (docs/architecture.md).
    sf::Text frameCountText = textWithoutFont();
    std::string frameCountPrefix = "F: ";
    sf::Text pressStartText = textWithoutFont();
    std::string pressStartString = "Press Start";
    sf::Text levelText = textWithoutFont();
    std::string levelString = "Level 1";
    sf::Text creditText = textWithoutFont();
    std::string creditString = "(c) 2026 Zephyrion";
    sf::Text hiScoreText = textWithoutFont();
    std::string hiScoreString = "Hi 100000";
    sf::Text livesText = textWithoutFont();
    sf::Text esLabelText = textWithoutFont();
    std::string esLabelString = "ES";
    sf::Text scoreText = textWithoutFont();
    sf::Text gameOverText = textWithoutFont();
    std::string gameOverString = "Game Over";
    sf::Text congratsText = textWithoutFont();
    std::string congratsString = "Congratulations! Thanks for play this alpha";
    sf::Text pauseText = textWithoutFont();
    std::string pauseString = "PAUSE";
    int displayedScore = 0;
    sf::Sprite bg1Sprite = spriteWithoutPicture();
    sf::Sprite bg1SpriteNext = spriteWithoutPicture();
    sf::Texture bg1Texture;
    sf::Sprite bg2Sprite = spriteWithoutPicture();
    sf::Sprite bg2SpriteNext = spriteWithoutPicture();
    sf::Texture bg2Texture;
    // The cells of the top layer's picture that hold a pixel that shows; the
    // rest is wholly transparent (Render.cpp draws the layer by these).
    std::vector<sf::IntRect> bg2VisibleCells;
    sf::Sprite titleSprite = spriteWithoutPicture();
    sf::Texture titleTexture;
    sf::Sprite lifeIcon = spriteWithoutPicture();
    sf::Texture lifeIconTexture;
    sf::Sprite energyGauge = spriteWithoutPicture();
    sf::Texture energyGaugeTexture;
    sf::IntRect gaugeCell0{{0, 0}, {0, 0}};
    sf::IntRect gaugeCell1{{0, 0}, {5, 3}};
    sf::IntRect gaugeCell2{{0, 0}, {10, 3}};
    sf::IntRect gaugeCell3{{0, 0}, {15, 3}};
    sf::RectangleShape pauseOverlay{sf::Vector2f(0, 0)};
    // The desktop the window was fitted to, when it opened or last changed.
    DesktopArea desktop;
    // Whether the first frame has drawn each kind of thing once (Render.cpp).
    bool drawingWarmedUp = false;
    sf::Music introMusic;
    sf::Music levelMusic;
    sf::Music bossMusic;
    sf::SoundBuffer shootBuffer;
    sf::SoundBuffer deathBuffer;
    sf::SoundBuffer enemyBoomBuffer;
    sf::SoundBuffer hitBossBuffer;
    sf::SoundBuffer startBuffer;
    sf::SoundBuffer powerUpBuffer;
    sf::SoundBuffer energyChargeBuffer;
    sf::SoundBuffer energyShieldBuffer;
    sf::SoundBuffer energyBulletBuffer;
    sf::Sound shootSound{shootBuffer};
    sf::Sound deathSound{deathBuffer};
    sf::Sound enemyBoomSound{enemyBoomBuffer};
    sf::Sound hitBossSound{hitBossBuffer};
    sf::Sound startSound{startBuffer};
    sf::Sound powerUpSound{powerUpBuffer};
    sf::Sound energyChargeSound{energyChargeBuffer};
    sf::Sound energyShieldSound{energyShieldBuffer};
    sf::Sound energyBulletSound{energyBulletBuffer};

    // The window fits the desktop's usable area; a test or the benchmark can
    // open it as it would open on another desktop.
    explicit Game(const DesktopArea& desktopArea = usableDesktopArea());
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Main loop (Game.cpp).
    void run();
    void runIteration();
    bool logicRuns() const;
    void runLogicFrame();
    // The steps of an iteration after its drawing.
    void finishIteration();

    // Window and assets (Assets.cpp).
    void loadAssets();
    // The open window's size, place and view of the frame for `desktop`.
    void fitWindow();

    // Registry (Registry.cpp).
    std::vector<DynamicEntity*>& entitiesWithTag(const std::string& tag);
    void updateEntityLists();
    void removeDead(std::vector<DynamicEntity*>& list);
    void killAll();

    // World update (World.cpp).
    void updateWorld();

    // Keys (Input.cpp).
    void handleEvents();
    void handleEvent(const sf::Event& event);
    void pauseWhileAway();

    // Screen changes (ScreenStates.cpp): Enter on the title, game-over and
    // congratulations screens; a hit on the ship and the boss's fall, from the
    // collision pass; the death follow-up, respawn, game over and the end of
    // the intro.
    void startGame();
    void leaveGameOver();
    void leaveCongratulations();
    void startDying();
    // The level's end once the boss has fallen; the collision pass destroys
    // the boss itself first.
    void winLevel();
    void checkPlayerDeath();
    void restartLevel();
    void setGameOver();
    // What a new game starts without: the lives and points of the last one,
    // the checkpoints it reached and its shield charges.
    void resetProgress();
    void returnShipToStart();
    void resetBackground();
    // Takes a music stopped in play back to its beginning, in a frame with room for it.
    void finishStoppingMusic();

    // Rendering and heads-up display (Render.cpp).
    // Draws the frame and shows it.
    void render();
    // The drawing alone: the window holds the new frame, not yet shown.
    void drawFrame();
    // What render draws in this state, bottom first: the screen's choice, kept
    // apart from the drawing so that tests can read it.
    std::vector<const sf::Drawable*> frameContents() const;
    // Draws once, where nothing shows, each kind of thing that play draws.
    void warmUpDrawing();
    void updateHud();

    // Player side (entities/PlayerShots.cpp, Shields.cpp, PowerUps.cpp).
    void fire();
    void raiseShield();
    void dropPowerUp(float x, float y);
    // What a pickup of `kind` does when the ship catches it.
    void collectPowerUp(std::int64_t kind);

    // Enemies (enemies/Explosions.cpp, EnemyShots.cpp).
    void updateExplosions();
    void spawnExplosion(float x, float y, bool playerExplosion);
    // Marks an enemy dead and leaves an explosion where it was.
    void destroyEnemy(DynamicEntity& enemy);
    void updateEnemyFire();

    // Level flow (level/LevelScript.cpp, Collisions.cpp).
    void runLevelScript();
    void spawnAssault();
    void spawnBomber(int lane);
    void spawnBoss();
    void spawnCannon();
    void spawnDoubleCannon(bool fromLeft);
    void spawnEye(int x);
    void spawnEyeWall(int leftEnd, int rightStart);
    void checkCollisions();
};
