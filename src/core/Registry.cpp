/*
 * Moves pending entities into the main list and their tag's list, then takes the dead out of both
 * and deletes them. killAll only marks entities, so they stay listed until the next
 * updateEntityLists.
 */
#include "core/Game.h"

#include "entities/DynamicEntity.h"

#include <algorithm>

std::vector<DynamicEntity*>& Game::entitiesWithTag(const std::string& tag)
{
    return entitiesByTag[tag];
}

void Game::updateEntityLists()
{
    for (DynamicEntity* entity : pendingEntities) {
        entities.push_back(entity);
        entitiesWithTag(entity->tag).push_back(entity);
    }
    pendingEntities.clear();

    // Gathered before removeDead runs: afterwards no list here would still hold the pointers
    // needed to delete them.
    std::vector<DynamicEntity*> dropped;
    for (DynamicEntity* entity : entities)
        if (!entity->alive)
            dropped.push_back(entity);

    removeDead(entities);
    for (auto& [tag, list] : entitiesByTag)
        removeDead(list);

    // Only now has every list let go of them.
    for (DynamicEntity* entity : dropped)
        delete entity;
}

void Game::removeDead(std::vector<DynamicEntity*>& list)
{
    list.erase(std::remove_if(list.begin(), list.end(), [](const DynamicEntity* entity) { return !entity->alive; }),
               list.end());
}

void Game::killAll()
{
    for (DynamicEntity* entity : entities)
        entity->alive = false;
}
