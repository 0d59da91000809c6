/*
 * Plans a route from a point on the mesh to a world position and turns it into corners. When start
 * and target lie on different islands, PlanRoute first picks a chain of links by straight-line
 * cost; FindWalk then searches the polygons of each walk and MakeLeg measures it. ToPath later
 * pulls the corners out of the legs again, so it must be given the mesh the route was planned on,
 * whose polygon refs the legs hold. Nothing is kept between calls.
 */
#include "platform/navigation/NavRoute.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::Detail {
namespace {

// A search that needs more polygons than this ends short of its target, which SearchPath reports
// as partial.
constexpr int kMaxPolys = 2048;
constexpr int kMaxCorners = 256;

// Polygons from one point to another, and where the walk ends: the target, or the point nearest to `aim` when
// the walk could not get there.
struct Walk {
    std::vector<dtPolyRef> polys;
    glm::vec3 end{0.0f};
    bool partial = false;
};

// The point of an island nearest to `aim`, looked for in boxes that grow until one holds it.
NavPoint NearestInIsland(NavMesh& mesh, int island, const glm::vec3& aim) {
    // Tests false until a polygon of the island is found, and is returned that way when even the
    // largest box holds none.
    NavPoint best;
    float bestDistance = std::numeric_limits<float>::infinity();
    std::vector<dtPolyRef> polys(512);
    // Half extents. A find in the box of 2 may be 3 away, towards a corner, while something 2.5
    // away lies outside it; so the search goes on to 8 before it trusts the find.
    for (float reach : {2.0f, 8.0f, 32.0f, 128.0f, 512.0f}) {
        const glm::vec3 extents(reach);
        int count = 0;
        mesh.Query().queryPolygons(&aim.x, &extents.x, &mesh.Filter(), polys.data(), &count,
                                   static_cast<int>(polys.size()));
        for (int i = 0; i < count; ++i) {
            if (mesh.Island(polys[i]) != island) continue;
            glm::vec3 closest;
            if (dtStatusFailed(mesh.Query().closestPointOnPoly(polys[i], &aim.x, &closest.x, nullptr))) continue;
            const float distance = glm::distance(closest, aim);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = {closest, polys[i]};
            }
        }
        // Anything nearer would lie inside this box.
        if (best && bestDistance <= reach) break;
    }
    return best;
}

std::vector<dtPolyRef> SearchPath(const NavMesh& mesh, const NavPoint& from, const NavPoint& to, bool& partial) {
    std::vector<dtPolyRef> polys(kMaxPolys);
    int count = 0;
    dtStatus status = mesh.Query().findPath(from.ref, to.ref, &from.position.x, &to.position.x, &mesh.Filter(),
                                            polys.data(), &count, kMaxPolys);
    // A failed search counts as an empty path, which the test below turns into partial.
    if (dtStatusFailed(status)) count = 0;
    polys.resize(count);
    // findPath also succeeds when it only got close, so the last polygon is compared with the
    // target's. The zero count is tested first because back() needs an element.
    partial = count == 0 || dtStatusDetail(status, DT_PARTIAL_RESULT) || polys.back() != to.ref;
    return polys;
}

// Polygons from one point to another, and where the walk ends: the target, or, when it cannot get there, the
// point of its own island nearest to `aim`.
Walk FindWalk(NavMesh& mesh, const NavPoint& from, const NavPoint& to, const glm::vec3& aim) {
    Walk walk;
    walk.polys = SearchPath(mesh, from, to, walk.partial);
    walk.end = to.position;
    if (!walk.partial) return walk;
    if (NavPoint nearest = NearestInIsland(mesh, mesh.Island(from.ref), aim)) {
        bool partial = false;
        std::vector<dtPolyRef> polys = SearchPath(mesh, from, nearest, partial);
        if (!partial) {
            walk.polys = std::move(polys);
            walk.end = nearest.position;
            return walk;
        }
    }
    // With no polygons at all the walker stays where it is: a walk of one polygon that ends at its
    // start.
    if (walk.polys.empty()) {
        walk.polys = {from.ref};
        walk.end = from.position;
        return walk;
    }
    // The first search's polygons are kept, and the walk ends at the point of the last one closest
    // to `aim`.
    float closest[3];
    if (dtStatusSucceed(mesh.Query().closestPointOnPoly(walk.polys.back(), &aim.x, closest, nullptr)))
        walk.end = {closest[0], closest[1], closest[2]};
    else
        walk.end = from.position;
    return walk;
}

// Takes the walk by value to move its polygons into the leg; the length is measured from the leg
// afterwards, as the walk's own list is given away by then.
NavLeg MakeLeg(const NavMesh& mesh, const NavPoint& from, Walk walk) {
    NavLeg leg;
    leg.start = from.position;
    leg.end = walk.end;
    leg.polys = std::move(walk.polys);
    leg.length = PolylineLength(StraightPath(mesh, leg.start, leg.end, leg.polys));
    return leg;
}

}  // namespace

// Fewer than two points give 0; (0,0,0), (3,0,0), (3,0,4) give 3 + 4 = 7.
float PolylineLength(const std::vector<glm::vec3>& points) {
    float length = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    return length;
}

// The result holds at least one corner, which ToPath relies on: without polygons it is `start`,
// followed by `end` if that lies elsewhere.
std::vector<glm::vec3> StraightPath(const NavMesh& mesh, const glm::vec3& start, const glm::vec3& end,
                                    const std::vector<dtPolyRef>& polys) {
    std::vector<float> verts(kMaxCorners * 3);
    int count = 0;
    if (!polys.empty())
        mesh.Query().findStraightPath(&start.x, &end.x, polys.data(), static_cast<int>(polys.size()), verts.data(),
                                      nullptr, nullptr, &count, kMaxCorners);
    std::vector<glm::vec3> corners;
    for (int i = 0; i < count; ++i) corners.emplace_back(verts[i * 3], verts[i * 3 + 1], verts[i * 3 + 2]);
    if (corners.empty()) corners.push_back(start);
    // The corners may stop short of `end`, as when the buffer is full; the last stretch is then a
    // straight line.
    if (glm::distance(corners.back(), end) > 1e-4f) corners.push_back(end);
    return corners;
}

NavRoute PlanRoute(NavMesh& mesh, const std::vector<NavLinkWay>& ways, const NavPoint& from, const glm::vec3& to) {
    NavRoute route;
    // An unset start, or a target with no polygon within kTargetExtents, leaves the route Invalid
    // and without legs.
    if (!from) return route;
    const NavPoint target = mesh.Nearest(to, kTargetExtents);
    if (!target) return route;
    const int startIsland = mesh.Island(from.ref);
    const int targetIsland = mesh.Island(target.ref);

    if (startIsland != targetIsland && !ways.empty()) {
        // Nodes: the start, then where each way comes out, then the target. Costs are straight lines between the
        // points of one island, so that planning takes no path searches; the walks are found once it is chosen.
        const int goal = static_cast<int>(ways.size()) + 1;
        const float none = std::numeric_limits<float>::infinity();
        // Way j is node j + 1. With two ways, 0 is the start, 1 and 2 are the ways and 3 is the
        // goal.
        std::vector<float> cost(goal + 1, none);
        std::vector<int> previous(goal + 1, -1);
        std::vector<bool> done(goal + 1, false);
        cost[0] = 0.0f;
        for (;;) {
            int u = -1;
            for (int k = 0; k <= goal; ++k)
                if (!done[k] && cost[k] < none && (u < 0 || cost[k] < cost[u])) u = k;
            // Either no open node can be reached any more, or the goal is the cheapest one left
            // and its cost is final.
            if (u < 0 || u == goal) break;
            done[u] = true;
            const glm::vec3 p = u == 0 ? from.position : ways[u - 1].exit.position;
            const int island = u == 0 ? startIsland : ways[u - 1].exitIsland;
            // Strictly less, so that of two equal routes the one found first stays.
            auto relax = [&](int k, float c) {
                if (c < cost[k]) {
                    cost[k] = c;
                    previous[k] = u;
                }
            };
            if (island == targetIsland) relax(goal, cost[u] + glm::distance(p, target.position));
            // The jump itself costs nothing. An entry 3 from the start gives its node cost 3; if
            // its exit is 4 from the target, the goal costs 7, however far apart the link's ends
            // are.
            for (int j = 0; j < static_cast<int>(ways.size()); ++j)
                if (ways[j].entryIsland == island) relax(j + 1, cost[u] + glm::distance(p, ways[j].entry.position));
        }
        // If no chain of links leads to the target's island, the plain walk at the end gives a
        // partial route.
        if (previous[goal] >= 0) {
            std::vector<int> chain;
            // Walks back from the goal and stops at node 0, the start. Nodes 0, 1, 2, goal are
            // collected as ways 1, 0 and then reversed to 0, 1.
            for (int k = previous[goal]; k > 0; k = previous[k]) chain.push_back(k - 1);
            std::reverse(chain.begin(), chain.end());
            NavPoint at = from;
            for (int j : chain) {
                Walk walk = FindWalk(mesh, at, ways[j].entry, ways[j].entry.position);
                const bool partial = walk.partial;
                NavLeg leg = MakeLeg(mesh, at, std::move(walk));
                // Later legs would set out from an entry that was not reached, so the route ends
                // here and this leg does not jump.
                if (partial) {
                    route.status = NavPathStatus::Partial;
                    route.legs.push_back(std::move(leg));
                    return route;
                }
                leg.jumps = true;
                leg.link = ways[j].link;
                leg.exit = ways[j].exit;
                route.legs.push_back(std::move(leg));
                at = ways[j].exit;
            }
            Walk walk = FindWalk(mesh, at, target, to);
            route.status = walk.partial ? NavPathStatus::Partial : NavPathStatus::Complete;
            route.legs.push_back(MakeLeg(mesh, at, std::move(walk)));
            return route;
        }
    }

    Walk walk = FindWalk(mesh, from, target, to);
    // A target on another island is partial whatever the search says.
    const bool partial = walk.partial || startIsland != targetIsland;
    route.legs.push_back(MakeLeg(mesh, from, std::move(walk)));
    route.status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
    return route;
}

// `jumps` holds the index of the corner a link leaves from; the next corner is where it comes out.
// A first leg of three corners that jumps records 2, and corner 3 is the exit. Corners that repeat
// the previous one are dropped, except right after a jump, where the exit needs its own corner
// even if it coincides with the entry.
NavPath ToPath(const NavMesh& mesh, const NavRoute& route) {
    NavPath path;
    path.status = route.status;
    for (const NavLeg& leg : route.legs) {
        for (const glm::vec3& corner : StraightPath(mesh, leg.start, leg.end, leg.polys))
            if (path.corners.empty() || glm::distance(path.corners.back(), corner) > 1e-4f ||
                (!path.jumps.empty() && path.jumps.back() == path.corners.size() - 1))
                path.corners.push_back(corner);
        if (leg.jumps) path.jumps.push_back(path.corners.size() - 1);
    }
    return path;
}

}  // namespace Engine::Detail
