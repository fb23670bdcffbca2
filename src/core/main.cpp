#include "core/Game.h"
#include "core/OnceEachLine.h"
#include "core/QuitSignals.h"
#include "core/Startup.h"

#include <SFML/System/Err.hpp>

int main()
{
    writeOutputAsItComes();
    if (!displayAvailable())
        return 1;
    // Before the Game: its music and sounds open the audio device.
    chooseSilentOutputWithoutSoundDevice();
    endWhenTheDisplayGoesAway();
    quitOnSignals();
    OnceEachLine libraryErrors(sf::err().rdbuf());
    std::streambuf* const libraryErrorTarget = sf::err().rdbuf(&libraryErrors);

    Game* game = new Game();
    game->run();
    delete game;

    // SFML may still report while it unloads, after this filter is gone.
    sf::err().rdbuf(libraryErrorTarget);
    return 0;
}
