#pragma once

#include "harness/Process.h"
#include "harness/VirtualDisplay.h"

#include <SFML/Graphics/Image.hpp>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The game, this build's zephyrion binary or another command that starts it,
// started under a private X server in a working directory of the test's
// choice, as a player starts it; stdout, stderr, exit status and CPU time
// through `process`, the screen through `display`.
class GameSession {
public:
    // `environment` holds the changes to this test's own environment; a name
    // mapped to nothing is unset for the game.
    using EnvironmentChanges = std::map<std::string, std::optional<std::string>>;

    // Starts `command` with `arguments`: this build's binary unless another
    // is given, such as an installed launcher or a shell that starts the game.
    explicit GameSession(const std::filesystem::path& workingDirectory, const EnvironmentChanges& environment = {},
                         const std::string& command = ZEPHYRION_BINARY, const std::vector<std::string>& arguments = {},
                         const DesktopSetup& desktop = {});
    // This build's binary on another desktop.
    GameSession(const std::filesystem::path& workingDirectory, const DesktopSetup& desktop)
        : GameSession(workingDirectory, {}, ZEPHYRION_BINARY, {}, desktop)
    {
    }

    // Waits for the window "Zephyrion"; false if it did not come.
    bool waitForWindow();

    sf::Image frame() { return display.capture(window); }
    // Polls the screen until `shows` holds for a frame, at most `bound`. When
    // it never does, the last frame is saved for a look and its path printed.
    bool waitForScreen(const std::function<bool(const sf::Image&)>& shows,
                       std::chrono::milliseconds bound = std::chrono::seconds(15));

    // Escape, and the end of the process; false if it has not ended within `bound`.
    bool quit(std::chrono::milliseconds bound = std::chrono::seconds(5));

    VirtualDisplay display;
    Process process;
    VirtualDisplay::WindowId window = 0;
};

// The title with all its texts, "Press Start" among them, once its picture
// (this build's assets/16/title.png) is drawn; nothing if it never is.
std::optional<sf::Image> titleFrame(GameSession& game);

// The share of pixels apart by more than a rounding between `game`'s title
// and this build's binary's, started beside it; nothing if either never
// shows its title.
std::optional<double> titleDifferenceFromThisBuild(GameSession& game);

// From the title: Enter, the level's intro, the ship on the play field, K,
// and a shot above the ship; false at the first that does not come.
bool playAndFire(GameSession& game);
