#pragma once

#include "sfml/Sfml.h"
#include "support/TestGame.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/Context.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

// For tests that make entities without a game: one OpenGL context stays
// current for the whole test, instead of one made and dropped per picture load.
class EntityTest : public ::testing::Test {
protected:
    sf::Context context;
};

// Runs the test from an empty directory of its own, so a picture is found only
// when the test has written it there.
class ScratchDirectory {
public:
    ScratchDirectory() : previous(std::filesystem::current_path())
    {
        // A name no other directory has: create_directory says whether it made one.
        std::random_device random;
        do
            path = std::filesystem::temp_directory_path() / ("zephyrion-" + std::to_string(random()));
        while (!std::filesystem::create_directory(path));
        std::filesystem::current_path(path);
    }

    ~ScratchDirectory()
    {
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(path);
    }

    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

private:
    std::filesystem::path previous;
    std::filesystem::path path;
};

// Writes a plain PNG of the given size at a path relative to the working directory.
inline void writePicture(const std::string& relativePath, unsigned width, unsigned height)
{
    std::filesystem::create_directories(std::filesystem::path(relativePath).parent_path());
    sf::Image image;
    makeImage(image, sf::Vector2u(width, height), sf::Color::Magenta);
    ASSERT_TRUE(image.saveToFile(relativePath));
}

// What `action` writes to standard output.
inline std::string outputOf(const std::function<void()>& action)
{
    testing::internal::CaptureStdout();
    action();
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

// The first `count` numbers of rand() after srand(seed); the generator is
// seeded again afterwards, so the code under test draws the same numbers.
inline std::vector<int> randSequence(unsigned seed, int count)
{
    std::srand(seed);
    std::vector<int> numbers;
    for (int i = 0; i < count; ++i)
        numbers.push_back(std::rand());
    std::srand(seed);
    return numbers;
}

// The first seed whose draws satisfy `wanted`.
inline unsigned seedWhere(const std::function<bool()>& wanted)
{
    for (unsigned seed = 1;; ++seed) {
        std::srand(seed);
        if (wanted())
            return seed;
    }
}

// How many numbers were drawn from rand() since srand(seed).
inline int drawsSince(unsigned seed)
{
    const int next = std::rand();
    std::srand(seed);
    for (int drawn = 0; drawn < 100; ++drawn)
        if (std::rand() == next)
            return drawn;
    return -1;
}

// What the window shows: the test run's software renderer keeps the frame in
// the back buffer after display(), so it can be read back once render returns.
inline sf::Image windowImage(const Game& game)
{
    sf::Texture copy;
    (void)makeTexture(copy, game.window.getSize());
    copy.update(game.window);
    return copy.copyToImage();
}

// Takes the queued entities out of the game, leaving the pending list empty.
inline std::vector<std::unique_ptr<DynamicEntity>> takePending(Game& game)
{
    std::vector<std::unique_ptr<DynamicEntity>> taken;
    for (DynamicEntity* entity : game.pendingEntities)
        taken.emplace_back(entity);
    game.pendingEntities.clear();
    return taken;
}

// A sixtieth of a second, one frame at the window's rate.
inline constexpr float frameSeconds = 1.0f / 60;

// One game frame of a single entity: time moves on by a frame, then it updates.
inline void runFrame(DynamicEntity& entity, float seconds = frameSeconds)
{
    advanceTime(seconds);
    entity.update();
}

// Where an entity stands.
inline sf::Vector2f positionOf(const Entity& entity)
{
    return {entity.x, entity.y};
}

inline float distance(sf::Vector2f a, sf::Vector2f b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}
