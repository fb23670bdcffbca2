// screenshots: plays the real game for a while in a few scenes and saves what
// the window shows, for the README. Usage: screenshots <output folder>
// Run from the repository root (assets/) under an X server.
#include "core/Game.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/System/Sleep.hpp>

#include <cstdio>
#include <string>

namespace {

bool save(const Game& game, const std::string& path)
{
    sf::RenderTexture target;
    if (!target.create(1024, 960))
        return false;
    target.clear(sf::Color::Black);
    for (const sf::Drawable* drawable : game.frameContents())
        target.draw(*drawable);
    target.display();
    std::printf("%s\n", path.c_str());
    return target.getTexture().copyToImage().saveToFile(path);
}

void play(Game& game, int iterations)
{
    for (int i = 0; i < iterations; ++i)
        game.runIteration();
}

void pressKey(Game& game, sf::Keyboard::Key key)
{
    sf::Event event;
    event.type = sf::Event::KeyPressed;
    event.key = sf::Event::KeyEvent{key, false, false, false, false};
    game.handleEvent(event);
}

} // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs";
    bool saved = true;

    Game game;
    // The blink shows "Press Start" after half a second.
    sf::sleep(sf::seconds(0.7f));
    saved &= save(game, folder + "/title.png");

    // Into play, then straight to the double cannons' crossing waves.
    pressKey(game, sf::Keyboard::Enter);
    play(game, 61);
    game.frameCount = 1499;
    game.player->moveLeft = true;
    for (int i = 0; i < 150; ++i) {
        if (i % 6 == 0)
            pressKey(game, sf::Keyboard::K);
        if (i == 40)
            game.player->moveLeft = false;
        game.runIteration();
    }
    saved &= save(game, folder + "/play.png");

    pressKey(game, sf::Keyboard::F1);
    saved &= save(game, folder + "/debug.png");
    pressKey(game, sf::Keyboard::F1);

    // The boss arrives at frame 6100 and opens with a ring.
    game.killAll();
    game.frameCount = 6099;
    game.player->setX(420);
    for (int i = 0; i < 150; ++i) {
        if (i % 5 == 0)
            pressKey(game, sf::Keyboard::K);
        game.runIteration();
    }
    saved &= save(game, folder + "/boss.png");

    return saved ? 0 : 1;
}
