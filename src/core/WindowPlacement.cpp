#include "core/WindowPlacement.h"

#include "sfml/Sfml.h"

#include <algorithm>

WindowPlacement placeWindow(const sf::IntRect& usableArea)
{
    const int blockWidth = 16, blockHeight = 15;
    const int fullSize = static_cast<int>(frameSize.x) / blockWidth;
    const int blocks = std::min({width(usableArea) / blockWidth, height(usableArea) / blockHeight, fullSize});
    if (blocks < 1)
        return {frameSize, sf::Vector2i(left(usableArea), top(usableArea))};
    const int windowWidth = blocks * blockWidth, windowHeight = blocks * blockHeight;
    return {sf::Vector2u(static_cast<unsigned>(windowWidth), static_cast<unsigned>(windowHeight)),
            sf::Vector2i(left(usableArea) + (width(usableArea) - windowWidth) / 2,
                         top(usableArea) + (height(usableArea) - windowHeight) / 2)};
}
