#pragma once

#include <string>

#include "platform/core/Object.h"

// The objects of the map scene under which placed map objects are gathered, one for each kind ("MapEnemies",
// "MapChests" ...). A parent the scene lacks is made at its root.
class MapParents {
  public:
    static Engine::Object* Get(const std::string& name);
};
