#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

// The game's frame: every position, speed, collision and drawing of the game
// is in its pixels, whatever the size of the window that shows it. Each
// background layer is drawn twice, its second copy one frame's height above
// the first.
inline constexpr float frameHeight = 960;
inline const sf::Vector2u frameSize(1024, static_cast<unsigned>(frameHeight));

// The inside of the game's window on a desktop: its size, and where its top
// left corner lies in desktop pixels.
struct WindowPlacement {
    sf::Vector2u size;
    sf::Vector2i position;
};

// The window for a desktop whose usable part, for the window's inside, is
// `usableArea`: the frame at full size where it fits; otherwise the largest
// size of the frame's shape, a whole number of blocks of 16 × 15 pixels, that
// fits, so that the frame shrinks alike on both axes; in an area smaller than
// one block, the frame's shape in whole pixels, so that the window never lies
// outside the area. Centred in the area either way. Where the area is empty
// (the system did not say), the frame at full size in its corner.
WindowPlacement placeWindow(const sf::IntRect& usableArea);
