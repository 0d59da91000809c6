#pragma once

#include "platform/core/Enum.h"

namespace Quarn::WorldMap::Areas {

// The kind of land a world-map area is; it chooses the area's ground, its enemies and its music.
ENGINE_ENUM(AreaType, int, village = 0, forest = 1, mountain = 2, lake = 3, swamp = 4, mine = 5, plane = 6,
            ancient_ruin = 7, none = 8, snowfield = 9, shoal = 10)

}  // namespace Quarn::WorldMap::Areas
