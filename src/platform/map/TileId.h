#pragma once

#include <compare>
#include <string>

#include "platform/app/PositionOverride.h"

namespace Engine::Map {

// A tile of the square web map: zoom level, column from the 180th meridian eastwards, row from the north.
struct TileId {
    int z = 0;
    int x = 0;
    int y = 0;

    auto operator<=>(const TileId&) const = default;
    std::string ToString() const;  // "z/x/y"

    // The tile that holds the position; latitudes beyond the map's edge (about 85.05 degrees) fall in the edge row.
    static TileId At(GeoPosition position, int zoom);
    // The same column taken round the world, so that x is within [0, 2^z); rows outside the map give false.
    bool Normalize();
    // The row as MBTiles files count it, from the south.
    int TmsRow() const { return (1 << z) - 1 - y; }
};

// Where a point of a tile lies: u, v from 0 to 1 across the tile (v down), possibly a little beyond.
GeoPosition TileToGeo(const TileId& tile, double u, double v);

}  // namespace Engine::Map
