/*
 * Looks a mesh up by its address, and on a miss measures it, fills a vertex and an index buffer
 * and records their layout in a vertex array. Entries hold only a weak reference, so the cache
 * keeps no mesh alive. A miss makes GL calls and so needs a current context.
 */
#include "platform/render/MeshCache.h"

#include <cstddef>

namespace Engine {

GpuMesh* MeshCache::Get(const SharedMesh& mesh) {
    if (!mesh || mesh->indices.empty() || mesh->vertices.empty()) return nullptr;
    auto& slot = meshes_[mesh.get()];
    // A new mesh may get the address of a freed one; the expired source then forces a fresh
    // upload.
    if (slot && !slot->source.expired()) return slot.get();

    auto gpu = std::make_unique<GpuMesh>();
    gpu->source = mesh;
    gpu->indexCount = static_cast<GLsizei>(mesh->indices.size());
    gpu->boundsMin = gpu->boundsMax = mesh->vertices.front().position;
    for (const Vertex& v : mesh->vertices) {
        gpu->boundsMin = glm::min(gpu->boundsMin, v.position);
        gpu->boundsMax = glm::max(gpu->boundsMax, v.position);
    }
    gpu->center = (gpu->boundsMin + gpu->boundsMax) * 0.5f;
    // Half the diagonal of the box: from (0, 0, 0) to (2, 4, 4) the centre is (1, 2, 2) and the
    // radius 3.
    gpu->radius = glm::length(gpu->boundsMax - gpu->center);
    gpu->closed = IsClosedOutwards(*mesh);

    gpu->vao = Gl::MakeVertexArray();
    gpu->vertices = Gl::MakeBuffer();
    gpu->indices = Gl::MakeBuffer();
    glBindVertexArray(gpu->vao.Id());
    glBindBuffer(GL_ARRAY_BUFFER, gpu->vertices.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->vertices.size() * sizeof(Vertex)),
                 mesh->vertices.data(), GL_STATIC_DRAW);
    // The vertex array remembers this binding, so it must be bound here.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu->indices.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(std::uint32_t)),
                 mesh->indices.data(), GL_STATIC_DRAW);
    using namespace MeshAttribute;
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(kNormal);
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(kColor);
    glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(kUv);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    // These advance once per instance. Their pointers are not set here, so the drawing code must
    // supply them.
    for (GLuint i = 0; i < 6; ++i) {
        glEnableVertexAttribArray(kInstance + i);
        glVertexAttribDivisor(kInstance + i, 1);
    }
    glBindVertexArray(0);
    slot = std::move(gpu);
    return slot.get();
}

void MeshCache::Collect() {
    std::erase_if(meshes_, [](const auto& entry) { return entry.second->source.expired(); });
}

}  // namespace Engine
