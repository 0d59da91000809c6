/*
 * Turns a mesh into triangles and a bounding-volume tree for collision, and shares that result
 * between colliders. Setting a mesh fetches its triangles from a cache or builds them; building a
 * shape then wraps the shared tree with one collider's scale. The cache holds weak references, so
 * the colliders and their shapes are what keep the triangles alive.
 */
#include "platform/physics/MeshCollider.h"

#include <map>

#include "platform/core/Log.h"
#include "platform/physics/CollisionScene.h"

namespace Engine {
namespace Detail {

// A mesh's triangles in the collision library's form with their tree, built once and shared by every collider of
// that mesh. The library keeps pointers into `positions_` and `indices_`, so they never change after building.
class TriangleMesh {
  public:
    explicit TriangleMesh(const MeshData& mesh) {
        positions_.reserve(mesh.vertices.size() * 3);
        for (const Vertex& v : mesh.vertices)
            positions_.insert(positions_.end(), {v.position.x, v.position.y, v.position.z});
        indices_.reserve(mesh.indices.size());
        std::size_t skipped = 0;
        const std::size_t count = mesh.vertices.size();
        // Indices left over after the last full triple are ignored: 7 indices give the triangles
        // starting at 0 and 3, and the seventh is dropped.
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
            // The library would read past the end of `positions_` through such an index. Only the
            // bad triangle is dropped; the rest of the mesh still collides.
            if (a >= count || b >= count || c >= count) {
                ++skipped;
                continue;
            }
            indices_.insert(indices_.end(), {static_cast<int>(a), static_cast<int>(b), static_cast<int>(c)});
        }
        if (skipped > 0)
            Log::Error("mesh collider: left out {} triangle(s) naming a vertex past the mesh's {}", skipped, count);
        // `tree_` stays null here, which BuildShape takes as having no shape.
        if (indices_.empty()) return;
        btIndexedMesh part;
        part.m_numTriangles = static_cast<int>(indices_.size() / 3);
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices_.data());
        part.m_triangleIndexStride = 3 * sizeof(int);
        part.m_numVertices = static_cast<int>(count);
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(positions_.data());
        part.m_vertexStride = 3 * sizeof(float);
        part.m_indexType = PHY_INTEGER;
        part.m_vertexType = PHY_FLOAT;
        array_.addIndexedMesh(part, PHY_INTEGER);
        tree_ = std::make_unique<btBvhTriangleMeshShape>(&array_, true);
    }

    btBvhTriangleMeshShape* Tree() const { return tree_.get(); }

  private:
    // Members are destroyed in reverse order, so the tree goes before the array it reads, and the
    // array before the two vectors it points into. Keep this order.
    std::vector<float> positions_;
    std::vector<int> indices_;
    btTriangleIndexVertexArray array_;
    std::unique_ptr<btBvhTriangleMeshShape> tree_;
};

namespace {

// Meshes by address; an entry is only trusted while the mesh it was built from is still the one at that address.
struct CachedMesh {
    std::weak_ptr<const MeshData> source;
    std::weak_ptr<const TriangleMesh> triangles;
};

std::shared_ptr<const TriangleMesh> TrianglesOf(const SharedMesh& mesh) {
    static std::map<const MeshData*, CachedMesh> cache;
    // Entries of freed meshes are swept on each lookup, so the map doesn't grow with meshes that
    // are gone.
    std::erase_if(cache, [](const auto& entry) { return entry.second.source.expired(); });
    CachedMesh& entry = cache[mesh.get()];
    // A fresh entry locks to null and can't equal the mesh, which SetMesh has checked is not null.
    // The triangles may have expired while the mesh lives on, once their last holder let go; they
    // are then built again.
    if (auto source = entry.source.lock(); source == mesh)
        if (auto triangles = entry.triangles.lock()) return triangles;
    auto triangles = std::make_shared<const TriangleMesh>(*mesh);
    entry = {mesh, triangles};
    return triangles;
}

}  // namespace
}  // namespace Detail

MeshCollider::MeshCollider(SharedMesh mesh) {
    SetMesh(std::move(mesh));
}

MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(SharedMesh mesh) {
    mesh_ = std::move(mesh);
    triangles_ = mesh_ ? Detail::TrianglesOf(mesh_) : nullptr;
    ShapeChanged();
}

Detail::ColliderShape MeshCollider::BuildShape(const glm::vec3& scale) const {
    if (!triangles_ || !triangles_->Tree()) return {};
    // The scale sits in a thin wrapper, so colliders of different sizes use one tree. Passing
    // `triangles_` along keeps that tree alive for a shape still in use after SetMesh has replaced
    // the member.
    return {std::make_unique<btScaledBvhTriangleMeshShape>(triangles_->Tree(), btVector3(scale.x, scale.y, scale.z)),
            triangles_};
}

}  // namespace Engine
