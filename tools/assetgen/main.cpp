// assetgen: writes every asset of the game from the sources in this folder.
// Usage: assetgen <repository root>
#include "assetgen/Audio.h"
#include "assetgen/Pictures.h"
#include "assetgen/PixelFont.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    const std::string root = argc > 1 ? argv[1] : ".";
    const std::vector<Picture> pictures = drawPictures();
    bool written = writePictures(root, pictures);
    written = writeContactSheet(root, pictures) && written;
    written = writeIcons(root) && written;
    written = pixelfont::writeFontFile(root) && written;
    written = writeAudio(root) && written;
    if (!written) {
        std::fprintf(stderr, "assetgen: some assets could not be written\n");
        return 1;
    }
    return 0;
}
