#pragma once

#include "KeyEvent.h"
#include "ManualClock.h"
#include "core/Game.h"
#include "entities/DynamicEntity.h"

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

// A fresh game per test: a real window under the X server and the committed assets.
class GameTest : public ::testing::Test {
protected:
    std::unique_ptr<Game> game = std::make_unique<Game>();
};
