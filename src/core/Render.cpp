#include "core/Game.h"

#include "entities/DynamicEntity.h"
#include "entities/Player.h"

#include <string>

namespace {

// A sprite wholly outside the view adds no pixel to the frame: the renderer
// need not be given it.
bool outsideView(const sf::Drawable& drawable, const sf::FloatRect& visible)
{
    const auto* sprite = dynamic_cast<const sf::Sprite*>(&drawable);
    return sprite && !sprite->getGlobalBounds().intersects(visible);
}

} // namespace

std::vector<const sf::Drawable*> Game::frameContents() const
{
    std::vector<const sf::Drawable*> contents;

    if (titleScreen) {
        contents.insert(contents.end(), {&titleSprite, &creditText, &hiScoreText});
        if (blinkClock.getElapsedTime().asSeconds() > 0.5f)
            contents.push_back(&pressStartText);
    }
    if (gameOver)
        contents.push_back(&gameOverText);
    if (bossDefeated)
        contents.push_back(&congratsText);
    if (levelIntro && !(gameOver && bossDefeated))
        contents.push_back(&levelText);

    if (titleScreen || levelIntro || gameOver || bossDefeated)
        return contents;

    contents.insert(contents.end(), {&bg1Sprite, &bg1SpriteNext, &bg2Sprite, &bg2SpriteNext});
    if (drawSprites) {
        for (const DynamicEntity* entity : entities)
            contents.push_back(&entity->sprite);
        contents.push_back(&player->sprite);
    }
    if (debugOverlay) {
        // Three walks, so that every red circle lies over every hitbox and every
        // green one over both.
        for (const DynamicEntity* entity : entities)
            contents.push_back(&entity->hitbox);
        for (const DynamicEntity* entity : entities)
            contents.push_back(&entity->redCircle);
        for (const DynamicEntity* entity : entities)
            contents.push_back(&entity->greenCircle);
        contents.insert(contents.end(), {&player->hitbox, &frameCountText});
    }
    contents.insert(contents.end(), {&lifeIcon, &livesText, &scoreText, &esLabelText, &energyGauge});
    if (paused)
        contents.insert(contents.end(), {&pauseOverlay, &pauseText});
    return contents;
}

void Game::render()
{
    drawFrame();
    window.display();
}

void Game::drawFrame()
{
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
        window.draw(*drawable, opaque ? sf::RenderStates(sf::BlendNone) : sf::RenderStates::Default);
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
