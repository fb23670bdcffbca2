#pragma once

#include "core/Game.h"
#include "entities/DynamicEntity.h"
#include "harness/ManualClock.h"
#include "sfml/Sfml.h"

#include <gtest/gtest.h>

#include <SFML/System/Err.hpp>
#include <SFML/Window/Keyboard.hpp>

#include <iostream>
#include <memory>
#include <sstream>
#include <string>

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

// While it lives, what SFML reports on its error stream is kept here rather
// than shown: a test that causes reports (a missing picture, a sound file that
// does not open) keeps them off the run's output.
class LibraryErrors {
public:
    LibraryErrors() : previous(sf::err().rdbuf(reports.rdbuf())) {}
    ~LibraryErrors() { sf::err().rdbuf(previous); }
    LibraryErrors(const LibraryErrors&) = delete;
    LibraryErrors& operator=(const LibraryErrors&) = delete;

    std::string text() const { return reports.str(); }

private:
    std::ostringstream reports;
    std::streambuf* previous;
};

// A fresh game per test: a real window under the X server and the committed
// assets; the window is fitted to the X server's screen, or to another desktop.
// What SFML reports while it is made (under Xvfb, that the first window of the
// process cannot set vertical sync) is shown only with a failure, where an
// asset that did not load may be why.
class GameTest : public ::testing::Test {
protected:
    explicit GameTest(const DesktopArea& desktop = usableDesktopArea())
    {
        const LibraryErrors reports;
        game = std::make_unique<Game>(desktop);
        makingReports = reports.text();
    }

    ~GameTest() override
    {
        if (HasFailure())
            std::cerr << makingReports;
    }

    std::unique_ptr<Game> game;

private:
    std::string makingReports;
};

// A screen of this size with nothing on it, where nobody draws a frame around windows.
inline DesktopArea bareScreen(int width, int height)
{
    return {sf::IntRect(sf::Vector2i(0, 0), sf::Vector2i(width, height)), sf::Vector2i(0, 0)};
}
