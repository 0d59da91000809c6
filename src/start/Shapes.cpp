/*
 * Builds flat-shaded meshes face by face: Ground lays out the corners of each tile, and Face adds
 * their vertices, normal and triangles to the mesh.
 */
#include "start/Shapes.h"

#include <algorithm>

namespace Hollowmere::Shapes {
namespace {

// One face, its own vertices and its normal: flat shading shares nothing.
void Face(Engine::MeshData& m, std::initializer_list<glm::vec3> corners, glm::vec4 color) {
    std::vector<glm::vec3> c(corners);
    // The order of the first three corners decides which way the normal points; Ground's order
    // gives +y.
    glm::vec3 n = glm::normalize(glm::cross(c[1] - c[0], c[2] - c[0]));
    auto first = static_cast<std::uint32_t>(m.vertices.size());
    for (const glm::vec3& p : c) m.vertices.push_back({p, n, color, {0, 0}});
    // A fan from the first corner, which suits convex faces: four corners give triangles 0-1-2 and
    // 0-2-3, each offset by `first`.
    for (std::uint32_t i = 1; i + 1 < c.size(); ++i)
        m.indices.insert(m.indices.end(), {first, first + i, first + i + 1});
}

}  // namespace

Engine::SharedMesh Ground(float size, float tile, glm::vec4 color) {
    auto m = std::make_shared<Engine::MeshData>();
    // Ground(600, 60) gives 10 by 10 tiles from -300 to 300, with 400 vertices.
    const int n = std::max(1, static_cast<int>(size / tile));
    const float start = -size / 2;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            float x0 = start + tile * static_cast<float>(i), z0 = start + tile * static_cast<float>(j);
            float x1 = x0 + tile, z1 = z0 + tile;
            Face(*m, {{x0, 0, z0}, {x0, 0, z1}, {x1, 0, z1}, {x1, 0, z0}}, color);
        }
    }
    return m;
}

}  // namespace Hollowmere::Shapes
