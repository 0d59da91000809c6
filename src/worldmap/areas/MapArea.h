#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "worldmap/areas/AreaType.h"

namespace Quarn::WorldMap::Areas {

// The float's shortest everyday text, as the map writes positions and keys: at most seven significant digits, "."
// as separator whatever the locale.
std::string FloatText(float value);

// The 0.01 x 0.01 degree cell of the world that a point lies in, named by its south-west corner.
class AreaUnitLocation {
  public:
    AreaUnitLocation(double latitude, double longitude);

    // The south and west edges: floor(value x 100) / 100 in single precision, so -0.004 lies in the cell of -0.01.
    float Latitude() const { return latitude_; }
    float Longitude() const { return longitude_; }
    // The cell's centre as text, "35.685,139.765": the key of stored overwrites.
    const std::string& LocationKey() const { return locationKey_; }

    bool operator==(const AreaUnitLocation& other) const = default;
    auto operator<=>(const AreaUnitLocation& other) const = default;

  private:
    float latitude_;
    float longitude_;
    std::string locationKey_;
};

// One area: its cell, its number and its type, which follows from the number alone unless the player overwrote it.
class MapArea {
  public:
    MapArea(double latitude, double longitude) : MapArea(AreaUnitLocation(latitude, longitude)) {}
    explicit MapArea(const AreaUnitLocation& unit);

    // The integer part of lat x 100 plus that of lon x 10000, both products in single precision.
    static int CalcAreaNum(float lat, float lon);
    // The rolled type of an area number. The shared generator is seeded for the roll and then put back as it was, so
    // a roll in the middle of a seeded sequence leaves that sequence alone.
    static AreaType RollAreaType(int areaNum);

    const AreaUnitLocation& Unit() const { return unit_; }
    int AreaNum() const { return areaNum_; }
    AreaType GetAreaType() const { return areaType_; }
    const std::string& MapAreaKey() const { return unit_.LocationKey(); }
    void OverwriteAreaType(AreaType type) { areaType_ = type; }

    // The template of the area's ground plane.
    std::string_view AreaPrefabPath() const;
    // The height of the area's ground plane, 0.01 to 0.50, so that neighbouring planes never lie in one plane.
    float ChooseAreaYPos() const;

  private:
    AreaUnitLocation unit_;
    int areaNum_;
    AreaType areaType_;
};

// The areas already worked out, by cell.
class MapAreaCache {
  public:
    MapAreaCache() = default;
    explicit MapAreaCache(std::map<AreaUnitLocation, MapArea> areas) : areas_(std::move(areas)) {}

    void Clear() { areas_.clear(); }
    // Adding a cell that is already there is an error.
    void Update(const AreaUnitLocation& unit, const MapArea& area);
    std::optional<MapArea> TryGet(const AreaUnitLocation& unit) const;
    std::size_t Size() const { return areas_.size(); }

  private:
    std::map<AreaUnitLocation, MapArea> areas_;
};

}  // namespace Quarn::WorldMap::Areas
