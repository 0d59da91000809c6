#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <string>

#include "app/config/G.h"
#include "platform/core/Object.h"
#include "worldmap/MapMaterial.h"
#include "worldmap/areas/AreaType.h"
#include "worldmap/areas/MapArea.h"

namespace Quarn::WorldMap::Areas {

// What stands in an area, by a roll of 1 to 100 and the area's type, and the areas' ground planes.
class MapAreaUtil {
  public:
    // The kind of map object that a seed of the period puts into a cell; an unknown period reads as hourly.
    static G::MapObjectType SelectMapObjType(int rand100, int seedPeriod, AreaType areaType);
    static G::EnemyType SelectEnemy(int rand100, AreaType areaType, int playerLevel);
    static G::DecorationType SelectDecoration(int rand100, AreaType areaType);
    static MapMaterial::Type SelectMaterial(int rand100, AreaType areaType);
    // There is one kind of prayer stone.
    static int SelectMapPrayStone(int rand100, AreaType areaType) {
        (void)rand100;
        (void)areaType;
        return 0;
    }

    // The world position (x, z) of a point at altitude 0: the map's shared frame, unless another conversion is
    // installed (tests); an empty one goes back to the map's.
    using WorldConverter = std::function<glm::dvec2(double latitude, double longitude)>;
    static void SetWorldConverter(WorldConverter converter);
    static glm::dvec2 ToWorld(double latitude, double longitude);

    // A shoal's ground lies under a plane of shallow water, this high above the ground plane (in the plane's own
    // units, which the grounds press flat) and this opaque.
    static constexpr const char* kShoalWaterPath = "Prefabs/Area/ShoalWater";
    static constexpr float kShoalWaterHeight = 0.05f;
    static constexpr float kShoalWaterAlpha = 0.7f;

    // Lays the area's ground plane when it has none yet, and a shoal's water over it.
    static void TryCreateAreaPlane(const MapArea& mapArea);
    static AreaType GetAreaTypeAndTryCreateAreaPlane(double lat, double lon);
    // The same for the area of the point, then for the eight areas around it, so that the ground beyond a nearby
    // edge of the player's area shows too; the type is that of the point's own area.
    static AreaType LayPlanesAround(double lat, double lon);
    // Removes the planes 1500 units or more from (x, z).
    static void DestroyFarPlanes(double x, double z);
    static void ClearAllAreaPlane();
    static std::size_t PlaneCount();

  private:
    static void AddShoalWater(Engine::Object& ground);
};

}  // namespace Quarn::WorldMap::Areas
