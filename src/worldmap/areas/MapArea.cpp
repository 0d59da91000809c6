/*
 * Turns a coordinate into an area that comes out the same on every run. The point is floored to a
 * cell, the cell's edges give a number, and that number seeds both the type roll and the ground
 * height, so neither needs storing. The cache keeps finished areas by cell.
 */
#include "worldmap/areas/MapArea.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "app/random/MyRandom.h"
#include "platform/core/Random.h"

namespace Quarn::WorldMap::Areas {

std::string FloatText(float value) {
    return fmt::format("{:.7g}", value);
}

namespace {

float CellEdge(double degrees) {
    float scaled = static_cast<float>(degrees) * 100.0f;
    return std::floor(scaled) / 100.0f;
}

}  // namespace

AreaUnitLocation::AreaUnitLocation(double latitude, double longitude)
    : latitude_(CellEdge(latitude)), longitude_(CellEdge(longitude)) {
    // Built from the floored edges, so all points of a cell share one key. Stored overwrites are
    // found by this exact text; other arithmetic or formatting would lose them.
    float centreLat = latitude_ + 0.005f;
    float centreLon = longitude_ + 0.005f;
    locationKey_ = FloatText(centreLat) + "," + FloatText(centreLon);
}

MapArea::MapArea(const AreaUnitLocation& unit)
    : unit_(unit), areaNum_(CalcAreaNum(unit.Latitude(), unit.Longitude())), areaType_(RollAreaType(areaNum_)) {}

// Edges 35.5 and 139.75 give 3550 + 1397500 = 1401050. A cell north adds about 1 and a cell east
// about 100, so distant cells can share a number, and with it rolled type and height.
int MapArea::CalcAreaNum(float lat, float lon) {
    float a = lat * 100.0f;
    float b = lon * 10000.0f;
    return static_cast<int>(a) + static_cast<int>(b);
}

AreaType MapArea::RollAreaType(int areaNum) {
    Engine::Random& random = Engine::Random::Global();
    const Engine::Random::State saved = random.GetState();
    random.InitState(areaNum);
    // The four discarded draws are part of the result: with one more or fewer, areas would change
    // type.
    for (int i = 0; i < 4; ++i) random.Value();
    int b = random.Range(0, 100);
    random.SetState(saved);
    // Bounds are inclusive and tested in rising order: 9 is snowfield, 10 is village, 95 falls
    // through to forest.
    if (b <= 2) return AreaType::ancient_ruin;
    if (b <= 9) return AreaType::snowfield;
    if (b <= 14) return AreaType::village;
    if (b <= 34) return AreaType::swamp;
    if (b <= 54) return AreaType::mountain;
    if (b <= 74) return AreaType::plane;
    if (b <= 94) return AreaType::shoal;
    return AreaType::forest;
}

std::string_view MapArea::AreaPrefabPath() const {
    switch (areaType_) {
        case AreaType::village:
            return "Prefabs/Area/Village";
        case AreaType::forest:
            return "Prefabs/Area/Forest";
        case AreaType::mountain:
            return "Prefabs/Area/Mountain";
        case AreaType::swamp:
            return "Prefabs/Area/Swamp";
        case AreaType::ancient_ruin:
            return "Prefabs/Area/AncientRuin";
        case AreaType::snowfield:
            return "Prefabs/Area/Snowfield";
        case AreaType::shoal:
            return "Prefabs/Area/Shoal";
        default:
            return "Prefabs/Area/Plane";
    }
}

float MapArea::ChooseAreaYPos() const {
    MyRandom random(areaNum_);
    int r = random.Range(0, 50);
    return static_cast<float>(r) * 0.01f + 0.01f;
}

void MapAreaCache::Update(const AreaUnitLocation& unit, const MapArea& area) {
    // emplace leaves an existing entry untouched, so callers look the cell up first or clear the
    // cache.
    if (!areas_.emplace(unit, area).second)
        throw std::logic_error("the area " + unit.LocationKey() + " is already in the cache");
}

std::optional<MapArea> MapAreaCache::TryGet(const AreaUnitLocation& unit) const {
    auto found = areas_.find(unit);
    if (found == areas_.end()) return std::nullopt;
    return found->second;
}

}  // namespace Quarn::WorldMap::Areas
