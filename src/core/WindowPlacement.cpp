#include "core/WindowPlacement.h"

#include "sfml/Sfml.h"

#include <algorithm>

WindowPlacement placeWindow(const sf::IntRect& usableArea)
{
    const int areaWidth = width(usableArea), areaHeight = height(usableArea);
    if (areaWidth <= 0 || areaHeight <= 0)
        return {frameSize, sf::Vector2i(left(usableArea), top(usableArea))};
    const int blockWidth = 16, blockHeight = 15;
    const int fullSize = static_cast<int>(frameSize.x) / blockWidth;
    const int blocks = std::min({areaWidth / blockWidth, areaHeight / blockHeight, fullSize});
    int windowWidth = blocks * blockWidth, windowHeight = blocks * blockHeight;
    // An area too small for one block still holds the window: the frame's
    // shape as near as whole pixels allow, at least one pixel a side.
    if (blocks < 1) {
        windowWidth = std::max(1, std::min(areaWidth, areaHeight * blockWidth / blockHeight));
        windowHeight = std::max(1, windowWidth * blockHeight / blockWidth);
    }
    return {sf::Vector2u(static_cast<unsigned>(windowWidth), static_cast<unsigned>(windowHeight)),
            sf::Vector2i(left(usableArea) + (areaWidth - windowWidth) / 2,
                         top(usableArea) + (areaHeight - windowHeight) / 2)};
}
