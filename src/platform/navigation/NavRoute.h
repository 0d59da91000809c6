#pragma once

// Inside the navigation folder only: paths over the mesh and through teleport links.

#include <vector>

#include "platform/navigation/NavWorld.h"
#include "platform/navigation/Navigation.h"

namespace Engine::Detail {

// A walk over connected polygons, and the link that follows it, if any.
struct NavLeg {
    std::vector<dtPolyRef> polys;
    glm::vec3 start{0.0f}, end{0.0f};
    float length = 0.0f;  // along its corners
    bool jumps = false;   // a link moves the walker from `end` to `exit`
    Handle<NavLink> link;
    NavPoint exit;
};

struct NavRoute {
    NavPathStatus status = NavPathStatus::Invalid;
    std::vector<NavLeg> legs;
};

// How far from a target its polygon is looked for.
inline constexpr glm::vec3 kTargetExtents{2.0f, 4.0f, 2.0f};

// Within one island a plain path; to another island through the links, the route that is shortest as the crow
// flies between their ends; to a place that nothing reaches a partial path to the nearest point of the start's
// island.
NavRoute PlanRoute(NavMesh& mesh, const std::vector<NavLinkWay>& ways, const NavPoint& from, const glm::vec3& to);

// The corners of a walk over `polys` from `start` to `end`.
std::vector<glm::vec3> StraightPath(const NavMesh& mesh, const glm::vec3& start, const glm::vec3& end,
                                    const std::vector<dtPolyRef>& polys);
float PolylineLength(const std::vector<glm::vec3>& points);

NavPath ToPath(const NavMesh& mesh, const NavRoute& route);

}  // namespace Engine::Detail
