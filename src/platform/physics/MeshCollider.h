#pragma once

#include "platform/physics/Collider.h"
#include "platform/render/MeshData.h"

namespace Engine {

namespace Detail {
class TriangleMesh;
}

// A fixed triangle mesh in the object's space, hit from either side. Colliders of the same mesh share one
// bounding-volume tree. Two meshes never overlap each other; a mesh without triangles takes no part.
class MeshCollider final : public Collider {
  public:
    explicit MeshCollider(SharedMesh mesh = nullptr);
    ~MeshCollider() override;

    const SharedMesh& Mesh() const { return mesh_; }
    void SetMesh(SharedMesh mesh);

  private:
    Detail::ColliderShape BuildShape(const glm::vec3& scale) const override;

    SharedMesh mesh_;
    std::shared_ptr<const Detail::TriangleMesh> triangles_;
};

}  // namespace Engine
