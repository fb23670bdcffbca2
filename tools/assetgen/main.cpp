// assetgen: writes every asset of the game from the sources in this folder.
// Usage: assetgen <repository root>
#include "Audio.h"
#include "Pictures.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    const std::string root = argc > 1 ? argv[1] : ".";
    const bool pictures = writePictures(root);
    const bool audio = writeAudio(root);
    if (!pictures || !audio) {
        std::fprintf(stderr, "assetgen: some assets could not be written\n");
        return 1;
    }
    return 0;
}
