#pragma once

#include <cstdint>

class DynamicEntity;

// The classes that read a row of the enemies' table, in the table's order.
enum class EnemyRow { ECannon, EDoubleCannon, EAssault, EBomber, Eeye, EBossBullet, BossAries, count };

// What an enemy starts with, one row per class.
struct EnemyStats {
    EnemyRow row;
    std::int64_t kind;
    int hp;
    int points;
    float speed;
    // Where it starts. The boss starts at x; a class that enters from a side
    // at x from the left and at xOther from the right; the bomber's lane 0 is
    // at x and each further lane xOther to the right. The classes told their x
    // leave x and xOther unused, and the boss bullet, told its start and its
    // steps, y and speed as well.
    float x;
    float xOther;
    float y;
    // The collision circle and its origin, the same along both axes. The
    // enemies' origin is the middle of their 64-pixel picture whatever their
    // radius; the boss's circles keep theirs at the corner.
    float radius;
    float origin;
    // The boss's weak spot and body.
    float redRadius;
    float greenRadius;
    const char* picture;
    float scale;
};

const EnemyStats& enemyStats(EnemyRow row);

// Gives an entity its row's kind, hit points, points, speed, starting y and circles.
void giveStats(DynamicEntity& entity, const EnemyStats& stats);
