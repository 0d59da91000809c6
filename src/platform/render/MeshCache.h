#pragma once

#include <memory>
#include <unordered_map>

#include "platform/render/Gl.h"
#include "platform/render/MeshData.h"

namespace Engine {

// A mesh uploaded to the GPU, with the bounds that culling and shadows use (in the mesh's own space).
struct GpuMesh {
    Gl::VertexArray vao;
    Gl::Buffer vertices;
    Gl::Buffer indices;
    GLsizei indexCount = 0;
    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsMax{0.0f};
    glm::vec3 center{0.0f};
    float radius = 0.0f;
    bool closed = false;  // closed and wound outwards (IsClosedOutwards): seen from outside, its back faces are hidden
    std::weak_ptr<const MeshData> source;  // tells a live entry from a reused address
};

// Uploads each shared mesh once: objects that share a MeshData share its GPU copy, which is what lets the renderer
// draw them together. Entries go when their mesh is gone.
class MeshCache {
  public:
    // Nothing for an empty mesh.
    GpuMesh* Get(const SharedMesh& mesh);
    // Frees the copies of meshes that nobody holds any more.
    void Collect();
    std::size_t Size() const { return meshes_.size(); }

  private:
    std::unordered_map<const MeshData*, std::unique_ptr<GpuMesh>> meshes_;
};

// Vertex attribute locations shared by the scene shaders.
namespace MeshAttribute {
constexpr GLuint kPosition = 0, kNormal = 1, kColor = 2, kUv = 3, kInstance = 4;  // instances use 4 to 9
}

}  // namespace Engine
