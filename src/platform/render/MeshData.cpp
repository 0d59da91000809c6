#include "platform/render/MeshData.h"

#include <cmath>
#include <cstring>
#include <numeric>
#include <unordered_map>

namespace Engine {
namespace {

struct PositionHash {
    std::size_t operator()(const glm::vec3& p) const {
        std::uint32_t bits[3];
        std::memcpy(bits, &p, sizeof bits);
        return (static_cast<std::size_t>(bits[0]) * 73856093u) ^ (static_cast<std::size_t>(bits[1]) * 19349663u) ^
               (static_cast<std::size_t>(bits[2]) * 83492791u);
    }
};

std::uint32_t Root(std::vector<std::uint32_t>& parent, std::uint32_t i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
}

}  // namespace

bool IsClosedOutwards(const MeshData& mesh) {
    if (mesh.indices.empty() || mesh.indices.size() % 3 != 0) return false;
    // Each vertex's position, as one number for all vertices at the same place (0 and -0 alike).
    std::unordered_map<glm::vec3, std::uint32_t, PositionHash> places;
    std::vector<std::uint32_t> place(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const glm::vec3 p = mesh.vertices[i].position + glm::vec3(0.0f);
        place[i] = places.try_emplace(p, static_cast<std::uint32_t>(places.size())).first->second;
    }
    // Each edge as run along by a face, from one place to the next: closed when each is run once each way.
    std::unordered_map<std::uint64_t, int> edges;
    auto edge = [](std::uint32_t from, std::uint32_t to) { return (static_cast<std::uint64_t>(from) << 32) | to; };
    std::vector<std::uint32_t> parent(places.size());
    std::iota(parent.begin(), parent.end(), 0u);
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        std::uint32_t corner[3];
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t index = mesh.indices[t + static_cast<std::size_t>(k)];
            if (index >= place.size()) return false;
            corner[k] = place[index];
        }
        if (corner[0] == corner[1] || corner[1] == corner[2] || corner[2] == corner[0]) return false;
        for (int k = 0; k < 3; ++k) {
            if (++edges[edge(corner[k], corner[(k + 1) % 3])] > 1) return false;
            parent[Root(parent, corner[k])] = Root(parent, corner[(k + 1) % 3]);
        }
    }
    for (const auto& [key, count] : edges)
        if (!edges.contains((key << 32) | (key >> 32))) return false;
    // Each piece's volume (the sum of its faces' signed tetrahedra from the origin) and area: a piece wound inwards
    // has a negative volume, and two faces back to back (a sheet seen from both sides) none.
    std::vector<double> volume(places.size(), 0.0), area(places.size(), 0.0);
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const glm::dvec3 a(mesh.vertices[mesh.indices[t]].position), b(mesh.vertices[mesh.indices[t + 1]].position),
            c(mesh.vertices[mesh.indices[t + 2]].position);
        const std::uint32_t root = Root(parent, place[mesh.indices[t]]);
        volume[root] += glm::dot(a, glm::cross(b, c)) / 6.0;
        area[root] += glm::length(glm::cross(b - a, c - a)) * 0.5;
    }
    for (std::size_t i = 0; i < places.size(); ++i)
        if (area[i] > 0.0 && volume[i] <= 1e-6 * std::pow(area[i], 1.5)) return false;
    return true;
}

}  // namespace Engine
