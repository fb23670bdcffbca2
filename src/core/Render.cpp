#include "core/Game.h"

#include "entities/DynamicEntity.h"
#include "entities/Player.h"
#include "sfml/Sfml.h"

#include <SFML/Graphics/VertexArray.hpp>

#include <cmath>
#include <map>
#include <string>

namespace {

// A sprite wholly outside the view adds no pixel to the frame: the renderer
// need not be given it.
bool outsideView(const sf::Drawable& drawable, const sf::FloatRect& visible)
{
    const auto* sprite = dynamic_cast<const sf::Sprite*>(&drawable);
    return sprite && !intersects(sprite->getGlobalBounds(), visible);
}

// On whole pixels, every pixel centre of the window lies strictly inside a
// texel, never on an edge between two, where the arithmetic of another draw
// call might pick the other texel: at full size a texel is a whole number of
// pixels (the pictures' scales are 2, 3, 4 and 6), and a smaller window's view
// keeps the centres off the frame's whole pixels (Assets.cpp).
bool onWholePixels(const sf::Sprite& sprite)
{
    const sf::Vector2f at = sprite.getPosition();
    return std::floor(at.x) == at.x && std::floor(at.y) == at.y;
}

// Draws a sprite that shows its whole picture by the given cells of the
// picture alone, in one call: the rest is wholly transparent, and blending it
// would leave every pixel beneath as it was. Off whole pixels it is drawn whole.
void drawCells(sf::RenderTarget& target, const sf::Sprite& sprite, const std::vector<sf::IntRect>& cells,
               const sf::FloatRect& visible)
{
    const sf::Texture* picture = pictureOf(sprite);
    if (!picture || !onWholePixels(sprite)) {
        target.draw(sprite);
        return;
    }
    const sf::Transform& transform = sprite.getTransform();
    sf::VertexArray pieces(sf::PrimitiveType::Triangles);
    for (const sf::IntRect& cell : cells) {
        const sf::FloatRect area(cell);
        if (!intersects(transform.transformRect(area), visible))
            continue;
        const float left = ::left(area), top = ::top(area), right = left + width(area), bottom = top + height(area);
        // The picture is shown whole, so a point of the sprite is also its texture coordinate.
        for (const sf::Vector2f corner :
             {sf::Vector2f(left, top), sf::Vector2f(right, top), sf::Vector2f(left, bottom), sf::Vector2f(left, bottom),
              sf::Vector2f(right, top), sf::Vector2f(right, bottom)})
            pieces.append(sf::Vertex{transform.transformPoint(corner), sprite.getColor(), corner});
    }
    target.draw(pieces, sf::RenderStates(picture));
}

// The drawables of a frame, bottom first. A text whose font did not load draws
// nothing, and SFML 3 stops the program on laying it out, so such a text is
// left out; the overload chosen for what is added tells texts from the rest.
class FrameList {
public:
    template <class... Drawables>
    void add(const Drawables&... drawables)
    {
        (addOne(drawables), ...);
    }

    std::vector<const sf::Drawable*> contents;

private:
    void addOne(const sf::Drawable& drawable) { contents.push_back(&drawable); }
    void addOne(const sf::Text& text)
    {
        if (fontOf(text))
            contents.push_back(&text);
    }
};

// The sizes, as powers of two or not, of the pictures that a sprite may show:
// software OpenGL builds its sampling of a picture for each of the four.
const sf::Vector2u pictureShapes[] = {{1, 1}, {3, 1}, {1, 3}, {3, 3}};

// Draws the top left texel of `picture` on the window's top left pixel.
void drawCornerTexel(sf::RenderTarget& target, const sf::Texture& picture, const sf::BlendMode& blend)
{
    sf::Sprite texel = spriteWithoutPicture();
    showPicture(texel, picture);
    texel.setTextureRect(sf::IntRect(sf::Vector2i(0, 0), sf::Vector2i(1, 1)));
    target.draw(texel, blend);
}

} // namespace

void Game::warmUpDrawing()
{
    // Software OpenGL compiles a program for each combination of picture shape,
    // filter and blend the first time a draw call meets it, 10 to 20 ms each on
    // one core; SFML lays out each size of glyphs on a page of its own the
    // first time a text of that size is drawn. Done here, in the title's first
    // frame, before the window is cleared, none of it falls in a frame of play.
    // Each draw covers one pixel in the corner, which the clearing then wipes.
    for (const sf::Vector2u shape : pictureShapes) {
        sf::Image clear;
        makeImage(clear, shape, sf::Color::Transparent);
        sf::Texture picture;
        if (picture.loadFromImage(clear))
            drawCornerTexel(window, picture, sf::BlendAlpha);
    }
    // The title's first frame copies its opaque picture itself; the bottom
    // layer's is copied from the first frame of play on.
    if (pictureOf(bg1Sprite))
        drawCornerTexel(window, bg1Texture, sf::BlendNone);
    sf::RectangleShape shape(sf::Vector2f(1, 1));
    shape.setFillColor(pauseOverlay.getFillColor());
    window.draw(shape);

    // The characters of every screen text by size, with the digits that the
    // lives, the score and the frame counter show.
    std::map<unsigned, std::string> characters;
    for (const sf::Text* text : {&frameCountText, &pressStartText, &levelText, &creditText, &hiScoreText, &livesText,
                                 &esLabelText, &scoreText, &gameOverText, &congratsText, &pauseText})
        if (fontOf(*text))
            characters[text->getCharacterSize()] += "0123456789" + text->getString().toAnsiString();
    for (const auto& [size, string] : characters) {
        sf::Text glyphs = textInFont(font, string, size);
        glyphs.setScale(sf::Vector2f(0, 0));
        window.draw(glyphs);
    }
}

std::vector<const sf::Drawable*> Game::frameContents() const
{
    FrameList frame;

    if (titleScreen) {
        frame.add(titleSprite, creditText, hiScoreText);
        if (blinkClock.getElapsedTime().asSeconds() > 0.5f)
            frame.add(pressStartText);
    }
    if (gameOver)
        frame.add(gameOverText);
    if (bossDefeated)
        frame.add(congratsText);
    if (levelIntro && !(gameOver && bossDefeated))
        frame.add(levelText);

    if (titleScreen || levelIntro || gameOver || bossDefeated)
        return frame.contents;

    frame.add(bg1Sprite, bg1SpriteNext, bg2Sprite, bg2SpriteNext);
    if (drawSprites) {
        for (const DynamicEntity* entity : entities)
            frame.add(entity->sprite);
        frame.add(player->sprite);
    }
    if (debugOverlay) {
        // Three walks, so that every red circle lies over every hitbox and every
        // green one over both.
        for (const DynamicEntity* entity : entities)
            frame.add(entity->hitbox);
        for (const DynamicEntity* entity : entities)
            frame.add(entity->redCircle);
        for (const DynamicEntity* entity : entities)
            frame.add(entity->greenCircle);
        frame.add(player->hitbox, frameCountText);
    }
    frame.add(lifeIcon, livesText, scoreText, esLabelText, energyGauge);
    if (paused)
        frame.add(pauseOverlay, pauseText);
    return frame.contents;
}

void Game::render()
{
    drawFrame();
    window.display();
}

void Game::drawFrame()
{
    if (!drawingWarmedUp) {
        warmUpDrawing();
        drawingWarmedUp = true;
    }
    window.clear(sf::Color(0, 0, 0, 255));
    const sf::View& view = window.getView();
    const sf::FloatRect visible(view.getCenter() - view.getSize() / 2.0f, view.getSize());
    for (const sf::Drawable* drawable : frameContents()) {
        if (outsideView(*drawable, visible))
            continue;
        // The title's and the bottom layer's pictures are opaque all over (a
        // test holds them to that), so blending them gives the pixels that
        // copying gives: without the blend the software renderer reads
        // nothing of the window under them.
        const bool opaque = drawable == &titleSprite || drawable == &bg1Sprite || drawable == &bg1SpriteNext;
        if (opaque)
            window.draw(*drawable, sf::BlendNone);
        else if (drawable == &bg2Sprite || drawable == &bg2SpriteNext)
            drawCells(window, *static_cast<const sf::Sprite*>(drawable), bg2VisibleCells, visible);
        else
            window.draw(*drawable);
    }
    // The frame that first finds the clock past a second still shows the text.
    if (titleScreen && blinkClock.getElapsedTime().asSeconds() > 1)
        blinkClock.restart();
}

void Game::updateHud()
{
    if (titleScreen)
        displayedScore = 0;
    frameCountText.setString(frameCountPrefix + std::to_string(frameCount));
    livesText.setString(std::to_string(player->hp));
    scoreText.setString(std::to_string(displayedScore));

    const sf::IntRect* const gaugeCells[] = {&gaugeCell0, &gaugeCell1, &gaugeCell2, &gaugeCell3};
    if (energy >= 0 && energy <= 3)
        energyGauge.setTextureRect(*gaugeCells[energy]);
}
