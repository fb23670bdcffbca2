#include "core/Game.h"
#include "core/Startup.h"

int main()
{
    if (!displayAvailable())
        return 1;
    // Before the Game: its music and sounds open the audio device.
    chooseSilentOutputWithoutSoundDevice();

    Game* game = new Game();
    game->run();
    delete game;
    return 0;
}
