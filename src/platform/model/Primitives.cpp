#include "platform/model/Primitives.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine::Primitives {
namespace {

float Cross2(const glm::vec2& a, const glm::vec2& b) {
    return a.x * b.y - a.y * b.x;
}

float SignedArea(const std::vector<glm::vec2>& ring) {
    float area = 0.0f;
    for (std::size_t i = 0; i < ring.size(); ++i) area += Cross2(ring[i], ring[(i + 1) % ring.size()]);
    return area * 0.5f;
}

bool Inside(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
    return Cross2(b - a, p - a) > 0.0f && Cross2(c - b, p - b) > 0.0f && Cross2(a - c, p - c) > 0.0f;
}

// Ear clipping of a counter-clockwise outline: small outlines only, which is all a model has.
std::vector<std::array<std::size_t, 3>> Triangulate(const std::vector<glm::vec2>& ring) {
    std::vector<std::size_t> left(ring.size());
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = i;
    std::vector<std::array<std::size_t, 3>> out;
    while (left.size() > 3) {
        bool clipped = false;
        for (std::size_t i = 0; i < left.size() && !clipped; ++i) {
            std::size_t ia = left[(i + left.size() - 1) % left.size()], ib = left[i], ic = left[(i + 1) % left.size()];
            const glm::vec2 &a = ring[ia], &b = ring[ib], &c = ring[ic];
            if (Cross2(b - a, c - b) <= 0.0f) continue;  // reflex or straight: not an ear
            bool empty = true;
            for (std::size_t j : left)
                if (j != ia && j != ib && j != ic && Inside(ring[j], a, b, c)) empty = false;
            if (!empty) continue;
            out.push_back({ia, ib, ic});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) break;  // only a self-crossing outline gets here; the loader rejects those it can see
    }
    if (left.size() == 3) out.push_back({left[0], left[1], left[2]});
    return out;
}

}  // namespace

void Box(MeshBuilder& out, const glm::vec3& size, float bevel) {
    const glm::vec3 half = size * 0.5f;
    bevel = std::clamp(bevel, 0.0f, std::min({half.x, half.y, half.z}) * 0.9f);
    // The corner of the face across axis `axis` nearest the box corner with signs `s`.
    auto corner = [&](int axis, const glm::vec3& s) {
        glm::vec3 p = s * (half - glm::vec3(bevel));
        p[axis] = s[axis] * half[axis];
        return p;
    };
    for (int axis = 0; axis < 3; ++axis) {
        int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (float side : {-1.0f, 1.0f}) {
            std::vector<glm::vec3> ring;
            for (auto [su, sv] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}) {
                glm::vec3 s;
                s[axis] = side;
                s[u] = su;
                s[v] = sv;
                ring.push_back(corner(axis, s));
            }
            glm::vec3 outward{0.0f};
            outward[axis] = side;
            out.Polygon(ring, outward);
        }
    }
    if (bevel <= 0.0f) return;
    // A strip along each of the twelve edges, between the two faces that meet there.
    for (int a = 0; a < 3; ++a) {
        int b = (a + 1) % 3, along = (a + 2) % 3;
        for (float sa : {-1.0f, 1.0f})
            for (float sb : {-1.0f, 1.0f}) {
                glm::vec3 lo, hi;
                lo[a] = hi[a] = sa;
                lo[b] = hi[b] = sb;
                lo[along] = -1.0f;
                hi[along] = 1.0f;
                glm::vec3 outward{0.0f};
                outward[a] = sa;
                outward[b] = sb;
                out.QuadFacing(corner(a, lo), corner(a, hi), corner(b, hi), corner(b, lo), outward);
            }
    }
    // And a small triangle at each of the eight corners.
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f}) {
                glm::vec3 s{sx, sy, sz};
                out.TriangleFacing(corner(0, s), corner(1, s), corner(2, s), s);
            }
}

void Extrude(MeshBuilder& out, std::vector<glm::vec2> outline, float depth) {
    if (outline.size() < 3) return;
    if (SignedArea(outline) < 0.0f) std::reverse(outline.begin(), outline.end());
    const float front = depth * 0.5f, back = -depth * 0.5f;
    auto at = [](const glm::vec2& p, float z) { return glm::vec3(p, z); };
    for (auto [a, b, c] : Triangulate(outline)) {
        out.Triangle(at(outline[a], front), at(outline[b], front), at(outline[c], front));
        out.Triangle(at(outline[a], back), at(outline[c], back), at(outline[b], back));
    }
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2& p = outline[i];
        const glm::vec2& q = outline[(i + 1) % outline.size()];
        // Counter-clockwise, so the outside of each edge lies to its right.
        glm::vec3 outward{q.y - p.y, p.x - q.x, 0.0f};
        out.QuadFacing(at(p, front), at(p, back), at(q, back), at(q, front), outward);
    }
}

}  // namespace Engine::Primitives
