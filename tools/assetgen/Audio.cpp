#include "Audio.h"

bool writeAudio(const std::string&)
{
    return true;
}
