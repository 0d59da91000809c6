/*
 * Tests points against building plans and finds the way out through the nearest edge. Both walk
 * the rings edge by edge, with j trailing i so that the last corner joins the first.
 */
#include "platform/map/BuildingFootprints.h"

#include <limits>

namespace Engine::Map {

BuildingPlan BuildingPlan::Of(std::vector<std::vector<glm::vec2>> rings) {
    BuildingPlan plan;
    // Starts inside out, so that the first point sets both corners. A plan without points keeps
    // this box and Under skips it.
    plan.lo = glm::vec2(std::numeric_limits<float>::max());
    plan.hi = glm::vec2(std::numeric_limits<float>::lowest());
    for (const auto& ring : rings)
        for (glm::vec2 p : ring) {
            plan.lo = glm::min(plan.lo, p);
            plan.hi = glm::max(plan.hi, p);
        }
    plan.rings = std::move(rings);
    return plan;
}

const BuildingPlan* BuildingFootprints::Under(glm::vec2 point) const {
    for (const BuildingPlan& plan : plans_) {
        if (point.x < plan.lo.x || point.y < plan.lo.y || point.x > plan.hi.x || point.y > plan.hi.y) continue;
        // Even-odd over every ring: a hole's edges are crossed once more than the outline's.
        bool inside = false;
        for (const auto& ring : plan.rings)
            for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
                glm::vec2 a = ring[i], b = ring[j];
                // Counts edges to the right of the point. The y test also skips level edges, which
                // would divide by zero. In a square from 0 to 10, (5, 5) crosses one edge and is
                // inside; a hole from 4 to 6 adds a second and puts it outside.
                if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
                    inside = !inside;
            }
        if (inside) return &plan;
    }
    return nullptr;
}

glm::vec2 WayOut(const BuildingPlan& plan, glm::vec2 point, float margin) {
    glm::vec2 nearest = point;
    float best = std::numeric_limits<float>::max();
    for (const auto& ring : plan.rings)
        for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
            glm::vec2 a = ring[j], d = ring[i] - a;
            float length2 = glm::dot(d, d);
            // The clamp stays on the edge between its corners; a repeated corner has no length and
            // counts as a point.
            float t = length2 > 0 ? glm::clamp(glm::dot(point - a, d) / length2, 0.0f, 1.0f) : 0.0f;
            glm::vec2 on = a + d * t;
            float distance2 = glm::dot(on - point, on - point);
            if (distance2 < best) best = distance2, nearest = on;
        }
    glm::vec2 out = nearest - point;
    float length = glm::length(out);
    // From (1, 5) in that square with a margin of 0.5 the result is (-0.5, 5). A point on the edge
    // gives no direction, so the margin is left out.
    return length > 1e-4f ? nearest + out / length * margin : nearest;
}

}  // namespace Engine::Map
