#include "e2e/DebugViewRun.h"

#include "e2e/Screens.h"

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
