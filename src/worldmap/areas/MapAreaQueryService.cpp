/*
 * Answers area lookups from a cache and, on a miss, builds the area, applies a stored overwrite
 * and caches the outcome. Callers share one service through a replaceable pointer, with a built-in
 * one created on first use as the fallback.
 */
#include "worldmap/areas/MapAreaQueryService.h"

namespace Quarn::WorldMap::Areas {
namespace {

// Not owned: whoever installs a service keeps it alive until another one or null is set.
MapAreaQueryService* gInstance = nullptr;

MapAreaQueryService& BuiltIn() {
    static MapAreaQueryService service;
    return service;
}

}  // namespace

MapAreaQueryService::MapAreaQueryService()
    : MapAreaQueryService(std::make_unique<SaveFileAreaOverwritterRepository>()) {}

MapAreaQueryService::MapAreaQueryService(std::unique_ptr<IAreaOverwriterRepository> repository)
    : repository_(std::move(repository)) {}

MapAreaQueryService::~MapAreaQueryService() = default;

MapAreaQueryService& MapAreaQueryService::Instance() {
    return gInstance ? *gInstance : BuiltIn();
}

void MapAreaQueryService::SetInstance(MapAreaQueryService* service) {
    gInstance = service;
}

MapArea MapAreaQueryService::GetMapArea(double latitude, double longitude) {
    AreaUnitLocation unit(latitude, longitude);
    if (auto cached = cache_.TryGet(unit)) return *cached;
    MapArea area(unit);
    // Applied before caching, so later hits carry the overwritten type without asking the
    // repository.
    if (auto overwritten = TryGetOverwrittenAreType(area)) area.OverwriteAreaType(*overwritten);
    cache_.Update(unit, area);
    return area;
}

AreaType MapAreaQueryService::GetAreaType(double latitude, double longitude) {
    return GetMapArea(latitude, longitude).GetAreaType();
}

std::optional<AreaType> MapAreaQueryService::TryGetOverwrittenAreType(const MapArea& mapArea) {
    // With a null repository the rolled type stands.
    return repository_ ? repository_->LoadAreaType(mapArea.MapAreaKey()) : std::nullopt;
}

}  // namespace Quarn::WorldMap::Areas
