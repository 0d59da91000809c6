/*
 * Answers queries on the mesh in use at the moment of the call. Each one asks NavWorld for it
 * afresh; without a mesh the result is empty, or for Raycast a hit at the start.
 */
#include "platform/navigation/Navigation.h"

#include <algorithm>
#include <cfloat>

#include "platform/navigation/NavRoute.h"

namespace Engine {

float NavPath::Length() const {
    float length = 0.0f;
    // Skips the stretch after each jump: corners at x = 0, 3, 10, 12 with a jump at index 1 give 3
    // + 2 = 5.
    for (std::size_t i = 1; i < corners.size(); ++i)
        if (std::find(jumps.begin(), jumps.end(), i - 1) == jumps.end())
            length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

bool Navigation::HasMesh() {
    return Detail::NavWorld::Get().Mesh() != nullptr;
}

std::optional<glm::vec3> Navigation::SamplePosition(const glm::vec3& point, float maxDistance) {
    Detail::NavMesh* mesh = Detail::NavWorld::Get().Mesh();
    // Written as a negation so that NaN is refused along with negative distances.
    if (!mesh || !(maxDistance >= 0.0f)) return std::nullopt;
    Detail::NavPoint nearest = mesh->Nearest(point, glm::vec3(maxDistance));
    // The search box reaches farther at its corners than `maxDistance`, so the true distance is
    // checked as well.
    if (!nearest || glm::distance(nearest.position, point) > maxDistance) return std::nullopt;
    return nearest.position;
}

NavPath Navigation::CalculatePath(const glm::vec3& from, const glm::vec3& to) {
    auto& world = Detail::NavWorld::Get();
    Detail::NavMesh* mesh = world.Mesh();
    if (!mesh) return {};
    Detail::NavRoute route = Detail::PlanRoute(*mesh, world.LinkWays(*mesh), mesh->Nearest(from), to);
    return Detail::ToPath(*mesh, route);
}

NavRaycastHit Navigation::Raycast(const glm::vec3& from, const glm::vec3& to) {
    NavRaycastHit out;
    // Until the cast succeeds the answer is blocked at the start, which the early returns rely on.
    out.hit = true;
    out.position = from;
    Detail::NavMesh* mesh = Detail::NavWorld::Get().Mesh();
    if (!mesh) return out;
    Detail::NavPoint start = mesh->Nearest(from);
    if (!start) return out;
    out.position = start.position;
    float t = 0.0f;
    glm::vec3 normal(0.0f);
    dtPolyRef polys[256];
    int count = 0;
    if (dtStatusFailed(mesh->Query().raycast(start.ref, &start.position.x, &to.x, &mesh->Filter(), &t, &normal.x, polys,
                                             &count, 256)))
        return out;
    // Detour leaves `t` at FLT_MAX when nothing stops the line; otherwise it is the fraction
    // covered: 0.25 on a line of 10 stops at 2.5.
    out.hit = t != FLT_MAX;
    const float along = out.hit ? t : 1.0f;
    glm::vec3 end = start.position + (to - start.position) * along;
    // The line runs over the polygons; its height is that of the last one it reached.
    float height = end.y;
    if (count > 0 && dtStatusSucceed(mesh->Query().getPolyHeight(polys[count - 1], &end.x, &height))) end.y = height;
    out.position = end;
    out.normal = normal;
    // Measured on the ground plane, without the climb.
    out.distance = glm::length(glm::vec2(end.x - start.position.x, end.z - start.position.z));
    return out;
}

}  // namespace Engine
