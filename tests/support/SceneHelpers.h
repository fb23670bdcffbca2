#pragma once

#include "core/Game.h"
#include "entities/DynamicEntity.h"

#include <vector>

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
