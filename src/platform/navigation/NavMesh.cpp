/*
 * Holds the built mesh at run time: it finds polygons, carves obstacles and tells which polygons
 * are connected. Obstacle changes are only noted in a map of what is wanted; Step later brings the
 * library in line, a few tiles per call, by comparing that map with what was placed. Once Step has
 * run the library, the islands are out of date, and the next Island call works them out again. The
 * triangle collector and the small callbacks that the tile cache needs are here too.
 */
#include "platform/navigation/NavMesh.h"

#include <DetourNavMeshBuilder.h>

#include <cstring>
#include <numeric>

#include "platform/core/Log.h"

namespace Engine::Detail {

// Corners are not shared: each triangle adds three vertices, so the second one gets indices 3, 4
// and 5.
void NavInput::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    const int first = static_cast<int>(vertices.size() / 3);
    // The first corner replaces the default bounds; otherwise the world's origin would always
    // count as part of the geometry.
    if (first == 0) min = max = a;
    for (const glm::vec3& p : {a, b, c}) {
        vertices.insert(vertices.end(), {p.x, p.y, p.z});
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    triangles.insert(triangles.end(), {first, first + 1, first + 2});
}

dtStatus NavLayerCopier::compress(const unsigned char* buffer, int bufferSize, unsigned char* compressed,
                                  int maxCompressedSize, int* compressedSize) {
    // The copy is as long as its input, which is why maxCompressedSize can return the input size
    // unchanged.
    if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(compressed, buffer, static_cast<std::size_t>(bufferSize));
    *compressedSize = bufferSize;
    return DT_SUCCESS;
}

dtStatus NavLayerCopier::decompress(const unsigned char* compressed, int compressedSize, unsigned char* buffer,
                                    int maxBufferSize, int* bufferSize) {
    if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(buffer, compressed, static_cast<std::size_t>(compressedSize));
    *bufferSize = compressedSize;
    return DT_SUCCESS;
}

void NavPolygonFlags::process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) {
    // A polygon with flags 0 shares no bit with the filter's include mask, so queries pass it
    // over.
    for (int i = 0; i < params->polyCount; ++i) polyFlags[i] = polyAreas[i] == DT_TILECACHE_WALKABLE_AREA ? kWalk : 0;
}

TileCacheParts::~TileCacheParts() {
    // Freed in the body, while the allocator, copier and flags that the cache points to still
    // exist. Either pointer may be null after a failed setup, which the library accepts.
    dtFreeTileCache(cache);
    dtFreeNavMesh(mesh);
}

NavMesh::NavMesh(const NavSettings& settings, std::unique_ptr<TileCacheParts> parts)
    : settings_(settings), serial_(0), parts_(std::move(parts)), query_(dtAllocNavMeshQuery()) {
    static std::uint64_t serials = 0;
    // Counts from 1, so 0 is never the serial of a mesh.
    serial_ = ++serials;
    // Enough search nodes for a path across a large dungeon; a longer search ends in a partial path.
    query_->init(parts_->mesh, 8192);
    filter_.setIncludeFlags(NavPolygonFlags::kWalk);
}

NavMesh::~NavMesh() {
    // The query refers to the mesh in parts_, which is a member and so is destroyed only after
    // this body.
    dtFreeNavMeshQuery(query_);
}

dtNavMesh& NavMesh::Mesh() const {
    return *parts_->mesh;
}

NavPoint NavMesh::Nearest(const glm::vec3& point, const glm::vec3& halfExtents) const {
    NavPoint out;
    float nearest[3];
    // The search also succeeds when it finds nothing, leaving the reference 0; the position then
    // stays at zero and the point tests false.
    if (dtStatusSucceed(query_->findNearestPoly(&point.x, &halfExtents.x, &filter_, &out.ref, nearest)) && out.ref)
        out.position = {nearest[0], nearest[1], nearest[2]};
    return out;
}

void NavMesh::SetObstacle(std::uint64_t id, const NavCarveBox& box) {
    wanted_[id] = box;
}

void NavMesh::RemoveObstacle(std::uint64_t id) {
    wanted_.erase(id);
}

bool NavMesh::Settled() const {
    // With equal sizes and each wanted box found in placed_, the maps match, so placed_ needs no
    // loop of its own. The cache must be idle too, because a placed box may still be waiting for
    // its tiles.
    if (!cacheIdle_ || wanted_.size() != placed_.size()) return false;
    for (const auto& [id, box] : wanted_) {
        auto it = placed_.find(id);
        if (it == placed_.end() || !(it->second.box == box)) return false;
    }
    return true;
}

// Hands the library a few changes at a time: each obstacle touches up to eight tiles and the library keeps at most
// 64 tiles in hand, beyond which it would quietly drop some.
void NavMesh::Submit() {
    // 64 / 8 gives 8 changes a batch, removals and additions together: after 5 removals only 3
    // boxes are added.
    constexpr int kBatch = 64 / kMaxTilesPerObstacle;
    int sent = 0;
    // Removals go first. A box that moved is taken out here and added afresh below.
    for (auto it = placed_.begin(); it != placed_.end() && sent < kBatch;) {
        auto wanted = wanted_.find(it->first);
        if (wanted != wanted_.end() && wanted->second == it->second.box) {
            ++it;
            continue;
        }
        // An entry with reference 0 never reached the library, so it is only forgotten.
        if (it->second.ref != 0) {
            if (dtStatusFailed(parts_->cache->removeObstacle(it->second.ref))) break;  // full: next time
            ++sent;
        }
        it = placed_.erase(it);
    }
    for (const auto& [id, box] : wanted_) {
        if (sent >= kBatch) break;
        // Either it is in place already, or its old box still awaits removal; adding it now would
        // overwrite the reference needed for that.
        if (placed_.count(id)) continue;
        dtObstacleRef ref = 0;
        dtStatus status = parts_->cache->addBoxObstacle(&box.centre.x, &box.halfExtents.x, box.yaw, &ref);
        // The request queue is full, which passes; nothing is recorded, so the box is tried again
        // later. Other failures are recorded with reference 0, so that Settled can come true and
        // the box is not retried until it changes.
        if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) break;
        if (dtStatusFailed(status)) {
            if (!reportedFull_) Log::Error("navigation: no room for more obstacles; some do not carve");
            reportedFull_ = true;
            ref = 0;
        } else {
            ++sent;
        }
        placed_[id] = {box, ref};
    }
}

bool NavMesh::Step(int maxTiles) {
    bool changed = false;
    for (int i = 0; i < maxTiles; ++i) {
        // New changes go in only when the library has finished the last batch, which keeps its
        // tile list within bounds.
        if (cacheIdle_) {
            if (Settled()) break;
            Submit();
        }
        bool upToDate = false;
        // Rebuilds at most one tile. For a box over two tiles, Step(4) updates twice, finds all
        // settled on the third round and stops.
        parts_->cache->update(0.0f, parts_->mesh, &upToDate);
        cacheIdle_ = upToDate;
        changed = true;
    }
    if (changed) islandsValid_ = false;
    return changed;
}

int NavMesh::Island(dtPolyRef ref) {
    if (!islandsValid_) FindIslands();
    auto it = islands_.find(ref);
    return it == islands_.end() ? 0 : it->second;
}

// Joins every polygon with those it shares an edge with; the islands are numbered in the mesh's own order.
void NavMesh::FindIslands() {
    islands_.clear();
    const dtNavMesh& nav = *parts_->mesh;
    std::vector<dtPolyRef> refs;
    std::unordered_map<dtPolyRef, int> index;
    for (int i = 0; i < nav.getMaxTiles(); ++i) {
        const dtMeshTile* tile = nav.getTile(i);
        if (!tile || !tile->header) continue;
        const dtPolyRef base = nav.getPolyRefBase(tile);
        for (int j = 0; j < tile->header->polyCount; ++j) {
            // Gives each reference a dense number, in scan order, for use as an index into parent.
            index[base | static_cast<dtPolyRef>(j)] = static_cast<int>(refs.size());
            refs.push_back(base | static_cast<dtPolyRef>(j));
        }
    }
    std::vector<int> parent(refs.size());
    std::iota(parent.begin(), parent.end(), 0);
    // Follows parents to the island's root and shortens the chain on the way, so later lookups are
    // quick.
    auto root = [&](int a) {
        while (parent[a] != a) a = parent[a] = parent[parent[a]];
        return a;
    };
    for (int i = 0; i < nav.getMaxTiles(); ++i) {
        const dtMeshTile* tile = nav.getTile(i);
        if (!tile || !tile->header) continue;
        const dtPolyRef base = nav.getPolyRefBase(tile);
        for (int j = 0; j < tile->header->polyCount; ++j) {
            const int self = index[base | static_cast<dtPolyRef>(j)];
            for (unsigned k = tile->polys[j].firstLink; k != DT_NULL_LINK; k = tile->links[k].next) {
                auto other = index.find(tile->links[k].ref);
                if (other == index.end()) continue;
                int a = root(self), b = root(other->second);
                // The lower number becomes the root, so an island's root is its first polygon in
                // scan order, whatever order the links come in.
                if (a != b) parent[std::max(a, b)] = std::min(a, b);
            }
        }
    }
    std::unordered_map<int, int> numbers;
    for (std::size_t i = 0; i < refs.size(); ++i) {
        // The size is read before the insertion, so new roots get 1, 2, 3 and so on, and 0 stays
        // free for no polygon. Roots 0, 0, 2, 0 give islands 1, 1, 2, 1.
        auto [it, added] = numbers.try_emplace(root(static_cast<int>(i)), static_cast<int>(numbers.size()) + 1);
        islands_[refs[i]] = it->second;
    }
    islandsValid_ = true;
}

int NavMesh::PolygonCount() const {
    int count = 0;
    const dtNavMesh& nav = *parts_->mesh;
    // Counted afresh on each call, since carving changes the tiles; slots without a header are
    // empty.
    for (int i = 0; i < nav.getMaxTiles(); ++i)
        if (const dtMeshTile* tile = nav.getTile(i); tile && tile->header) count += tile->header->polyCount;
    return count;
}

}  // namespace Engine::Detail
