#include "core/Game.h"
#include "core/WindowPlacement.h"
#include "sfml/Sfml.h"

#include <algorithm>
#include <cstdio>

namespace {

// Without a font a text draws nothing; on a font that failed to load it would
// still draw a white dot per letter.
void setUpText(sf::Text& text, const sf::Font* font, const std::string* string, unsigned int characterSize, float x,
               float y)
{
    text.setFillColor(sf::Color::White);
    showInFont(text, font);
    if (string)
        text.setString(*string);
    text.setCharacterSize(characterSize);
    text.setPosition(sf::Vector2f(x, y));
}

void loadPicture(sf::Texture& texture, const char* path, const char* failureMessage)
{
    // A fixed output, without a line break, that the tests read (docs/architecture.md).
    if (!texture.loadFromFile(path))
        std::printf("%s", failureMessage);
}

// The square cells of `picture`, `size` pixels a side, that hold a pixel not
// wholly transparent, row by row.
std::vector<sf::IntRect> visibleCells(const sf::Image& picture, int size)
{
    const auto width = static_cast<int>(picture.getSize().x);
    const auto height = static_cast<int>(picture.getSize().y);
    std::vector<sf::IntRect> cells;
    for (int top = 0; top < height; top += size) {
        for (int left = 0; left < width; left += size) {
            const int cellWidth = std::min(size, width - left), cellHeight = std::min(size, height - top);
            bool shows = false;
            for (int y = top; y < top + cellHeight && !shows; ++y)
                for (int x = left; x < left + cellWidth && !shows; ++x)
                    shows = pixelAt(picture, static_cast<unsigned>(x), static_cast<unsigned>(y)).a != 0;
            if (shows)
                cells.emplace_back(sf::Vector2i(left, top), sf::Vector2i(cellWidth, cellHeight));
        }
    }
    return cells;
}

void setUpSprite(sf::Sprite& sprite, const sf::Texture& texture, float scale, float x, float y)
{
    sprite = spriteWithoutPicture();
    // A picture that did not load stays unbound: bound, its empty texture
    // would be drawn as a white block (the gauge's cells).
    if (texture.getSize().x > 0)
        showPicture(sprite, texture);
    sprite.setScale(sf::Vector2f(scale, scale));
    sprite.setPosition(sf::Vector2f(x, y));
}

} // namespace

void Game::fitWindow()
{
    const WindowPlacement placement = placeWindow(desktop.usable);
    if (window.getSize() != placement.size)
        window.setSize(placement.size);
    // SFML centres a new window on the whole screen, panels and all, and on
    // X11 by the screen's width on both axes.
    window.setPosition(placement.position - desktop.insideOffset);
    // A smaller window shows the same frame: its view stays the frame's. Its
    // pixels' centres would fall on some of the frame's whole pixels, where a
    // picture's texel meets the next; a 128th of a pixel further on, none
    // comes nearer to one than that, whatever whole number of 16 x 15 blocks
    // the window is.
    sf::View frame(sf::FloatRect(sf::Vector2f(0, 0), sf::Vector2f(frameSize)));
    if (placement.size != frameSize)
        frame.move(sf::Vector2f(1.0f / 128, 1.0f / 128));
    window.setView(frame);
}

void Game::loadAssets()
{
    openWindow(window, placeWindow(desktop.usable).size, "Zephyrion");
    fitWindow();
    window.setFramerateLimit(60);

    const bool fontLoaded = openFont(font, "assets/16/nes.otf");
    // A fixed output, as loadPicture's.
    if (!fontLoaded)
        std::printf("cannot load font");
    const sf::Font* textFont = fontLoaded ? &font : nullptr;

    setUpText(frameCountText, textFont, &frameCountPrefix, 24, 30, 920);
    setUpText(pressStartText, textFont, &pressStartString, 24, 415, 550);
    setUpText(levelText, textFont, &levelString, 24, 440, 450);
    setUpText(creditText, textFont, &creditString, 24, 300, 800);
    setUpText(hiScoreText, textFont, &hiScoreString, 24, 430, 50);
    setUpText(livesText, textFont, nullptr, 26, 780, 43);
    setUpText(scoreText, textFont, nullptr, 26, 440, 63);
    setUpText(esLabelText, textFont, &esLabelString, 26, 200, 43);
    setUpText(gameOverText, textFont, &gameOverString, 24, 430, 450);
    setUpText(congratsText, textFont, &congratsString, 24, 124, 450);
    setUpText(pauseText, textFont, &pauseString, 24, 460, 445);

    loadPicture(titleTexture, "assets/16/title.png", "cannot load titletexture");
    loadPicture(bg1Texture, "assets/16/bg1.png", "cannot load bgtexture");
    loadPicture(bg2Texture, "assets/16/bg2.png", "cannot load bg2texture");
    loadPicture(lifeIconTexture, "assets/16/lifeinterface.png", "cannot load lifeinterfacetexture");
    loadPicture(energyGaugeTexture, "assets/16/esinterface.png", "cannot load esinterfacetexture");

    // The window's own icon in the title bar, the taskbar and Alt+Tab; without
    // it the desktop shows its generic one, and the game goes on.
    sf::Image icon;
    if (icon.loadFromFile("assets/16/icon.png")) {
        setIcon(window, icon);
        showIconOnTheDesktop(nativeHandle(window), icon);
    }

    setUpSprite(titleSprite, titleTexture, 4, 0, 0);
    setUpSprite(lifeIcon, lifeIconTexture, 4, 750, 50);
    setUpSprite(energyGauge, energyGaugeTexture, 6, 240, 50);
    setUpSprite(bg1Sprite, bg1Texture, 4, 0, 0);
    setUpSprite(bg1SpriteNext, bg1Texture, 4, 0, -frameHeight);
    setUpSprite(bg2Sprite, bg2Texture, 4, 0, 0);
    setUpSprite(bg2SpriteNext, bg2Texture, 4, 0, -frameHeight);
    // The top layer is a few stars on a transparent picture: a cell of 4
    // pixels, 16 in the window, keeps what is drawn of it to a few percent.
    bg2VisibleCells = visibleCells(bg2Texture.copyToImage(), 4);

    pauseOverlay.setSize(sf::Vector2f(frameSize));
    pauseOverlay.setPosition(sf::Vector2f(0, 0));
    pauseOverlay.setFillColor(sf::Color(0, 0, 0, 180));

    // Audio load results are not checked: a missing file only leaves its cue silent.
    (void)introMusic.openFromFile("assets/music/Intro.ogg");
    (void)levelMusic.openFromFile("assets/music/Level1.ogg");
    (void)bossMusic.openFromFile("assets/music/BossAries.ogg");
    playMusic(introMusic);
    setLooping(levelMusic, true);
    setLooping(bossMusic, true);

    (void)shootBuffer.loadFromFile("assets/sounds/shoot.wav");
    (void)deathBuffer.loadFromFile("assets/sounds/death.wav");
    (void)enemyBoomBuffer.loadFromFile("assets/sounds/enemyboom.wav");
    (void)hitBossBuffer.loadFromFile("assets/sounds/hitboss.wav");
    (void)startBuffer.loadFromFile("assets/music/Start.ogg");
    (void)powerUpBuffer.loadFromFile("assets/sounds/powerUp.ogg");
    (void)energyChargeBuffer.loadFromFile("assets/sounds/energyCharge.ogg");
    (void)energyShieldBuffer.loadFromFile("assets/sounds/energyShield.ogg");
    (void)energyBulletBuffer.loadFromFile("assets/sounds/energyBullet.ogg");
}
