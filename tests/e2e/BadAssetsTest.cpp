#include "e2e/DebugViewRun.h"
#include "e2e/GameSession.h"
#include "harness/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

const std::filesystem::path gameDirectory = ZEPHYRION_GAME_DIRECTORY;

// Without assets/ the ship's message comes first (the ship is made before the
// window), then the font's and the shell's pictures', on one line.
const std::string noAssetsOutput = "Player texture cannot load"
                                   "cannot load font"
                                   "cannot load titletexture"
                                   "cannot load bgtexture"
                                   "cannot load bg2texture"
                                   "cannot load lifeinterfacetexture"
                                   "cannot load esinterfacetexture";

// The pictures and the font that the run below reads, with their messages: the
// font and the shell's pictures at start, the ship's, and the shot's on K. The
// other pictures belong to enemies, pickups and explosions that do not come
// so early; music and sounds only go silent.
const std::map<std::string, std::string> loadFailureMessages = {
    {"assets/16/nes.otf", "cannot load font"},
    {"assets/16/title.png", "cannot load titletexture"},
    {"assets/16/bg1.png", "cannot load bgtexture"},
    {"assets/16/bg2.png", "cannot load bg2texture"},
    {"assets/16/lifeinterface.png", "cannot load lifeinterfacetexture"},
    {"assets/16/esinterface.png", "cannot load esinterfacetexture"},
    {"assets/16/player.png", "Player texture cannot load"},
    {"assets/bsimple.png", "cannot load Bullet texture"},
};

enum class Fault { missing, empty, cutTo100Bytes, randomBytes };

const std::map<Fault, const char*> faultNames = {
    {Fault::missing, "missing"},
    {Fault::empty, "empty"},
    {Fault::cutTo100Bytes, "cutTo100Bytes"},
    {Fault::randomBytes, "randomBytes"},
};

struct BadFile {
    std::string path; // relative to the game's directory
    Fault fault;
};

void PrintTo(const BadFile& badFile, std::ostream* out)
{
    *out << badFile.path << " " << faultNames.at(badFile.fault);
}

void applyFault(const std::filesystem::path& file, Fault fault)
{
    switch (fault) {
    case Fault::missing: std::filesystem::remove(file); break;
    case Fault::empty: std::filesystem::resize_file(file, 0); break;
    case Fault::cutTo100Bytes: std::filesystem::resize_file(file, 100); break;
    case Fault::randomBytes: {
        const std::uintmax_t size = std::filesystem::file_size(file);
        std::mt19937 draw(20240611);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        for (std::uintmax_t i = 0; i < size; ++i)
            out.put(static_cast<char>(draw() & 0xff));
        break;
    }
    }
}

// Every file under assets/ in every fault, as the tree holds them now.
std::vector<BadFile> badFiles()
{
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(gameDirectory / "assets"))
        if (entry.is_regular_file())
            paths.push_back(entry.path().lexically_relative(gameDirectory).generic_string());
    std::sort(paths.begin(), paths.end());
    std::vector<BadFile> cases;
    for (const std::string& path : paths)
        for (const auto& [fault, name] : faultNames)
            cases.push_back({path, fault});
    return cases;
}

std::string caseName(const testing::TestParamInfo<BadFile>& info)
{
    std::string name = info.param.path.substr(std::string("assets/").size()) + "_" + faultNames.at(info.param.fault);
    const auto notLetterOrDigit = [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); };
    std::replace_if(name.begin(), name.end(), notLetterOrDigit, '_');
    return name;
}

class BadAssetFile : public testing::TestWithParam<BadFile> {};

} // namespace

// Standard error begins with the game's own line naming the folder it looked
// for, where a player who started it from a terminal looks first.
TEST(NoAssetsFolder, TheGameOpensItsWindowStartsAndEndsAndSaysWhatItMissed)
{
    TemporaryDirectory emptyDirectory;
    GameSession game(emptyDirectory.path());
    EXPECT_TRUE(reachPlayInDebugView(game));
    EXPECT_TRUE(game.quit());
    EXPECT_EQ(game.process.exitStatus(), 0) << game.process.standardError();
    EXPECT_EQ(game.process.standardOutput(), noAssetsOutput);
    const std::string folder = (emptyDirectory.path() / "assets").string();
    EXPECT_EQ(game.process.standardError().rfind("Zephyrion: the game's files are missing: no folder \"" + folder
                                                     + "\" to read; playing without them.\n",
                                                 0),
              0u)
        << game.process.standardError();
}

// One bad file at a time: the game opens its window, starts on Enter, fires,
// draws every screen of the run and ends with status 0 on Escape; a picture or
// the font says it could not be loaded.
TEST_P(BadAssetFile, TheGamePlaysOn)
{
    TemporaryDirectory directory;
    std::filesystem::copy(gameDirectory / "assets", directory.path() / "assets",
                          std::filesystem::copy_options::recursive);
    applyFault(directory.path() / GetParam().path, GetParam().fault);

    GameSession game(directory.path());
    EXPECT_TRUE(reachPlayInDebugView(game));
    EXPECT_TRUE(fireInDebugView(game));
    EXPECT_TRUE(leaveDebugView(game));
    EXPECT_TRUE(game.quit());
    EXPECT_EQ(game.process.exitStatus(), 0) << game.process.standardError();
    const auto message = loadFailureMessages.find(GetParam().path);
    EXPECT_EQ(game.process.standardOutput(), message == loadFailureMessages.end() ? "" : message->second);
}

INSTANTIATE_TEST_SUITE_P(EveryFile, BadAssetFile, testing::ValuesIn(badFiles()), caseName);
