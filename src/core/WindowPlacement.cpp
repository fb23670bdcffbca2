#include "core/WindowPlacement.h"

#include <algorithm>

WindowPlacement placeWindow(const sf::IntRect& usableArea)
{
    if (usableArea.width <= 0 || usableArea.height <= 0)
        return {frameSize, sf::Vector2i(usableArea.left, usableArea.top)};
    const int blockWidth = 16, blockHeight = 15;
    const int fullSize = static_cast<int>(frameSize.x) / blockWidth;
    const int blocks = std::min({usableArea.width / blockWidth, usableArea.height / blockHeight, fullSize});
    int width = blocks * blockWidth, height = blocks * blockHeight;
    // An area too small for one block still holds the window: the frame's
    // shape as near as whole pixels allow, at least one pixel a side.
    if (blocks < 1) {
        width = std::max(1, std::min(usableArea.width, usableArea.height * blockWidth / blockHeight));
        height = std::max(1, width * blockHeight / blockWidth);
    }
    return {sf::Vector2u(static_cast<unsigned>(width), static_cast<unsigned>(height)),
            sf::Vector2i(usableArea.left + (usableArea.width - width) / 2,
                         usableArea.top + (usableArea.height - height) / 2)};
}
