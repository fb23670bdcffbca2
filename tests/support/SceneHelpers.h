#pragma once

#include "core/Game.h"
#include "enemies/BossAries.h"
#include "enemies/EAssault.h"
#include "enemies/EBomber.h"
#include "enemies/ECannon.h"
#include "enemies/EDoubleCannon.h"
#include "enemies/Eeye.h"
#include "entities/DynamicEntity.h"

#include <string>
#include <vector>

// An entity that stands where it is put and shows nothing.
class Still : public DynamicEntity {
public:
    void update() override {}
};

// The queued entities of class T, in queue order.
template <class T>
std::vector<T*> pendingOf(const Game& game)
{
    std::vector<T*> found;
    for (DynamicEntity* entity : game.pendingEntities)
        if (T* match = dynamic_cast<T*>(entity))
            found.push_back(match);
    return found;
}

// The level's name for the class of an enemy it spawns; empty for anything else.
inline std::string enemyName(const DynamicEntity& entity)
{
    if (dynamic_cast<const EDoubleCannon*>(&entity))
        return "double cannon";
    if (dynamic_cast<const ECannon*>(&entity))
        return "cannon";
    if (dynamic_cast<const EAssault*>(&entity))
        return "assault";
    if (dynamic_cast<const EBomber*>(&entity))
        return "bomber";
    if (dynamic_cast<const Eeye*>(&entity))
        return "eye";
    if (dynamic_cast<const BossAries*>(&entity))
        return "boss";
    return "";
}
