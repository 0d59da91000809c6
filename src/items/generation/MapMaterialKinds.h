#pragma once

#include "platform/core/Enum.h"

// The kinds of material that can be gathered on the world map. The map's material object owns them, but the item
// generator turns each kind into its items and the items stand below the world map; so the kinds live here, and the
// map's material takes them over by deriving from this struct (MapMaterial::Type).
struct MapMaterialKinds {
    ENGINE_NESTED_ENUM(Type, int, crystal_s, crystal_l, pine_tree, rock, mushroom_b, mushroom_l, snow_tree,
                       glass_crystal_s, palm1, palm2)
};
