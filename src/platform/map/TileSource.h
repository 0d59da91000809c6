#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/map/TileId.h"

namespace Engine::Map {

// What a source found for a tile: its bytes (compressed or not), nothing (the map shows plain ground there), or an
// address to download on the main loop first.
struct TileFetch {
    enum class Kind { Found, Missing, Download };
    Kind kind = Kind::Missing;
    std::string bytes;
    std::string url;
};

// Where the map's tiles come from (the `map.tiles` setting). Fetch runs on the map's loading thread, one call at a
// time; the rest on the main loop.
class ITileSource {
  public:
    virtual ~ITileSource() = default;

    virtual int MinZoom() const = 0;
    virtual int MaxZoom() const = 0;
    // The credit the data asks for, shown on the map.
    virtual std::string Attribution() const = 0;
    // Where a walk starts when nothing else says: the middle of the map.
    virtual std::optional<GeoPosition> Middle() const = 0;

    virtual TileFetch Fetch(const TileId& id) = 0;
    // A downloaded tile, to keep for the next time (the loading thread).
    virtual void Keep(const TileId&, const std::string&) {}
};

// Tiles in a folder as files "{z}-{x}-{y}.mvt" (the sample map).
std::unique_ptr<ITileSource> MakeFolderSource(std::filesystem::path folder, std::string attribution);
// An MBTiles file: SQLite, rows counted from the south, tiles usually gzip'd. Nothing when it cannot be opened.
std::unique_ptr<ITileSource> MakeMbtilesSource(const std::filesystem::path& file, std::string& error);
// A "{z}/{x}/{y}" address over http or https, each tile kept on disk under `cacheFolder` once downloaded.
std::unique_ptr<ITileSource> MakeHttpSource(std::string urlTemplate, std::filesystem::path cacheFolder);

// The source of a `map.tiles` value: empty for the sample map, "none", a file ending in ".mbtiles", or an http(s)
// address with {z}, {x} and {y}. Nothing for "none"; nothing and an error for a source that cannot be used.
std::unique_ptr<ITileSource> SourceFromSetting(const std::string& value, std::string& error);
// Why a `map.tiles` value cannot be a source, checked without opening anything; nothing when it can.
std::optional<std::string> CheckTilesSetting(const std::string& value);

// The credit of the OpenStreetMap data that the sample map and most tile servers draw from.
inline constexpr const char* kOpenStreetMapCredit = "© OpenStreetMap contributors";

}  // namespace Engine::Map
