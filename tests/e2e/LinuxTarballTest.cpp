#include "e2e/DebugViewRun.h"
#include "e2e/GameSession.h"
#include "e2e/Screens.h"
#include "harness/Polling.h"
#include "harness/TemporaryDirectory.h"
#include "sfml/Sfml.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The Linux tarball as a player on another system meets it: unpacked, read
// only, by an ordinary user ("player") in a minimal Debian root that holds
// only the X11 and OpenGL client libraries, and driven on this test's private
// X server beside this build's binary, the reference. scripts/test-linux runs
// these with ZEPHYRION_LINUX_ROOT naming that root, in which it unpacked the
// tarball as below; without it they are skipped.

namespace {

const std::filesystem::path linuxGameDirectory = ZEPHYRION_GAME_DIRECTORY;
const std::string unpacked = "/home/player/Games by a player/zephyrion-1.0.0/zephyrion";
const std::string unpackedWithoutAssets = "/home/player/Without assets/zephyrion-1.0.0/zephyrion";
const std::string symlinkOnPath = "/home/player/.local/bin/zephyrion";
const std::string noDeviceLine = "Zephyrion: no sound device could be opened; playing without sound.\n";

const char* playerRoot()
{
    const char* root = std::getenv("ZEPHYRION_LINUX_ROOT");
    return root && *root ? root : nullptr;
}

// `command`, a path in the root, run there as the player from their home.
GameSession startInRoot(const std::string& command)
{
    return GameSession(linuxGameDirectory, {}, "chroot",
                       {playerRoot(), "runuser", "-u", "player", "--", "sh", "-c", "cd && exec \"$0\"", command});
}

class LinuxTarball : public testing::Test {
protected:
    void SetUp() override
    {
        if (!playerRoot())
            GTEST_SKIP() << "ZEPHYRION_LINUX_ROOT names no root with the tarball unpacked";
    }
};

} // namespace

// The title equals the regular build's within the renderers' rounding; then
// Enter, the level's intro, play, a shot, hits, and Escape with status 0; the root
// has no sound library, so the game says its one line and plays on.
TEST_F(LinuxTarball, PlaysFromTheTitleToEscapeWithTheRegularBuildsPictures)
{
    GameSession game = startInRoot(unpacked);
    const std::optional<double> titleDifference = titleDifferenceFromThisBuild(game);
    ASSERT_TRUE(titleDifference) << game.process.standardError();
    EXPECT_LT(*titleDifference, 0.005);
    EXPECT_EQ(game.display.size(game.window), sf::Vector2u(1024, 960));

    EXPECT_TRUE(playAndFire(game));
    // Firing on, the shots meet the first enemies, and each hit is said on
    // standard output as it happens.
    EXPECT_TRUE(waitUntil(
        [&] {
            game.display.tap("k");
            return game.process.standardOutput().find("CRASH\n") != std::string::npos;
        },
        std::chrono::seconds(60)));
    ASSERT_TRUE(game.quit());
    EXPECT_EQ(game.process.exitStatus(), 0) << game.process.standardError();
    const std::string& errors = game.process.standardError();
    EXPECT_NE(errors.find(noDeviceLine), std::string::npos) << errors;
    EXPECT_EQ(errors.find(noDeviceLine), errors.rfind(noDeviceLine)) << errors;
}

// Started through a symlink on the player's PATH, from their home: the
// launcher finds the folder, the assets and the library beside the program.
TEST_F(LinuxTarball, StartedThroughASymlinkShowsTheTitle)
{
    GameSession game = startInRoot(symlinkOnPath);
    EXPECT_TRUE(titleFrame(game)) << game.process.standardError();
    ASSERT_TRUE(game.quit());
    EXPECT_EQ(game.process.exitStatus(), 0) << game.process.standardError();
}

// Without assets/ both say the same on standard output, byte for byte.
TEST_F(LinuxTarball, WithoutAssetsSaysWhatTheRegularBuildSays)
{
    TemporaryDirectory emptyDirectory;
    const std::string referenceOutput = standardOutputOfDebugViewRun(GameSession(emptyDirectory.path()));
    const std::string tarballOutput = standardOutputOfDebugViewRun(startInRoot(unpackedWithoutAssets));
    EXPECT_NE(referenceOutput, "");
    EXPECT_EQ(tarballOutput, referenceOutput);
}
