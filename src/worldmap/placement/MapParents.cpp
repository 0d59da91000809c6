/*
 * Looks up a scene object by name and creates it when missing.
 */
#include "worldmap/placement/MapParents.h"

#include "platform/core/World.h"

Engine::Object* MapParents::Get(const std::string& name) {
    if (Engine::Object* found = Engine::World::Get().Find(name)) return found;
    return &Engine::Object::Create(name);
}
