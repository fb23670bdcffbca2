#include "harness/Polling.h"
#include "support/LevelTally.h"
#include "support/TestHelpers.h"

#include "entities/Tags.h"
#include "sfml/Sfml.h"

#include <SFML/OpenGL.hpp>
#include <SFML/Window/Context.hpp>

#include <malloc.h>

#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <iostream>
#include <memory>

#ifdef __SANITIZE_ADDRESS__
// The address checker's run-time library has it; GCC ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// OpenGL's own count of the textures alive in the current context's share
// group. Mesa hands out texture names in increasing order, so every texture
// alive has a name below a fresh one.
int liveTextureCount()
{
    GLuint fresh = 0;
    glGenTextures(1, &fresh);
    glDeleteTextures(1, &fresh);
    int count = 0;
    for (GLuint name = 1; name < fresh; ++name)
        count += glIsTexture(name) ? 1 : 0;
    return count;
}

// Bytes taken from the heap and not given back.
std::size_t heapInUse()
{
#ifdef __SANITIZE_ADDRESS__
    // The address checker's allocator stands in for malloc's, statistics and all.
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

// What is left when a game has ended on the title screen.
struct GameEnd {
    int entitiesAlive;
    int entitiesRegistered;
    int textures;
    std::size_t heapBytes;
};

// SFML 3's audio engine makes a music's stream buffer on its own thread the
// first time its device reads that music, which may be long after play() or
// never for a music played a moment: each music is played here until it has
// been read, so that neither game is charged for that.
void readEachMusicOnce(Game& game)
{
    for (sf::Music* music : {&game.introMusic, &game.levelMusic, &game.bossMusic}) {
        playMusic(*music);
        ASSERT_TRUE(waitUntil([&] { return music->getPlayingOffset() > sf::Time::Zero; }, std::chrono::seconds(5)));
        music->stop();
    }
    playMusic(game.introMusic);
}

// From the title through the whole level with the ship out of harm, the boss
// brought down by shots on its weak spot, and Enter back to the title.
void playWholeGame(Game& game, Tally& tally, GameEnd& end)
{
    startOutOfHarm(game);
    for (int frames = 0; game.entitiesWithTag(Tags::boss).empty() && frames < 6400; ++frames)
        iterate(game, tally);
    bringDownTheBoss(game, tally);
    ASSERT_TRUE(game.bossDefeated);
    press(game, sf::Keyboard::Key::Enter);
    iterate(game, tally);
    ASSERT_TRUE(game.titleScreen);
    // Enter has just stopped the congratulations' music, which holds what its
    // streaming thread has filled so far until the stop is finished: the heap
    // is read as it is once every stop is.
    for (sf::Music* music : {&game.introMusic, &game.levelMusic, &game.bossMusic})
        finishStopping(*music);

    ASSERT_TRUE(game.window.setActive(true));
    end = {DynamicEntity::liveCount, static_cast<int>(game.entities.size() + game.pendingEntities.size()),
           liveTextureCount(), heapInUse()};
}

} // namespace

TEST(TwoFullGames, TheSecondEndsWithWhatTheFirstLeftAndEveryEntityIsDeleted)
{
    sf::Context context;
    // Under SFML 3 the sprites without a picture share one transparent
    // picture, made once for the process.
    const sf::Sprite withoutPicture = spriteWithoutPicture();
    const int texturesBefore = liveTextureCount();
    const int entitiesBefore = DynamicEntity::liveCount;
    std::unique_ptr<Game> game;
    {
        // Under Xvfb SFML says that the process's first window cannot set vertical sync.
        const LibraryErrors firstWindow;
        game = std::make_unique<Game>();
    }
    ASSERT_NO_FATAL_FAILURE(readEachMusicOnce(*game));

    Tally tally;
    GameEnd ends[2];
    for (GameEnd& end : ends) {
        // Both games draw the numbers that an unseeded program draws, so that
        // what the first leaves behind is all the second may differ by.
        std::srand(1);
        SCOPED_TRACE(&end == &ends[0] ? "first game" : "second game");
        // The game's words of play kept off the run's output.
        outputOf([&] { playWholeGame(*game, tally, end); });
        ASSERT_FALSE(HasFatalFailure());
        // The ship and the registry hold every entity still alive: each one
        // dropped from the registry has been deleted.
        EXPECT_EQ(end.entitiesAlive - entitiesBefore, 1 + end.entitiesRegistered);
    }
    // On a line of its own: the game's words on standard output end without one.
    std::cout << "\n" << tally.queued << " entities queued over both games\n";
    for (const GameEnd& end : ends)
        std::cout << "game end: " << end.entitiesAlive - entitiesBefore << " entities alive, " << end.textures
                  << " textures, " << end.heapBytes << " bytes of heap in use\n";

    EXPECT_EQ(ends[1].entitiesAlive, ends[0].entitiesAlive);
    EXPECT_EQ(ends[1].entitiesRegistered, ends[0].entitiesRegistered);
    EXPECT_EQ(ends[1].textures, ends[0].textures);
    // The two differ by a few hundred bytes; 64 KiB would be a few dozen
    // entities left over.
    EXPECT_LT(ends[1].heapBytes, ends[0].heapBytes + 64 * 1024);

    game.reset();
    EXPECT_EQ(DynamicEntity::liveCount, entitiesBefore);
    ASSERT_TRUE(context.setActive(true));
    EXPECT_EQ(liveTextureCount(), texturesBefore);
}
