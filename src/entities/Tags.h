#pragma once

// The registry files every entity under its tag, and the passes find their
// lists by it. It takes any string, and a misspelt one is a list of its own
// that stays empty; so the code names tags only through these constants, whose
// misspelt names fail to compile.
namespace Tags {

// What an entity carries until its class gives it one; the ship keeps it.
inline constexpr const char* untagged = "default";
inline constexpr const char* bullet = "bullet";
inline constexpr const char* enemyBullet = "enemybullet";
inline constexpr const char* enemy = "enemy";
inline constexpr const char* boss = "boss";
inline constexpr const char* explosion = "explosion";
inline constexpr const char* shield = "shield";
inline constexpr const char* powerUp = "powerup";

} // namespace Tags
