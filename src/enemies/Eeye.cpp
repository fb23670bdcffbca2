#include "enemies/Eeye.h"

Eeye::Eeye(int) {}

void Eeye::update() {}
