#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine::Map {

enum class GeometryType { Unknown, Point, LineString, Polygon };

// A point of a tile in its own grid: x right, y down, 0 to the layer's extent across the tile (a little beyond, for
// the buffer that tiles share with their neighbours).
struct TilePoint {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

struct TileFeature {
    GeometryType type = GeometryType::Unknown;
    // Points: one part holding every point. Lines: one part a line. Polygons: one part a ring, outer rings and their
    // holes as the tile lists them, each ring without its closing point.
    std::vector<std::vector<TilePoint>> parts;
    // Property values as text: numbers in decimal, booleans as "true" and "false".
    std::vector<std::pair<std::string, std::string>> properties;

    // The value of a property, or an empty text.
    std::string_view Property(std::string_view key) const;
};

struct TileLayer {
    std::string name;
    std::uint32_t extent = 4096;
    std::vector<TileFeature> features;
};

struct VectorTile {
    std::vector<TileLayer> layers;
};

// What came of decoding: the tile, or why it could not be read. A feature that breaks a rule of its own (no
// geometry, an unknown type, an odd list of tags) is left out and the rest is kept; anything else that is wrong
// (a field of the wrong kind, a layer without a name or of an unknown version, a tag or command that points past
// what is there, a cut-off message) rejects the whole tile. Nothing is allocated from a count that the tile
// declares: lists grow only by what is actually read.
struct DecodedTile {
    VectorTile tile;
    std::string error;  // empty when the tile was read
    int skippedFeatures = 0;

    bool Ok() const { return error.empty(); }
};

DecodedTile DecodeTile(std::string_view bytes);

// Undoes gzip or zlib compression, which tiles often carry; other bytes pass unchanged. Fails (false) on a broken
// stream or one that would grow beyond `maxBytes`.
bool Inflate(std::string_view bytes, std::string& out, std::size_t maxBytes = 16u << 20);

}  // namespace Engine::Map
