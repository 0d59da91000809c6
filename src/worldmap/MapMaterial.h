#pragma once

#include "platform/core/Enum.h"

// A gatherable on the world map: a rock, a tree, a crystal.
// TODO(world map): the component, its gathering and its look; the spawner only names the kinds.
class MapMaterial {
  public:
    ENGINE_NESTED_ENUM(Type, int, rock, pine_tree, crystal_s, crystal_l, mushroom_l, mushroom_b, snow_tree,
                       glass_crystal_s, palm1, palm2)
};
