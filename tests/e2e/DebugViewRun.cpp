/*
 * Plays through the debug view by tapping keys and polling the screen for collision circles. Each
 * step starts where the one before left the game, and all look at the same start mark, so the ship
 * must not be steered between them.
 */
#include "e2e/DebugViewRun.h"

#include "e2e/Screens.h"

#include <gtest/gtest.h>

bool reachPlayInDebugView(GameSession& game)
{
    if (!game.waitForWindow())
        return false;
    game.display.tap("F1");
    game.display.tap("Return");
    const sf::Vector2f circle = shipCircleCentre(shipStartMark);
    return game.waitForScreen([&](const sf::Image& frame) { return showsShipCircle(frame, circle); });
}

bool fireInDebugView(GameSession& game)
{
    game.display.tap("k");
    return game.waitForScreen([](const sf::Image& frame) { return showsShotAbove(frame, shipStartMark); });
}

bool leaveDebugView(GameSession& game)
{
    game.display.tap("F1");
    const sf::Vector2f circle = shipCircleCentre(shipStartMark);
    return game.waitForScreen([&](const sf::Image& frame) { return !showsShipCircle(frame, circle); });
}

std::string standardOutputOfDebugViewRun(GameSession&& game)
{
    EXPECT_TRUE(reachPlayInDebugView(game));
    EXPECT_TRUE(fireInDebugView(game));
    // Quitting first means the output returned covers the whole run, up to the end of the process.
    EXPECT_TRUE(game.quit());
    EXPECT_EQ(game.process.exitStatus(), 0) << game.process.standardError();
    return game.process.standardOutput();
}
