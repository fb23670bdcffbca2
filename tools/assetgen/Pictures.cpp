/*
 * Ties each output path to the function that draws its picture, and saves the results under a
 * given root. Pictures are drawn once into a list, which can then go both to the asset writer and
 * to the contact sheet writer. Icons bypass that list and are drawn as they are saved. The writers
 * report failure through a bool and carry on with the remaining files.
 */
#include "assetgen/Pictures.h"

#include "assetgen/Backdrops.h"
#include "assetgen/ContactSheet.h"
#include "assetgen/Icon.h"
#include "assetgen/Sprites.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace {

struct PictureSource {
    const char* path; // relative to the repository root
    // A std::function lets the table mix plain drawing functions with lambdas that bind an
    // argument, as the power-ups need.
    std::function<sf::Image()> draw;
    int cellW;
    int cellH;
    int scale;
};

const std::vector<PictureSource>& pictureSources()
{
    using sprites::PowerUp;
    // The order here is also the order on the contact sheet; the three backdrops come first so
    // that they share its top row.
    static const std::vector<PictureSource> list = {
        {"assets/16/title.png", backdrops::title, 256, 240, 4},
        {"assets/16/bg1.png", backdrops::farLayer, 256, 240, 4},
        {"assets/16/bg2.png", backdrops::nearLayer, 256, 240, 4},
        {"assets/16/bossaries.png", sprites::bossAries, 64, 64, 4},
        {"assets/16/player.png", sprites::player, 16, 16, 4},
        {"assets/16/energyshield.png", sprites::energyShield, 32, 32, 4},
        {"assets/bsimple.png", sprites::simpleShot, 32, 32, 2},
        {"assets/blaser.png", sprites::laserShot, 32, 32, 3},
        {"assets/btriple.png", sprites::tripleShot, 32, 32, 3},
        {"assets/16/pulaser.png", [] { return sprites::powerUp(PowerUp::Laser); }, 16, 16, 4},
        {"assets/16/putriple.png", [] { return sprites::powerUp(PowerUp::Triple); }, 16, 16, 4},
        {"assets/16/pulife.png", [] { return sprites::powerUp(PowerUp::Life); }, 16, 16, 4},
        {"assets/16/puxblast.png", [] { return sprites::powerUp(PowerUp::Blast); }, 16, 16, 4},
        {"assets/16/puenergy.png", [] { return sprites::powerUp(PowerUp::Energy); }, 16, 16, 4},
        {"assets/16/ecannon.png", sprites::cannon, 16, 16, 4},
        {"assets/16/edoublecannon.png", sprites::doubleCannon, 16, 16, 4},
        {"assets/16/eassault.png", sprites::assault, 16, 16, 4},
        {"assets/16/ebomber.png", sprites::bomber, 16, 16, 4},
        {"assets/16/eye.png", sprites::eye, 16, 16, 4},
        {"assets/16/bossbullet.png", sprites::bossBullet, 16, 16, 4},
        {"assets/16/pboom.png", sprites::playerExplosion, 16, 16, 4},
        {"assets/16/eboom.png", sprites::enemyExplosion, 16, 16, 4},
        {"assets/16/lifeinterface.png", sprites::lifeIcon, 7, 8, 4},
        {"assets/16/esinterface.png", sprites::energyGauge, 5, 3, 6},
    };
    return list;
}

bool save(const sf::Image& image, const std::filesystem::path& path)
{
    // The error code keeps directory creation from throwing and is not examined: if the folder is
    // unusable, saving the image fails and that result is returned.
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    return image.saveToFile(path.string());
}

} // namespace

std::vector<Picture> drawPictures()
{
    std::vector<Picture> drawn;
    for (const PictureSource& source : pictureSources())
        drawn.push_back({source.path, source.draw(), source.cellW, source.cellH, source.scale});
    return drawn;
}

bool writePictures(const std::string& root, const std::vector<Picture>& pictures)
{
    bool written = true;
    // save stands before && so that it runs even after an earlier failure; the other way round,
    // the first failure would skip the remaining files.
    for (const Picture& picture : pictures)
        written = save(picture.image, std::filesystem::path(root) / picture.path) && written;
    return written;
}

// The width comes to 3216. Backdrops 1024 wide start at 24, 1096 and 2168, and the third ends at
// 3192, exactly at the right margin, so a larger gap or margin in the sheet's layout needs this
// sum changed too.
bool writeContactSheet(const std::string& root, const std::vector<Picture>& pictures)
{
    // Wide enough for the three backdrops in one row.
    constexpr int width = 3 * 1024 + 4 * 24 + 2 * 24;
    std::vector<SheetEntry> entries;
    for (const Picture& picture : pictures) {
        // Keeps the file name alone; for a path without a slash, npos + 1 wraps to 0 and the whole
        // path is kept.
        const std::string name = picture.path.substr(picture.path.find_last_of('/') + 1);
        entries.push_back({name, &picture.image, picture.cellW, picture.cellH, picture.scale});
    }
    return save(contactSheet(entries, width), std::filesystem::path(root) / "docs/contact-sheet.png");
}

bool writeIcons(const std::string& root)
{
    bool written = true;
    for (unsigned size : icon::sizes())
        written = save(icon::picture(size), std::filesystem::path(root) / icon::path(size)) && written;
    // The art-size picture is saved a second time, at the path where the game looks for its window
    // icon.
    written = save(icon::picture(icon::artSize), std::filesystem::path(root) / icon::windowIconPath()) && written;
    return written;
}
