#include "core/WindowPlacement.h"

#include <algorithm>

WindowPlacement placeWindow(const sf::IntRect& usableArea)
{
    const int blockWidth = 16, blockHeight = 15;
    const int fullSize = static_cast<int>(frameSize.x) / blockWidth;
    const int blocks = std::min({usableArea.width / blockWidth, usableArea.height / blockHeight, fullSize});
    if (blocks < 1)
        return {frameSize, sf::Vector2i(usableArea.left, usableArea.top)};
    const int width = blocks * blockWidth, height = blocks * blockHeight;
    return {sf::Vector2u(static_cast<unsigned>(width), static_cast<unsigned>(height)),
            sf::Vector2i(usableArea.left + (usableArea.width - width) / 2,
                         usableArea.top + (usableArea.height - height) / 2)};
}
