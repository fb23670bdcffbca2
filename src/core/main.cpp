#include "core/Game.h"
#include "core/OnceEachReport.h"
#include "core/SilentOutput.h"
#include "platform/Platform.h"
#include "sfml/Sfml.h"

#include <SFML/System/Err.hpp>

#include <cstdio>

int main()
{
    prepareProcess();
    if (!displayAvailable())
        return 1;
    // Before the Game: its music and sounds open the audio device.
    chooseSilentOutputWithoutSoundDevice();
    endWhenTheDisplayGoesAway();
    quitOnRequests();
    OnceEachReport libraryErrors(sf::err().rdbuf());
    std::streambuf* const libraryErrorTarget = sf::err().rdbuf(&libraryErrors);

    Game* game = new Game();
    const bool windowOpened = game->window.isOpen() && nativeHandle(game->window);
    if (windowOpened) {
        quitWhenTheSessionEnds(nativeHandle(game->window));
        game->run();
    } else {
        // A fixed output, as the platform's messages (docs/architecture.md).
        std::fprintf(stderr, "Zephyrion: the game's window could not be opened.\n");
    }
    delete game;

    // SFML may still report while it unloads, after this filter is gone.
    sf::err().rdbuf(libraryErrorTarget);
    return windowOpened ? 0 : 1;
}
