#pragma once

#include "worldmap/areas/AreaType.h"

namespace Quarn::WorldMap::Areas {

// Answers which area a position of the world lies in, for whoever needs the land under the player (music, enemies,
// weather). There is one, reached through `instance`.
class MapAreaQueryService {
  public:
    virtual ~MapAreaQueryService() = default;

    // The service in use: the one installed with SetInstance, or the built-in one (also after SetInstance(nullptr)).
    static MapAreaQueryService& Instance();
    static void SetInstance(MapAreaQueryService* service);

    // TODO(worldmap): the area of the grid cell at the position, with a stored overwrite applied, from the cache.
    // Until the map's areas exist every position counts as no area.
    virtual AreaType GetAreaType(double latitude, double longitude);
};

}  // namespace Quarn::WorldMap::Areas
