#pragma once

// The `kind` codes of the hostile classes, which the enemy pass tells apart.
// The boss shares the assault's code; its own tag keeps it apart.
enum EnemyKind { DoubleCannon = 1, Cannon = 2, Bomber = 4, Eye = 6, Assault = 10, Boss = 10 };
