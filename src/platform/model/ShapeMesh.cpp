/*
 * Builds the mesh of one ModelShape by handing its numbers to the Primitives functions, which add
 * to a shared MeshBuilder. Round shapes become a profile of (radius, y) points for Lathe, and a
 * wedge becomes a triangle for Extrude. The part's offset is applied once at the end, so each case
 * works around its own origin.
 */
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "platform/model/Primitives.h"

namespace Engine {
namespace {

// (radius, y) of a quarter circle from angle `from` to `to`, both in radians, centred at height `centreY`.
void AddArc(std::vector<glm::vec2>& profile, float radius, float centreY, float from, float to, int steps) {
    // Both ends are included, giving steps + 1 points: 2 steps from 0 to a right angle give 0, 45
    // and 90 degrees. Steps must be at least 1, which ReadShape ensures for rings.
    for (int k = 0; k <= steps; ++k) {
        float a = from + (to - from) * static_cast<float>(k) / static_cast<float>(steps);
        profile.push_back({radius * std::cos(a), centreY + radius * std::sin(a)});
    }
}

}  // namespace

MeshData BuildShapeMesh(const ModelShape& s, const glm::vec4& color) {
    MeshBuilder out(color);
    const float halfPi = glm::half_pi<float>();
    switch (s.kind) {
        case ModelShapeKind::None:
            break;
        case ModelShapeKind::Box:
            Primitives::Box(out, s.size, 0.0f);
            break;
        case ModelShapeKind::BevelBox:
            Primitives::Box(out, s.size, s.bevel);
            break;
        case ModelShapeKind::Cylinder:
            Primitives::Lathe(out, {{s.radius, -s.height / 2}, {s.radius, s.height / 2}}, s.segments);
            break;
        case ModelShapeKind::Cone:
            Primitives::Lathe(out, {{s.radius, -s.height / 2}, {s.radiusTop, s.height / 2}}, s.segments);
            break;
        case ModelShapeKind::Sphere:
            Primitives::Sphere(out, s.radius, s.detail);
            break;
        case ModelShapeKind::Hemisphere: {
            std::vector<glm::vec2> profile;
            AddArc(profile, s.radius, 0.0f, 0.0f, halfPi, s.rings);
            // The cosine of a rounded right angle is not exactly 0, so the pole is set onto the
            // axis by hand.
            profile.back().x = 0.0f;
            Primitives::Lathe(out, profile, s.segments);
            break;
        }
        case ModelShapeKind::Capsule: {
            // The height includes both caps: radius 0.5 and height 2 put the arc centres at -0.5
            // and 0.5 and the poles at -1 and 1. A height below twice the radius gives a plain
            // sphere.
            const float reach = std::max(s.height / 2 - s.radius, 0.0f);
            std::vector<glm::vec2> profile;
            AddArc(profile, s.radius, -reach, -halfPi, 0.0f, s.rings);
            AddArc(profile, s.radius, reach, 0.0f, halfPi, s.rings);
            profile.front().x = profile.back().x = 0.0f;
            Primitives::Lathe(out, profile, s.segments);
            break;
        }
        case ModelShapeKind::Wedge: {
            const glm::vec3 h = s.size * 0.5f;
            // Peak slides the top corner from the left edge (0) to the right (1): with a width of
            // 2, a peak of 0.25 puts it at x = -0.5.
            Primitives::Extrude(out, {{-h.x, -h.y}, {h.x, -h.y}, {-h.x + s.peak * s.size.x, h.y}}, s.size.z);
            break;
        }
        case ModelShapeKind::Torus:
            Primitives::Torus(out, s.radius, s.thickness, s.segments, s.rings, s.arc);
            break;
        case ModelShapeKind::Lathe:
            Primitives::Lathe(out, s.points, s.segments);
            break;
        case ModelShapeKind::Extrude:
            Primitives::Extrude(out, s.points, s.depth);
            break;
    }
    out.Translate(s.offset);
    return out.Take();
}

}  // namespace Engine
