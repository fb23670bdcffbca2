#pragma once

// The classes that read a row of the shots' table, in the table's order.
enum class ShotRow { BSimple, BLaser, BTriple, BEnemy, count };

// What a shot is made with, one row per class. The collision circle is
// centred on the shot's position; the sprite's corner lies at the offset
// from it.
struct ShotStats {
    ShotRow row;
    const char* tag;
    const char* picture;
    float scaleX;
    float scaleY;
    float radius;
    float spriteOffsetX;
    float spriteOffsetY;
};

const ShotStats& shotStats(ShotRow row);
