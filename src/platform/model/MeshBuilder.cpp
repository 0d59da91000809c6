#include "platform/model/MeshBuilder.h"

#include <algorithm>

namespace Engine {
namespace {

// Twice the area below which a triangle counts as degenerate, in square metres: far below any visible face.
constexpr float kMinDoubleArea = 1e-9f;

}  // namespace

void MeshBuilder::Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    glm::vec3 n = glm::cross(b - a, c - a);
    float len = glm::length(n);
    if (len < kMinDoubleArea) return;
    n /= len;
    for (const glm::vec3* p : {&a, &b, &c}) {
        Vertex v;
        v.position = *p;
        v.normal = n;
        v.color = color_;
        mesh_.vertices.push_back(v);
        mesh_.indices.push_back(static_cast<std::uint32_t>(mesh_.vertices.size() - 1));
    }
}

void MeshBuilder::Quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
}

void MeshBuilder::Polygon(std::vector<glm::vec3> ring, const glm::vec3& outward) {
    if (ring.size() < 3) return;
    // Newell's normal tells the winding even when the first corners are in a line.
    glm::vec3 n{0.0f};
    for (std::size_t i = 0; i < ring.size(); ++i) n += glm::cross(ring[i], ring[(i + 1) % ring.size()]);
    if (glm::dot(n, outward) < 0.0f) std::reverse(ring.begin(), ring.end());
    for (std::size_t i = 1; i + 1 < ring.size(); ++i) Triangle(ring[0], ring[i], ring[i + 1]);
}

void MeshBuilder::TriangleFacing(glm::vec3 a, glm::vec3 b, glm::vec3 c, const glm::vec3& outward) {
    if (glm::dot(glm::cross(b - a, c - a), outward) < 0.0f) std::swap(b, c);
    Triangle(a, b, c);
}

void MeshBuilder::QuadFacing(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, const glm::vec3& outward) {
    Polygon({a, b, c, d}, outward);
}

void MeshBuilder::Translate(const glm::vec3& offset) {
    for (auto& v : mesh_.vertices) v.position += offset;
}

}  // namespace Engine
