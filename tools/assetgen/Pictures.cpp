#include "Pictures.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "Backdrops.h"
#include "ContactSheet.h"
#include "Icon.h"
#include "PixelFont.h"
#include "Sprites.h"

namespace {

struct Picture {
    const char* path; // relative to the repository root
    std::function<sf::Image()> make;
    int cellW;
    int cellH;
    int scale;
};

const std::vector<Picture>& pictures()
{
    using sprites::PowerUp;
    static const std::vector<Picture> list = {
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
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    return image.saveToFile(path.string());
}

} // namespace

bool writePictures(const std::string& root)
{
    const std::filesystem::path base(root);
    bool ok = true;
    std::vector<sf::Image> images;
    images.reserve(pictures().size());
    for (const Picture& p : pictures()) {
        images.push_back(p.make());
        ok = save(images.back(), base / p.path) && ok;
    }

    const std::vector<std::uint8_t> font = pixelfont::buildFontFile();
    const std::filesystem::path fontPath = base / "assets/16/nes.otf";
    std::error_code ec;
    std::filesystem::create_directories(fontPath.parent_path(), ec);
    std::ofstream out(fontPath, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(font.data()), static_cast<std::streamsize>(font.size()));
    ok = static_cast<bool>(out) && ok;

    std::vector<SheetEntry> entries;
    for (size_t i = 0; i < pictures().size(); ++i) {
        const Picture& p = pictures()[i];
        const std::string path = p.path;
        entries.push_back({path.substr(path.find_last_of('/') + 1), &images[i], p.cellW, p.cellH, p.scale});
    }
    ok = save(contactSheet(entries, 3 * 1024 + 4 * 24 + 2 * 24), base / "docs/contact-sheet.png") && ok;

    for (unsigned size : icon::sizes())
        ok = save(icon::picture(size), base / icon::path(size)) && ok;
    return ok;
}
