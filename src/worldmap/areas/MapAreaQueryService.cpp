#include "worldmap/areas/MapAreaQueryService.h"

namespace Quarn::WorldMap::Areas {
namespace {

MapAreaQueryService gBuiltIn;
MapAreaQueryService* gInstance = &gBuiltIn;

}  // namespace

MapAreaQueryService& MapAreaQueryService::Instance() {
    return *gInstance;
}

void MapAreaQueryService::SetInstance(MapAreaQueryService* service) {
    gInstance = service ? service : &gBuiltIn;
}

AreaType MapAreaQueryService::GetAreaType(double, double) {
    return AreaType::none;
}

}  // namespace Quarn::WorldMap::Areas
