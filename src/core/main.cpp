#include "core/Game.h"
#include "core/OnceEachReport.h"
#include "core/SilentOutput.h"
#include "platform/Platform.h"
#include "sfml/Sfml.h"

#include <SFML/System/Err.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

Game* game = nullptr;
std::streambuf* libraryErrorTarget = nullptr;

// Everything released, the music stopped and the window closed among it, and
// what the error filter still holds said.
void endInOrder()
{
    delete game;
    game = nullptr;
    OnceEachReport::passOnEverythingHeld();
    // SFML may still report while it unloads, after the filter is gone.
    sf::err().rdbuf(libraryErrorTarget);
}

// A session that ends may end the process as soon as the window has answered:
// the game ends first, with the status of a game that quit.
void endWithTheSession()
{
    endInOrder();
    std::exit(0);
}

// Whether the folder of the game's files is there and can be read.
bool readableFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    return !error;
}

} // namespace

int main()
{
    prepareProcess();
    if (!displayAvailable())
        return 1;
    if (!readableFolder("assets")) {
        std::error_code error;
        const std::filesystem::path whole = std::filesystem::absolute("assets", error);
        sayTheAssetsAreMissing(error ? std::filesystem::path("assets") : whole);
    }
    // Before the Game: its music and sounds open the audio device.
    chooseSilentOutputWithoutSoundDevice();
    endWhenTheDisplayGoesAway(OnceEachReport::passOnEverythingHeld);
    quitOnRequests();
    OnceEachReport libraryErrors(sf::err().rdbuf());
    libraryErrorTarget = sf::err().rdbuf(&libraryErrors);

    game = new Game();
    const bool windowOpened = game->window.isOpen() && nativeHandle(game->window);
    if (windowOpened) {
        quitWhenTheSessionEnds(nativeHandle(game->window), endWithTheSession);
        game->run();
    } else {
        // A fixed output, as the platform's messages (docs/architecture.md).
        std::fprintf(stderr, "Zephyrion: the game's window could not be opened.\n");
    }
    endInOrder();
    return windowOpened ? 0 : 1;
}
