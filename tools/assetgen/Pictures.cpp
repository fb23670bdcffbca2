#include "Pictures.h"

bool writePictures(const std::string&)
{
    return true;
}
