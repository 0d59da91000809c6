#pragma once

#include <memory>
#include <optional>

#include "worldmap/areas/AreaOverwriter.h"
#include "worldmap/areas/AreaType.h"
#include "worldmap/areas/MapArea.h"

namespace Quarn::WorldMap::Areas {

// Answers which area a position of the world lies in, for whoever needs the land under the player (the spawner,
// music, weather): the rolled type of the area's cell, or the player's overwrite of it. Areas once worked out are
// kept for the run; only a new overwrite empties the cache. There is one, reached through Instance.
class MapAreaQueryService {
  public:
    // Over the save-file store of overwrites.
    MapAreaQueryService();
    explicit MapAreaQueryService(std::unique_ptr<IAreaOverwriterRepository> repository);
    virtual ~MapAreaQueryService();

    // The service in use: the one installed with SetInstance, or the built-in one (also after SetInstance(nullptr)).
    static MapAreaQueryService& Instance();
    static void SetInstance(MapAreaQueryService* service);

    MapArea GetMapArea(double latitude, double longitude);
    virtual AreaType GetAreaType(double latitude, double longitude);
    void ClearCache() { cache_.Clear(); }
    void UpdateCache(const AreaUnitLocation& unit, const MapArea& area) { cache_.Update(unit, area); }
    std::optional<AreaType> TryGetOverwrittenAreType(const MapArea& mapArea);
    const MapAreaCache& Cache() const { return cache_; }

  private:
    std::unique_ptr<IAreaOverwriterRepository> repository_;
    MapAreaCache cache_;
};

}  // namespace Quarn::WorldMap::Areas
