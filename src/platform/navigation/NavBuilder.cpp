/*
 * Turns a triangle list into a tiled navigation mesh that obstacles can later be carved into.
 * BuildNavMesh checks its input, lays a square grid over the geometry and hands it to BuildTiles,
 * which sorts the triangles by tile and runs BuildTile for each on a few threads. Those steps
 * share only read-only input, and each writes a result slot of its own. Back on the calling
 * thread, the layers go into a tile cache, and only once all are in are the polygons made from
 * them. Layer memory belongs to the builder until the cache accepts it, so the exits before that
 * point must free it.
 */
#include <DetourCommon.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/navigation/NavMesh.h"

namespace Engine::Detail {
namespace {

// Where the tiles lie: a grid of square tiles from the geometry's lowest corner.
struct TileGrid {
    glm::vec3 origin{0.0f};
    float top = 0.0f;
    int tilesX = 0, tilesZ = 0;
    float side = 0.0f;  // of a tile, in world units

    int Count() const { return tilesX * tilesZ; }
};

// The settings in cells, as the rasteriser wants them.
rcConfig TileConfig(const NavSettings& s) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlope;
    // Rounding errs on the strict side: height and radius go up, climb goes down. With cells 0.2
    // high, a climb of 0.5 becomes 2 cells; with cells 0.2 wide, a radius of 0.5 becomes 3.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.maxClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.tileSize = s.tileCells;
    // The border lets walls just outside a tile shape its edge.
    cfg.borderSize = cfg.walkableRadius + 3;
    // A border lies on both sides: 48 cells with a radius of 3 have a border of 6 and make a field
    // 60 cells wide.
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    return cfg;
}

// Each tile's triangles, found by their bounds widened by the border: one pass over the triangles.
std::vector<std::vector<int>> BinTriangles(const NavInput& input, const TileGrid& grid, float border) {
    std::vector<std::vector<int>> bins(grid.Count());
    const float* v = input.vertices.data();
    for (int t = 0; t < input.TriangleCount(); ++t) {
        // The bounds start inside out, so the first corner sets all four.
        float minX = INFINITY, maxX = -INFINITY, minZ = INFINITY, maxZ = -INFINITY;
        for (int k = 0; k < 3; ++k) {
            const float* p = v + input.triangles[t * 3 + k] * 3;
            minX = std::min(minX, p[0]);
            maxX = std::max(maxX, p[0]);
            minZ = std::min(minZ, p[2]);
            maxZ = std::max(maxZ, p[2]);
        }
        // The clamp keeps widened bounds on the grid: a triangle at the lowest corner would
        // otherwise ask for tile -1, and one at the far edge for a tile past the last.
        auto cell = [&](float value, float origin, int count) {
            return std::clamp(static_cast<int>(std::floor((value - origin) / grid.side)), 0, count - 1);
        };
        // A triangle near an edge goes into both tiles. With side 10 and border 1, one from x 8 to
        // 9.5 widens to 7 and 10.5, so it lands in tiles 0 and 1.
        int x0 = cell(minX - border, grid.origin.x, grid.tilesX), x1 = cell(maxX + border, grid.origin.x, grid.tilesX);
        int z0 = cell(minZ - border, grid.origin.z, grid.tilesZ), z1 = cell(maxZ + border, grid.origin.z, grid.tilesZ);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) bins[z * grid.tilesX + x].push_back(t);
    }
    return bins;
}

// What one tile yields. The pointers are plain and this struct does not free them; BuildNavMesh
// must do so or pass them on. A failed tile can still hold layers that were made before or after
// the failure.
struct TileLayers {
    std::vector<std::pair<unsigned char*, int>> layers;  // compressed data, allocated by the library
    bool failed = false;
};

// Carries the library's free function in the type, so that each early return in BuildTile releases
// what was allocated so far.
template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
using HeightfieldPtr = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using CompactPtr = std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using LayerSetPtr = std::unique_ptr<rcHeightfieldLayerSet, Freer<rcHeightfieldLayerSet, rcFreeHeightfieldLayerSet>>;

// Rasterises one tile and splits its walkable cells into layers that do not overlap in height.
TileLayers BuildTile(const NavInput& input, const std::vector<int>& tris, const TileGrid& grid, rcConfig cfg, int tx,
                     int tz) {
    TileLayers out;
    // A hole in the geometry is no failure: the tile simply has no layers.
    if (tris.empty()) return out;
    rcContext ctx(false);
    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    // cfg is this call's own copy, so threads can each set their bounds. With side 10 and border
    // 1, tile 1 spans 9 to 21.
    cfg.bmin[0] = grid.origin.x + static_cast<float>(tx) * grid.side - border;
    cfg.bmin[1] = grid.origin.y;
    cfg.bmin[2] = grid.origin.z + static_cast<float>(tz) * grid.side - border;
    cfg.bmax[0] = grid.origin.x + static_cast<float>(tx + 1) * grid.side + border;
    cfg.bmax[1] = grid.top;
    cfg.bmax[2] = grid.origin.z + static_cast<float>(tz + 1) * grid.side + border;

    HeightfieldPtr solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        out.failed = true;
        return out;
    }
    // Only the indices are picked out per tile; they still point into the full vertex array, so
    // nothing is renumbered.
    std::vector<int> indices;
    indices.reserve(tris.size() * 3);
    for (int t : tris)
        indices.insert(indices.end(), {input.triangles[t * 3], input.triangles[t * 3 + 1], input.triangles[t * 3 + 2]});
    const int nt = static_cast<int>(tris.size());
    const int nv = static_cast<int>(input.vertices.size() / 3);
    // Zero means not walkable. Triangles that are too steep keep it but are rasterised all the
    // same, since they still block the way.
    std::vector<unsigned char> areas(tris.size(), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, input.vertices.data(), nv, indices.data(), nt, areas.data());
    if (!rcRasterizeTriangles(&ctx, input.vertices.data(), nv, indices.data(), areas.data(), nt, *solid,
                              cfg.walkableClimb)) {
        out.failed = true;
        return out;
    }
    // This filter comes first because it makes low steps walkable again; run later, it could bring
    // back spans that the other two had ruled out.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    CompactPtr compact(rcAllocCompactHeightfield());
    // Erosion pulls the walkable area back from walls and ledges by the walker's radius, so a path
    // can treat the walker as a point.
    if (!compact || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact) ||
        !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *compact)) {
        out.failed = true;
        return out;
    }
    solid.reset();
    LayerSetPtr layers(rcAllocHeightfieldLayerSet());
    // The border is cut off here, so the layers cover the tile alone.
    if (!layers || !rcBuildHeightfieldLayers(&ctx, *compact, cfg.borderSize, cfg.walkableHeight, *layers)) {
        out.failed = true;
        return out;
    }
    NavLayerCopier copier;
    for (int i = 0; i < layers->nlayers; ++i) {
        const rcHeightfieldLayer& layer = layers->layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        // The library's tile y is the world's z, here as in miny and maxy below.
        header.ty = tz;
        header.tlayer = i;
        dtVcopy(header.bmin, layer.bmin);
        dtVcopy(header.bmax, layer.bmax);
        // The size fits a byte because BuildNavMesh refuses tiles of more than 255 cells.
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* data = nullptr;
        int size = 0;
        if (dtStatusFailed(
                dtBuildTileCacheLayer(&copier, &header, layer.heights, layer.areas, layer.cons, &data, &size))) {
            out.failed = true;
            // The other layers are still tried, but one failure makes BuildNavMesh give up the
            // whole build.
            continue;
        }
        out.layers.emplace_back(data, size);
    }
    return out;
}

// Rasterises every tile, on as many threads as are worth it; the result does not depend on how many.
std::vector<TileLayers> BuildTiles(const NavInput& input, const TileGrid& grid, const rcConfig& cfg) {
    auto bins = BinTriangles(input, grid, static_cast<float>(cfg.borderSize) * cfg.cs);
    // Sized before the threads start, so each writes its own element and the vector never moves
    // under them.
    std::vector<TileLayers> tiles(grid.Count());
    // Hands out each tile index once, so a thread that drew cheap tiles just takes more. With 5
    // tiles across, index 7 is x 2, z 1.
    std::atomic<int> next{0};
    auto work = [&] {
        for (int i = next++; i < grid.Count(); i = next++)
            tiles[i] = BuildTile(input, bins[i], grid, cfg, i % grid.tilesX, i / grid.tilesX);
    };
    const int hardware = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // One thread for every four tiles, from 1 to 4: ten tiles on eight cores get 2, three tiles
    // get 1.
    const int threads = std::clamp(std::min(hardware, grid.Count() / 4), 1, 4);
    std::vector<std::thread> workers;
    // Counts from 1 because the calling thread works too.
    for (int i = 1; i < threads; ++i) workers.emplace_back(work);
    work();
    // The workers use this function's locals by reference, so all must end before it returns.
    for (auto& t : workers) t.join();
    return tiles;
}

// Rounds up: 1 gives 0, 5 and 8 both give 3.
int Log2(unsigned v) {
    int r = 0;
    while ((1u << r) < v) ++r;
    return r;
}

}  // namespace

NavBuildResult BuildNavMesh(const NavInput& input, const NavSettings& settings) {
    const auto began = std::chrono::steady_clock::now();
    NavBuildResult result;
    result.stats.triangles = input.TriangleCount();
    // Moves the result out, so it must be the last thing done on each path; failed builds get
    // their time as well.
    auto finish = [&] {
        std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - began;
        result.stats.milliseconds = spent.count();
        return std::move(result);
    };
    // Written as "not greater than zero" so that NaN is refused too.
    if (!(settings.cellSize > 0.0f) || !(settings.cellHeight > 0.0f) || settings.tileCells < 8 ||
        settings.tileCells > 255 || !(settings.agentHeight > 0.0f) || settings.agentRadius < 0.0f) {
        result.error = "the navigation settings are out of range";
        return finish();
    }
    if (input.TriangleCount() == 0) {
        result.error = "there is no geometry to build from";
        return finish();
    }
    TileGrid grid;
    grid.side = static_cast<float>(settings.tileCells) * settings.cellSize;
    grid.origin = input.min;
    grid.top = input.max.y + settings.agentHeight;
    // At least one tile, even when the geometry has no width along an axis, as with a single
    // upright wall.
    grid.tilesX = std::max(1, static_cast<int>(std::ceil((input.max.x - input.min.x) / grid.side)));
    grid.tilesZ = std::max(1, static_cast<int>(std::ceil((input.max.z - input.min.z) / grid.side)));
    // Multiplied in 64 bits, since the product of two large counts could overflow an int before
    // the comparison.
    if (static_cast<long long>(grid.tilesX) * grid.tilesZ > 65536) {
        result.error = "the geometry spreads over too many tiles";
        return finish();
    }
    const rcConfig cfg = TileConfig(settings);
    std::vector<TileLayers> tiles = BuildTiles(input, grid, cfg);

    int layerCount = 0;
    bool failed = false;
    for (auto& t : tiles) {
        layerCount += static_cast<int>(t.layers.size());
        failed = failed || t.failed;
    }
    auto freeAll = [&] {
        for (auto& t : tiles)
            for (auto& [data, size] : t.layers) dtFree(data);
    };
    // Tile and polygon numbers share 22 bits of a 32-bit reference, which leaves the library the
    // 10 it needs for its salt. 300 layers take 9 bits and leave 13, or 8192 polygons a tile.
    // Fewer than 6 bits are left once there are more than 65536 layers.
    const int tileBits = Log2(static_cast<unsigned>(std::max(1, layerCount)));
    const int polyBits = std::min(16, 22 - tileBits);
    if (failed || layerCount == 0 || polyBits < 6) {
        freeAll();
        result.error = failed            ? "a tile could not be built"
                       : layerCount == 0 ? "nothing in the geometry is walkable"
                                         : "the geometry has too many tiles";
        return finish();
    }

    auto parts = std::make_unique<TileCacheParts>();
    dtTileCacheParams cacheParams{};
    dtVcopy(cacheParams.orig, &grid.origin.x);
    cacheParams.cs = settings.cellSize;
    cacheParams.ch = settings.cellHeight;
    cacheParams.width = settings.tileCells;
    cacheParams.height = settings.tileCells;
    // In world units here, unlike the cell counts in cfg.
    cacheParams.walkableHeight = settings.agentHeight;
    cacheParams.walkableRadius = settings.agentRadius;
    cacheParams.walkableClimb = settings.maxClimb;
    cacheParams.maxSimplificationError = cfg.maxSimplificationError;
    cacheParams.maxTiles = 1 << tileBits;
    cacheParams.maxObstacles = 1024;
    dtNavMeshParams meshParams{};
    dtVcopy(meshParams.orig, &grid.origin.x);
    meshParams.tileWidth = grid.side;
    meshParams.tileHeight = grid.side;
    meshParams.maxTiles = 1 << tileBits;
    meshParams.maxPolys = 1 << polyBits;
    // Stored in parts at once, so its destructor frees whichever was made if the other, or a later
    // step, fails.
    parts->cache = dtAllocTileCache();
    parts->mesh = dtAllocNavMesh();
    if (!parts->cache || !parts->mesh ||
        dtStatusFailed(parts->cache->init(&cacheParams, &parts->alloc, &parts->copier, &parts->flags)) ||
        dtStatusFailed(parts->mesh->init(&meshParams))) {
        freeAll();
        result.error = "the navigation mesh could not be set up";
        return finish();
    }
    for (auto& t : tiles) {
        for (auto& [data, size] : t.layers) {
            // The cache owns the data only if this succeeds; after a failure it is still ours to
            // free. The loop goes on regardless, so that no layer is left without an owner.
            if (dtStatusFailed(parts->cache->addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
                dtFree(data);
                failed = true;
            }
            data = nullptr;
        }
    }
    for (int z = 0; z < grid.tilesZ; ++z)
        for (int x = 0; x < grid.tilesX; ++x)
            if (dtStatusFailed(parts->cache->buildNavMeshTilesAt(x, z, parts->mesh))) failed = true;
    if (failed) {
        result.error = "a tile could not be built";
        return finish();
    }
    // Counts layers, not grid squares: two floors above one another in a square make two.
    result.stats.tiles = layerCount;
    result.mesh = std::make_unique<NavMesh>(settings, std::move(parts));
    result.stats.polygons = result.mesh->PolygonCount();
    return finish();
}

}  // namespace Engine::Detail
