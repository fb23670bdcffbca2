#pragma once

#include <cstdint>

class DynamicEntity;

// The classes that read a row of the enemies' table.
enum class EnemyRow { ECannon, EDoubleCannon, EAssault, EBomber, Eeye, EBossBullet, BossAries };

// How a constructor's arguments choose where the enemy starts.
enum class StartBy {
    // At (x, y).
    fixed,
    // From the left at (x, y), from the right at (xOther, y).
    side,
    // Lane 0 at (x, y), each further lane xOther to the right.
    lane,
    // At the column's x passed in, and y.
    column,
    // Where the ring that fires it leaves, with the steps it gives; the row's
    // start and speed play no part.
    ring,
};

// What an enemy starts with, one row per class.
struct EnemyStats {
    EnemyRow row;
    std::int64_t kind;
    int hp;
    int points;
    float speed;
    StartBy startBy;
    float x;
    float xOther;
    float y;
    const char* picture;
    float scale;
};

const EnemyStats& enemyStats(EnemyRow row);

// Gives an entity its row's kind, hit points, points, speed and starting y.
void giveStats(DynamicEntity& entity, const EnemyStats& stats);
