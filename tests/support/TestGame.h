#pragma once

#include "core/Game.h"
#include "entities/DynamicEntity.h"
#include "harness/ManualClock.h"
#include "sfml/Sfml.h"

#include <gtest/gtest.h>

#include <SFML/Window/Keyboard.hpp>

#include <memory>

// Queues an entity as a spawner does and merges it as the end of an iteration does.
template <class T>
T* addEntity(Game& game, T* entity)
{
    game.pendingEntities.push_back(entity);
    game.updateEntityLists();
    return entity;
}

void press(Game& game, sf::Keyboard::Key key);
void release(Game& game, sf::Keyboard::Key key);

// A fresh game per test: a real window under the X server and the committed
// assets; the window is fitted to the X server's screen, or to another desktop.
class GameTest : public ::testing::Test {
protected:
    explicit GameTest(const DesktopArea& desktop = usableDesktopArea()) : game(std::make_unique<Game>(desktop)) {}

    std::unique_ptr<Game> game;
};

// A screen of this size with nothing on it, where nobody draws a frame around windows.
inline DesktopArea bareScreen(int width, int height)
{
    return {sf::IntRect(sf::Vector2i(0, 0), sf::Vector2i(width, height)), sf::Vector2i(0, 0)};
}
