/*
 * Checks what a Game holds once it is made: its window, texts, sprites, backgrounds and sounds,
 * and then what it does when its files cannot be found. The tests of the Assets suite look at the
 * game their fixture provides, while the others make a Game of their own, on a given desktop or in
 * a directory without assets. Places and sizes are in the frame's pixels, 1024 x 960, which a
 * picture of 256 x 240 fills at scale 4. Whether an object uses the right font, picture or buffer
 * is decided by address, through the functions of Sfml.h.
 */
#include "support/TestHelpers.h"

#include "core/WindowPlacement.h"
#include "enemies/ECannon.h"
#include "enemies/EntityBoom.h"
#include "entities/BSimple.h"
#include "entities/PULaser.h"
#include "sfml/Sfml.h"

using Assets = GameTest;

TEST_F(Assets, TheWindowIsTheGamesOwn)
{
    EXPECT_TRUE(game->window.isOpen());
    EXPECT_EQ(game->window.getSize(), sf::Vector2u(1024, 960));
}

// Where the frame fits the desktop, the window is the frame; where it does
// not, the largest window of its shape. Either way centred in the usable area,
// placed by the corner of the frame drawn around it, and showing the whole
// frame in the frame's own pixels.
TEST(WindowOnADesktop, FitsTheUsableAreaCentredAndShowsTheWholeFrame)
{
    struct Case {
        const char* name;
        DesktopArea desktop;
        sf::Vector2u size;
        // The corner of the frame around the window, not of the picture inside it; the two differ
        // in the third case.
        sf::Vector2i position;
    };
    // The shape is 16 to 15, so a shrunken window is the largest whole multiple of that. In a
    // height of 768 it is 51 times, 816 x 765, with (1366 - 816) / 2 = 275 to the left and 1.5,
    // cut to 1, above. In a height of 715 it is 47 times, 752 x 705. Centred from (1, 52) in 1364
    // x 715 that gives (307, 57), and taking off the frame's (1, 20) leaves (306, 37).
    const Case cases[] = {
        {"a screen of 1280 x 1280", bareScreen(1280, 1280), {1024, 960}, {128, 160}},
        {"a screen of 1366 x 768", bareScreen(1366, 768), {816, 765}, {275, 1}},
        {"a framed window below a panel", {{{1, 52}, {1364, 715}}, {1, 20}}, {752, 705}, {306, 37}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game(c.desktop);

        EXPECT_EQ(game.window.getSize(), c.size);
        EXPECT_EQ(game.window.getPosition(), c.position);
        // The view stays the whole frame even where the window is smaller; its centre is half of
        // 1024 x 960.
        EXPECT_EQ(game.window.getView().getSize(), sf::Vector2f(1024, 960));
        EXPECT_NEAR(game.window.getView().getCenter().x, 512, 0.01);
        EXPECT_NEAR(game.window.getView().getCenter().y, 480, 0.01);
    }
}

TEST_F(Assets, TextsHaveTheirStringsSizesAndPlaces)
{
    // The rows refer to the game's own texts, so nothing is copied and the checks below see the
    // objects themselves.
    const struct {
        const sf::Text& text;
        const char* string;
        unsigned int size;
        sf::Vector2f position;
    } texts[] = {
        {game->frameCountText, "F: ", 24, {30, 920}},
        {game->pressStartText, "Press Start", 24, {415, 550}},
        {game->levelText, "Level 1", 24, {440, 450}},
        {game->creditText, "(c) 2026 Zephyrion", 24, {300, 800}},
        {game->hiScoreText, "Hi 100000", 24, {430, 50}},
        {game->livesText, "", 26, {780, 43}},
        {game->scoreText, "", 26, {440, 63}},
        {game->esLabelText, "ES", 26, {200, 43}},
        {game->gameOverText, "Game Over", 24, {430, 450}},
        {game->congratsText, "Congratulations! Thanks for play this alpha", 24, {124, 450}},
        {game->pauseText, "PAUSE", 24, {460, 445}},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(t.string);
        // The same address, not an equal font. A text still without a font gives null here and
        // fails.
        EXPECT_EQ(fontOf(t.text), &game->font);
        // Under SFML 3 a text made without a font is transparent until it is given a colour, so
        // this also shows that the colour was set.
        EXPECT_EQ(t.text.getFillColor(), sf::Color::White);
        EXPECT_EQ(t.text.getString(), t.string);
        EXPECT_EQ(t.text.getCharacterSize(), t.size);
        EXPECT_EQ(t.text.getPosition(), t.position);
    }
}

TEST_F(Assets, SpritesShowTheirWholePictureScaledAndPlaced)
{
    // Each background has two sprites of one picture, the second a frame's height above the first,
    // so that together they are one unbroken strip.
    const struct {
        const sf::Sprite& sprite;
        const sf::Texture& texture;
        float scale;
        sf::Vector2f position;
    } sprites[] = {
        {game->titleSprite, game->titleTexture, 4, {0, 0}},
        {game->lifeIcon, game->lifeIconTexture, 4, {750, 50}},
        {game->energyGauge, game->energyGaugeTexture, 6, {240, 50}},
        {game->bg1Sprite, game->bg1Texture, 4, {0, 0}},
        {game->bg1SpriteNext, game->bg1Texture, 4, {0, -frameHeight}},
        {game->bg2Sprite, game->bg2Texture, 4, {0, 0}},
        {game->bg2SpriteNext, game->bg2Texture, 4, {0, -frameHeight}},
    };
    for (const auto& s : sprites) {
        // The sprite must point at the game's own texture; a copy with the same pixels would fail.
        EXPECT_EQ(pictureOf(s.sprite), &s.texture);
        EXPECT_EQ(s.sprite.getScale(), sf::Vector2f(s.scale, s.scale));
        EXPECT_EQ(s.sprite.getPosition(), s.position);
        const sf::Vector2u size = s.texture.getSize();
        // The cell must be the whole picture, (0, 0, 256, 240) for the title. Texture sizes are
        // unsigned and cells signed, hence the conversions.
        EXPECT_EQ(s.sprite.getTextureRect(), sf::IntRect(sf::Vector2i(0, 0), sf::Vector2i(int(size.x), int(size.y))));
    }
    // Title and backgrounds cover the window exactly at scale 4.
    EXPECT_EQ(game->titleTexture.getSize(), sf::Vector2u(256, 240));
    EXPECT_EQ(game->bg1Texture.getSize(), sf::Vector2u(256, 240));
    EXPECT_EQ(game->bg2Texture.getSize(), sf::Vector2u(256, 240));

    EXPECT_EQ(game->pauseOverlay.getSize(), sf::Vector2f(1024, 960));
    // Black with an alpha of 180 out of 255 hides about 70 per cent of what is behind it.
    EXPECT_EQ(game->pauseOverlay.getFillColor(), sf::Color(0, 0, 0, 180));
}

// The renderer draws the title and the bottom layer without blending, which
// gives the same pixels only for a picture without a single see-through pixel.
TEST_F(Assets, TheTitleAndTheBottomBackgroundLayerAreOpaqueEverywhere)
{
    for (const sf::Texture* texture : {&game->titleTexture, &game->bg1Texture}) {
        // Textures live on the graphics card; their pixels can be looked at only in a copy in
        // memory.
        const sf::Image picture = texture->copyToImage();
        // A picture without pixels would pass the count below without having shown anything.
        ASSERT_GT(picture.getSize().x * picture.getSize().y, 0u);
        unsigned seeThrough = 0;
        // Each comparison adds 0 or 1, so even one pixel with an alpha of 254 makes the test fail.
        for (unsigned y = 0; y < picture.getSize().y; ++y)
            for (unsigned x = 0; x < picture.getSize().x; ++x)
                seeThrough += pixelAt(picture, x, y).a != 255;
        EXPECT_EQ(seeThrough, 0u);
    }
}

// Marks the pixels that lie in some cell, then looks for one that shows without being marked.
// Cells may overlap or take in see-through pixels; leaving out a pixel that shows is what fails.
TEST_F(Assets, TheTopLayersVisibleCellsHoldEveryPixelOfItsPictureThatShows)
{
    const sf::Image picture = game->bg2Texture.copyToImage();
    // One mark a pixel, row after row: in a picture 256 wide, the pixel x = 3, y = 2 is number 2 x
    // 256 + 3 = 515. The cells must lie within the picture, as the index is not checked.
    std::vector<bool> covered(picture.getSize().x * picture.getSize().y, false);
    for (const sf::IntRect& cell : game->bg2VisibleCells)
        for (int y = top(cell); y < top(cell) + height(cell); ++y)
            for (int x = left(cell); x < left(cell) + width(cell); ++x)
                covered[static_cast<std::size_t>(y) * picture.getSize().x + static_cast<std::size_t>(x)] = true;
    unsigned showingOutside = 0, showing = 0;
    for (unsigned y = 0; y < picture.getSize().y; ++y) {
        for (unsigned x = 0; x < picture.getSize().x; ++x) {
            // Anything not fully transparent counts, down to an alpha of 1.
            const bool shows = pixelAt(picture, x, y).a != 0;
            showing += shows;
            showingOutside += shows && !covered[y * picture.getSize().x + x];
        }
    }
    // Guards the next line, which a wholly transparent picture would satisfy with no cell at all.
    ASSERT_GT(showing, 0u);
    EXPECT_EQ(showingOutside, 0u);
}

TEST_F(Assets, IntroPlaysOnceWhileTheLevelAndBossTracksAreSetToLoop)
{
    EXPECT_EQ(game->introMusic.getStatus(), sf::Music::Status::Playing);
    EXPECT_FALSE(isLooping(game->introMusic));
    EXPECT_TRUE(isLooping(game->levelMusic));
    EXPECT_TRUE(isLooping(game->bossMusic));
    EXPECT_EQ(game->levelMusic.getStatus(), sf::Music::Status::Stopped);
    // A music that opened no file lasts no time, so the length also proves that the file was read.
    EXPECT_GT(game->introMusic.getDuration(), sf::seconds(20));

    const struct {
        const sf::Sound& sound;
        const sf::SoundBuffer& buffer;
    } cues[] = {
        {game->shootSound, game->shootBuffer},
        {game->deathSound, game->deathBuffer},
        {game->enemyBoomSound, game->enemyBoomBuffer},
        {game->hitBossSound, game->hitBossBuffer},
        {game->startSound, game->startBuffer},
        {game->powerUpSound, game->powerUpBuffer},
        {game->energyChargeSound, game->energyChargeBuffer},
        {game->energyShieldSound, game->energyShieldBuffer},
        {game->energyBulletSound, game->energyBulletBuffer},
    };
    for (const auto& cue : cues) {
        EXPECT_EQ(bufferOf(cue.sound), &cue.buffer);
        // A buffer whose file did not load holds no samples.
        EXPECT_GT(cue.buffer.getSampleCount(), 0u);
    }
}

// Without any asset the game reports each missing picture and the font, and plays on.
TEST(MissingAssets, PrintsTheSevenMessagesOnOneLineAndKeepsRunning)
{
    // Made before the Game, which looks for its files while it is constructed, and destroyed after
    // it, as the Game lives inside the function given to outputOf.
    ScratchDirectory withoutAssets;
    const LibraryErrors missingFiles;
    const std::string printed = outputOf([] {
        Game game;
        for (int i = 0; i < 3; ++i)
            game.runIteration();
        // Three frames pass before Enter and one after it, so the game is seen to go on past the
        // start screen's key as well.
        press(game, sf::Keyboard::Key::Enter);
        game.runIteration();
        EXPECT_TRUE(game.running);
        EXPECT_TRUE(game.window.isOpen());
    });

    // The pieces are joined into one string, so the messages must come in this order with neither
    // a space nor a line break between them.
    EXPECT_EQ(printed,
              "Player texture cannot load"
              "cannot load font"
              "cannot load titletexture"
              "cannot load bgtexture"
              "cannot load bg2texture"
              "cannot load lifeinterfacetexture"
              "cannot load esinterfacetexture");
}

// A picture or font that cannot be read leaves its objects empty: drawn, they
// show nothing, rather than white blocks where the pictures and letters would be.
TEST(MissingAssets, ObjectsWithoutTheirPictureOrFontDrawNothing)
{
    ScratchDirectory withoutAssets;
    const LibraryErrors missingFiles;
    // Kept outside the function so that the pixels outlive the Game and its window.
    sf::Image frame;
    outputOf([&] {
        Game game;
        press(game, sf::Keyboard::Key::Enter);
        // Runs frames until the level's introduction is over, so that the entities are added to
        // the level proper.
        while (game.levelIntro)
            game.runIteration();
        game.energy = 3;
        addEntity(game, new ECannon(true, 0));
        addEntity(game, new BSimple(300, 500, 0));
        addEntity(game, new PULaser(600, 300, Laser));
        addEntity(game, new EntityBoom(700, 600, true));
        // The energy was changed by hand, so the display is brought up to date before the frame is
        // drawn.
        game.updateHud();
        // SFML 3 stops the program on laying out a text without its font.
        for (const sf::Drawable* drawable : game.frameContents())
            EXPECT_EQ(dynamic_cast<const sf::Text*>(drawable), nullptr);
        game.render();
        frame = windowImage(game);
    });

    // Counts the pixels that are not opaque black. A white block in place of a picture would raise
    // the count, and the message sets it against the number of pixels looked at.
    int lit = 0;
    for (unsigned y = 0; y < frame.getSize().y; ++y)
        for (unsigned x = 0; x < frame.getSize().x; ++x)
            lit += pixelAt(frame, x, y) != sf::Color::Black;
    EXPECT_EQ(lit, 0) << "of " << frame.getSize().x * frame.getSize().y << " pixels";
}
