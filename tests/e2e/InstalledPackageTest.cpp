#include "e2e/GameSession.h"
#include "e2e/Screens.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

const std::filesystem::path packageFolder = ZEPHYRION_PACKAGE_FOLDER;

// The one package that the packaging fixture built.
std::filesystem::path builtPackage()
{
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(packageFolder))
        if (entry.path().extension() == ".deb" && entry.path().filename().string().rfind("zephyrion_", 0) == 0)
            found.push_back(entry.path());
    return found.size() == 1 ? found.front() : std::filesystem::path();
}

} // namespace

// The Debian package as a player gets it, unpacked rather than installed: its
// command, started from a folder that has nothing to do with the game and with
// a PATH that leads nowhere, finds the program and its files and shows the title.
TEST(InstalledPackage, ItsCommandShowsTheTitleFromAnUnrelatedFolder)
{
    const std::filesystem::path package = builtPackage();
    ASSERT_FALSE(package.empty()) << "no single zephyrion package in " << packageFolder;
    TemporaryDirectory root;
    Process unpack("dpkg-deb", {"-x", package.string(), root.path().string()}, root.path(),
                   Process::inheritedEnvironment());
    ASSERT_TRUE(unpack.waitForExit(std::chrono::seconds(30)));
    ASSERT_EQ(unpack.exitStatus(), 0) << unpack.standardError();

    sf::Image titlePicture;
    ASSERT_TRUE(titlePicture.loadFromFile((root.path() / "usr/share/games/zephyrion/assets/16/title.png").string()));

    TemporaryDirectory elsewhere;
    GameSession game(elsewhere.path(), {{"PATH", "/nonexistent"}}, (root.path() / "usr/games/zephyrion").string());
    ASSERT_TRUE(game.waitForWindow());
    EXPECT_TRUE(game.waitForScreen([&](const sf::Image& frame) {
        return titlePictureMatch(frame, titlePicture) > 0.97;
    })) << "no title screen";
    EXPECT_TRUE(game.quit());
    EXPECT_EQ(game.process.exitStatus(), 0) << game.process.standardError();
    EXPECT_EQ(game.process.standardOutput(), "") << "every file is found, so nothing fails to load";
}
