#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

#include <optional>

// How the game's screens look in frames of its real window. Places and colours
// come from what the game draws (src/core/Assets.cpp, Render.cpp) and from its
// pictures under assets/; pixels are compared with a small tolerance.
//
// Places are given in the game's 1024 x 960 frame. A window fitted to a
// smaller screen shows that frame scaled down to its width: boxes are read
// where the window shows them, and the ship's mark is given back in the
// frame's pixels.

// The window's width over the frame's: 1 at full size.
float frameScale(const sf::Image& frame);

// Every text and the debug view's circles are pure white, which no picture holds.
bool isTextWhite(sf::Color colour);

// The pure-white pixels inside `box`.
int whitePixels(const sf::Image& frame, const sf::IntRect& box);

// Where the texts stand (their position, a little room, and as wide as their
// strings), clipped to the window.
namespace textBox {
inline const sf::IntRect hiScore{{425, 45}, {200, 40}};
inline const sf::IntRect pressStart{{410, 545}, {250, 40}};
inline const sf::IntRect credit{{295, 795}, {420, 40}};
inline const sf::IntRect level{{435, 445}, {160, 40}};
inline const sf::IntRect pause{{455, 440}, {120, 40}};
inline const sf::IntRect esLabel{{195, 38}, {45, 42}};
inline const sf::IntRect frameCounter{{25, 915}, {200, 40}};
} // namespace textBox

bool showsText(const sf::Image& frame, const sf::IntRect& box);

// The share of points on a grid over the window where the frame shows
// `picture` drawn at scale 4 from the corner, leaving out the text boxes of
// the title screen.
double titlePictureMatch(const sf::Image& frame, const sf::Image& picture);

// Black all over but inside `box`.
bool blackBut(const sf::Image& frame, const sf::IntRect& box);

// The share of pixels where two frames of one size differ by more than a
// rounding of the renderer.
double differingShare(const sf::Image& a, const sf::Image& b);

// Whether a window's icon is `picture`: of its size, each pixel as opaque,
// and of its colour wherever it is opaque.
bool isPicture(const std::optional<sf::Image>& icon, const sf::Image& picture);

// The mean of the red, green and blue of every pixel. The backdrops scroll by
// wrapping, so over the whole window they keep the same mean.
double meanBrightness(const sf::Image& frame);

// The ship, by the red of its wing tips, which no backdrop holds: the middle
// of those pixels in the lower part of the field, where it flies at first.
std::optional<sf::Vector2f> shipMark(const sf::Image& frame);

// The ship's mark where every run starts it, with its corner at (480, 800).
inline const sf::Vector2f shipStartMark(511.5f, 833.5f);

// The centre of the ship's collision circle, from its mark.
sf::Vector2f shipCircleCentre(sf::Vector2f mark);

// The ship's collision circle as the debug view draws it: a white ring.
bool showsShipCircle(const sf::Image& frame, sf::Vector2f centre);

// A shot above the ship: the yellow of its flame (pictures) or its white
// circle (debug view), in the ship's column above its wing tips.
bool showsShotAbove(const sf::Image& frame, sf::Vector2f mark);
