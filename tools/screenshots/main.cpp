// screenshots: plays the real game in a few scenes and saves what the window
// shows, for the README. Usage: screenshots <output folder>
// Run from the repository root (assets/) under an X server.
#include "core/Game.h"
#include "core/SilentOutput.h"
#include "harness/ManualClock.h"
#include "platform/Platform.h"
#include "sfml/Sfml.h"

#include "entities/DynamicEntity.h"
#include "entities/Tags.h"

#include <SFML/Graphics/RenderTexture.hpp>

#include <cstdio>
#include <string>

namespace {

// One frame of play: the clocks move a sixtieth of a second, as at full speed
// whatever the drawing and the captures cost.
void playFrame(Game& game)
{
    advanceTime(1.0f / 60);
    game.runIteration();
}

sf::Image capture(const Game& game)
{
    sf::RenderTexture target;
    (void)makeRenderTexture(target, sf::Vector2u(1024, 960));
    target.clear(sf::Color::Black);
    for (const sf::Drawable* drawable : game.frameContents())
        target.draw(*drawable);
    target.display();
    return target.getTexture().copyToImage();
}

// The game's own words ("boom", "CRASH") go to standard output without line
// breaks; the tool's lines go to standard error, whole.
bool save(const sf::Image& image, const std::string& path)
{
    const bool saved = image.saveToFile(path);
    std::fprintf(stderr, saved ? "screenshots: wrote %s\n" : "screenshots: cannot write %s\n", path.c_str());
    return saved;
}

void pressKey(Game& game, sf::Keyboard::Key key)
{
    game.handleEvent(makeEvent(WindowEventKind::KeyPressed, key));
}

// From the title into play, then straight to the given frame of the level.
void startAt(Game& game, int frame)
{
    pressKey(game, sf::Keyboard::Key::Enter);
    while (game.levelIntro)
        playFrame(game);
    game.frameCount = frame - 1;
}

struct Shots {
    sf::Image normal;
    sf::Image debug;
};

// Plays up to `frames` iterations firing now and then, and keeps the last
// frame before the ship is hit, in both views; stops early on a frame that
// `enough` picks.
Shots playScene(Game& game, int frames, bool (*enough)(const Game&) = nullptr)
{
    Shots shots;
    for (int i = 0; i < frames; ++i) {
        if (i % 6 == 0)
            pressKey(game, sf::Keyboard::Key::K);
        playFrame(game);
        if (game.playerDying)
            break;
        shots.normal = capture(game);
        game.drawSprites = false;
        game.debugOverlay = true;
        shots.debug = capture(game);
        game.drawSprites = true;
        game.debugOverlay = false;
        if (enough && enough(game))
            break;
    }
    return shots;
}

// The boss in view with its last ring nearly a second out, clear of its body.
bool bossRingSpread(const Game& game)
{
    for (const DynamicEntity* boss : game.entitiesByTag.at(Tags::boss)) {
        const float ringAge = boss->actionClock.getElapsedTime().asSeconds();
        if (boss->y > 80 && ringAge > 0.85f && ringAge < 0.98f)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs";
    // The game's own checks: without them a machine without a sound device
    // fills standard error and slows every frame, and the scenes, timed by
    // real clocks, come out wrong.
    if (!displayAvailable())
        return 1;
    chooseSilentOutputWithoutSoundDevice();
    bool saved = true;

    {
        Game game;
        // The blink shows "Press Start" after half a second.
        advanceTime(0.7f);
        saved &= save(capture(game), folder + "/title.png");
    }
    {
        // The double cannons' crossing waves.
        Game game;
        startAt(game, 1500);
        game.player->setX(300);
        const Shots shots = playScene(game, 110);
        saved &= save(shots.normal, folder + "/play.png");
        saved &= save(shots.debug, folder + "/debug.png");
    }
    {
        // The boss arrives at frame 6100 and opens with a ring.
        Game game;
        startAt(game, 6100);
        game.player->setX(420);
        saved &= save(playScene(game, 200, bossRingSpread).normal, folder + "/boss.png");
    }
    return saved ? 0 : 1;
}
