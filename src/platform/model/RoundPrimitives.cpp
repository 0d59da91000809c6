/*
 * Builds the round shapes as flat facets and hands them to a MeshBuilder: profiles revolved about
 * the y axis, spheres and whole or partial rings. Lathe and Torus place their points through
 * AroundY, so both turn the same way, while Sphere splits an icosahedron again and again. Lathe
 * depends on the order of its corners to face outwards; the other two pass an outward direction
 * with each facet.
 */
#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "platform/model/Primitives.h"

namespace Engine::Primitives {
namespace {

// Counter-clockwise seen from above: from +x towards -z.
glm::vec3 AroundY(float radius, float y, float angle) {
    // The minus sign sets the turning direction: a quarter turn gives (0, y, -radius).
    return {radius * std::cos(angle), y, -radius * std::sin(angle)};
}

// Splits a triangle into four at its edge midpoints, pushed out to the unit sphere, so a face
// yields 4^depth triangles. The corners must be unit vectors, as the radius is applied only at the
// last level, and depth must be 0 or more, since it counts down to exactly 0.
void Subdivide(MeshBuilder& out, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, int depth, float radius) {
    if (depth == 0) {
        out.TriangleFacing(a * radius, b * radius, c * radius, a + b + c);
        return;
    }
    glm::vec3 ab = glm::normalize(a + b), bc = glm::normalize(b + c), ca = glm::normalize(c + a);
    Subdivide(out, a, ab, ca, depth - 1, radius);
    Subdivide(out, ab, b, bc, depth - 1, radius);
    Subdivide(out, ca, bc, c, depth - 1, radius);
    Subdivide(out, ab, bc, ca, depth - 1, radius);
}

}  // namespace

// The profile should run from bottom to top: Quad gets no outward direction, so a reversed profile
// would turn the sides inwards, and the caps assume the first point is the lower end. A point with
// radius 0 narrows its quads to triangles.
void Lathe(MeshBuilder& out, const std::vector<glm::vec2>& profile, int segments) {
    if (profile.size() < 2 || segments < 3) return;
    const float step = glm::two_pi<float>() / static_cast<float>(segments);
    for (std::size_t k = 0; k + 1 < profile.size(); ++k) {
        const glm::vec2 &lo = profile[k], &hi = profile[k + 1];
        for (int i = 0; i < segments; ++i) {
            float a0 = step * static_cast<float>(i), a1 = step * static_cast<float>(i + 1);
            out.Quad(AroundY(lo.x, lo.y, a0), AroundY(lo.x, lo.y, a1), AroundY(hi.x, hi.y, a1),
                     AroundY(hi.x, hi.y, a0));
        }
    }
    // An open end gets a flat cap.
    auto cap = [&](const glm::vec2& end, float facing) {
        // An end on the axis is already closed, and a cap there would have no area.
        if (end.x <= 0.0f) return;
        std::vector<glm::vec3> ring;
        ring.reserve(static_cast<std::size_t>(segments));
        for (int i = 0; i < segments; ++i) ring.push_back(AroundY(end.x, end.y, step * static_cast<float>(i)));
        out.Polygon(std::move(ring), {0.0f, facing, 0.0f});
    };
    cap(profile.front(), -1.0f);
    cap(profile.back(), 1.0f);
}

void Sphere(MeshBuilder& out, float radius, int detail) {
    // The icosahedron: three golden rectangles.
    const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
    // The order matters, because kFaces refers to these corners by index.
    std::array<glm::vec3, 12> v = {{{-1, t, 0},
                                    {1, t, 0},
                                    {-1, -t, 0},
                                    {1, -t, 0},
                                    {0, -1, t},
                                    {0, 1, t},
                                    {0, -1, -t},
                                    {0, 1, -t},
                                    {t, 0, -1},
                                    {t, 0, 1},
                                    {-t, 0, -1},
                                    {-t, 0, 1}}};
    // The corners start about 1.9 from the centre, and Subdivide needs them at length 1.
    for (auto& p : v) p = glm::normalize(p);
    static constexpr int kFaces[20][3] = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                          {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                          {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                          {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    // A detail of 2 gives 20 * 16 = 320 triangles.
    for (const auto& f : kFaces) Subdivide(out, v[f[0]], v[f[1]], v[f[2]], detail, radius);
}

void Torus(MeshBuilder& out, float radius, float thickness, int segments, int sides, float arcDegrees) {
    const float arc = glm::radians(arcDegrees);
    const bool closed = arcDegrees >= 360.0f;
    const float step = arc / static_cast<float>(segments);
    auto at = [&](int i, int j) {
        float around = step * static_cast<float>(i);
        float tube = glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(sides);
        return AroundY(radius + thickness * std::cos(tube), thickness * std::sin(tube), around);
    };
    for (int i = 0; i < segments; ++i)
        for (int j = 0; j < sides; ++j) {
            // Outward is measured from the middle of the tube, not from the origin, because the
            // inner half of the ring faces the axis.
            glm::vec3 centre = AroundY(radius, 0.0f, step * (static_cast<float>(i) + 0.5f));
            glm::vec3 a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
            out.QuadFacing(a, b, c, d, (a + b + c + d) * 0.25f - centre);
        }
    // A partial ring leaves the tube open at both ends, so each gets a flat cap.
    if (closed) return;
    for (int end : {0, segments}) {
        std::vector<glm::vec3> ring;
        ring.reserve(static_cast<std::size_t>(sides));
        for (int j = 0; j < sides; ++j) ring.push_back(at(end, j));
        float angle = step * static_cast<float>(end);
        // The direction of travel along the ring at this angle; the starting cap faces against it,
        // the final one along it.
        glm::vec3 ahead{-std::sin(angle), 0.0f, -std::cos(angle)};
        out.Polygon(std::move(ring), end == 0 ? -ahead : ahead);
    }
}

}  // namespace Engine::Primitives
