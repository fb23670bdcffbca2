#pragma once

// Where what flies leaves the play, 100 pixels beyond the sides of the
// 1024 x 960 frame: the collision pass drops an enemy past any edge, a shot
// above the top and an enemy bullet below the bottom, by their own position;
// one on an edge stays.
namespace PlayArea {

inline constexpr float left = -100;
inline constexpr float right = 1124;
inline constexpr float top = -100;
inline constexpr float bottom = 1060;

} // namespace PlayArea
