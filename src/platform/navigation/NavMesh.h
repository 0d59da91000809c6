#pragma once

// Inside the navigation folder only: the mesh as the path library holds it, and what builds it.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/navigation/NavSettings.h"
#include "platform/navigation/NavSurface.h"
#include "platform/physics/LayerMask.h"

namespace Engine {
class Object;
}

namespace Engine::Detail {

// The triangles a mesh is built from, in world space.
struct NavInput {
    std::vector<float> vertices;  // x, y, z
    std::vector<int> triangles;   // three vertex indices each
    glm::vec3 min{0.0f}, max{0.0f};

    int TriangleCount() const { return static_cast<int>(triangles.size() / 3); }
    void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);
};

// The static geometry under `roots` (see NavSurface for what counts), in world space. Solid shapes are filled with
// ceilings `fillStep` apart (less than the walkers' height).
NavInput GatherNavInput(const std::vector<Object*>& roots, LayerMask layers, float fillStep);

// The box that an obstacle carves, already widened by the walker's radius: turned about the vertical only.
struct NavCarveBox {
    glm::vec3 centre{0.0f};
    glm::vec3 halfExtents{0.0f};
    float yaw = 0.0f;  // radians

    bool operator==(const NavCarveBox&) const = default;
};

// A point of the mesh and the polygon it lies on; no polygon: not on the mesh.
struct NavPoint {
    glm::vec3 position{0.0f};
    dtPolyRef ref = 0;

    explicit operator bool() const { return ref != 0; }
};

// The tile layers are kept as they are: carving needs them at hand and they are small.
struct NavLayerCopier final : dtTileCacheCompressor {
    int maxCompressedSize(int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, int bufferSize, unsigned char* compressed, int maxCompressedSize,
                      int* compressedSize) override;
    dtStatus decompress(const unsigned char* compressed, int compressedSize, unsigned char* buffer, int maxBufferSize,
                        int* bufferSize) override;
};

// Makes every polygon that the layers call walkable pass the query filter.
struct NavPolygonFlags final : dtTileCacheMeshProcess {
    static constexpr unsigned short kWalk = 1;
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override;
};

// The library's objects, which point at one another, owned together.
struct TileCacheParts {
    NavLayerCopier copier;
    NavPolygonFlags flags;
    dtTileCacheAlloc alloc;
    dtTileCache* cache = nullptr;
    dtNavMesh* mesh = nullptr;

    TileCacheParts() = default;
    TileCacheParts(const TileCacheParts&) = delete;
    TileCacheParts& operator=(const TileCacheParts&) = delete;
    ~TileCacheParts();
};

// A built navigation mesh: compressed tile layers that obstacles are carved into, the polygons made from them, and
// one query object. Only the main thread touches it once it is built.
class NavMesh {
  public:
    // How far from a point its polygon is looked for.
    static constexpr glm::vec3 kSnapExtents{1.0f, 2.0f, 1.0f};
    // An obstacle touches at most this many tiles: the library's own limit.
    static constexpr int kMaxTilesPerObstacle = DT_MAX_TOUCHED_TILES;

    NavMesh(const NavSettings& settings, std::unique_ptr<TileCacheParts> parts);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    const NavSettings& Settings() const { return settings_; }
    // Tells meshes apart, even one made where a freed one lay.
    std::uint64_t Serial() const { return serial_; }
    dtNavMesh& Mesh() const;
    dtNavMeshQuery& Query() const { return *query_; }
    const dtQueryFilter& Filter() const { return filter_; }

    NavPoint Nearest(const glm::vec3& point, const glm::vec3& halfExtents = kSnapExtents) const;

    // What obstacles should carve; the tiles follow with Step.
    void SetObstacle(std::uint64_t id, const NavCarveBox& box);
    void RemoveObstacle(std::uint64_t id);
    void ForgetObstacles() { wanted_.clear(); }
    // Re-carves at most `maxTiles` tiles; true when any polygon changed.
    bool Step(int maxTiles);
    // Everything asked for is carved.
    bool Settled() const;

    // Polygons joined by walking share an island; 0 for no polygon.
    int Island(dtPolyRef ref);
    int PolygonCount() const;

  private:
    void Submit();
    void FindIslands();

    NavSettings settings_;
    std::uint64_t serial_;
    std::unique_ptr<TileCacheParts> parts_;
    dtNavMeshQuery* query_ = nullptr;
    dtQueryFilter filter_;

    std::map<std::uint64_t, NavCarveBox> wanted_;
    struct Placed {
        NavCarveBox box;
        dtObstacleRef ref = 0;  // 0: the library had no room for it
    };
    std::map<std::uint64_t, Placed> placed_;
    bool cacheIdle_ = true;
    bool reportedFull_ = false;

    std::unordered_map<dtPolyRef, int> islands_;
    bool islandsValid_ = false;
};

// Builds a mesh from triangles; on this thread or another, since it touches nothing else.
struct NavBuildResult {
    std::unique_ptr<NavMesh> mesh;  // none: nothing walkable, or a failure (see error)
    NavBuildStats stats;
    std::string error;
};
NavBuildResult BuildNavMesh(const NavInput& input, const NavSettings& settings);

}  // namespace Engine::Detail
