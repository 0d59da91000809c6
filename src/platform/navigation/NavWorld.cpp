/*
 * Ties the enabled surfaces, obstacles and links to the mesh in use, through two hooks in the
 * frame. BeginFrame takes in finished builds, compares the links' ends, hands obstacles to the
 * mesh and carves a limited number of tiles; EndFrame starts the builds asked for. What was last
 * synced is remembered as a mesh serial, a transform count and the link ends, so quiet frames do
 * little. The lists hold plain pointers: a component must be removed before it is freed.
 */
#include "platform/navigation/NavWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/navigation/NavLink.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/navigation/NavSurface.h"

namespace Engine::Detail {

NavWorld& NavWorld::Get() {
    static NavWorld* world = new NavWorld();  // never destroyed: components freed at exit still find it
    return *world;
}

NavWorld::NavWorld() {
    World::Get().AddSystem(FramePhase::BeforeUpdate, [this] { BeginFrame(); });
    World::Get().AddSystem(FramePhase::AfterLateUpdate, [this] { EndFrame(); });
}

void NavWorld::AddSurface(NavSurface& surface) {
    // Erased first, so a surface added again moves to the back, where Current looks first, and is
    // not listed twice.
    std::erase(surfaces_, &surface);
    surfaces_.push_back(&surface);
    SurfaceChanged();
}

void NavWorld::RemoveSurface(NavSurface& surface) {
    std::erase(surfaces_, &surface);
    SurfaceChanged();
}

// A newer surface still without a mesh is passed over, so the older one serves until the new build
// is in.
NavSurface* NavWorld::Current() const {
    for (auto it = surfaces_.rbegin(); it != surfaces_.rend(); ++it)
        if ((*it)->HasMesh()) return *it;
    return nullptr;
}

NavMesh* NavWorld::Mesh() const {
    NavSurface* surface = Current();
    return surface ? surface->mesh_.get() : nullptr;
}

void NavWorld::SurfaceChanged() {
    Changed();
    // A new mesh gets every obstacle at once and is carved before anything plans on it.
    NavMesh* mesh = Mesh();
    if (mesh && mesh->Serial() != syncedMesh_) {
        syncedMesh_ = mesh->Serial();
        // A mesh that was in use before may still hold obstacles removed since, because
        // RemoveObstacle reaches only the current one. The dirty flag then forces the sync, which
        // would otherwise return early if nothing had moved.
        mesh->ForgetObstacles();
        obstaclesDirty_ = true;
        SyncObstacles(*mesh);
        Finish(*mesh);
    } else if (!mesh) {
        syncedMesh_ = 0;
    }
}

void NavWorld::AddObstacle(NavObstacle& obstacle) {
    obstacles_.push_back(&obstacle);
    obstaclesDirty_ = true;
}

void NavWorld::RemoveObstacle(NavObstacle& obstacle) {
    std::erase(obstacles_, &obstacle);
    // SyncObstacles only sets boxes for listed obstacles, so the hole has to be withdrawn here.
    if (NavMesh* mesh = Mesh()) mesh->RemoveObstacle(obstacle.Id());
}

void NavWorld::AddLink(NavLink& link) {
    links_.push_back(&link);
    linkEnds_[&link] = {link.WorldStart(), link.WorldEnd()};
    Changed();
}

void NavWorld::RemoveLink(NavLink& link) {
    std::erase(links_, &link);
    linkEnds_.erase(&link);
    Changed();
}

std::vector<NavLinkWay> NavWorld::LinkWays(NavMesh& mesh) const {
    std::vector<NavLinkWay> ways;
    for (NavLink* link : links_) {
        NavPoint start = mesh.Nearest(link->WorldStart());
        NavPoint end = mesh.Nearest(link->WorldEnd());
        // A link with an end off the mesh offers no way; a bidirectional one offers two, with the
        // ends swapped.
        if (!start || !end) continue;
        int startIsland = mesh.Island(start.ref), endIsland = mesh.Island(end.ref);
        ways.push_back({link, start, end, startIsland, endIsland});
        if (link->Bidirectional()) ways.push_back({link, end, start, endIsland, startIsland});
    }
    return ways;
}

// A 2 x 2 x 1 box centred at height 1, unscaled, for a walker of radius 0.4 and height 1.8 reaches
// from 1 - 1 - 1.8 = -1.8 up to 2: centre height 0.1, half extents 1.4, 1.9 and 0.9.
NavCarveBox NavWorld::CarveBoxOf(const NavObstacle& obstacle, const NavSettings& settings) {
    const Object& o = obstacle.Owner();
    const glm::vec3 scale = glm::abs(o.LossyScale());
    // Absolute values keep the extents positive under a mirrored scale or a negative size.
    const glm::vec3 half = glm::abs(obstacle.Size()) * scale * 0.5f;
    const glm::vec3 centre = o.TransformPoint(obstacle.Centre());
    // The turn about the vertical: where the object's forward points, seen from above.
    const glm::vec3 forward = o.Rotation() * glm::vec3(0, 0, 1);
    // A forward that points straight up or down has no heading, so the turn is 0; one along +x
    // gives a quarter turn.
    const float yaw = std::abs(forward.x) + std::abs(forward.z) > 1e-6f ? std::atan2(forward.x, forward.z) : 0.0f;
    NavCarveBox box;
    const float bottom = centre.y - half.y - settings.agentHeight;
    const float top = centre.y + half.y;
    box.centre = {centre.x, (bottom + top) * 0.5f, centre.z};
    box.halfExtents = {half.x + settings.agentRadius, (top - bottom) * 0.5f, half.z + settings.agentRadius};
    box.yaw = yaw;
    return box;
}

void NavWorld::SyncObstacles(NavMesh& mesh) {
    // Once the flag or the transform count differs, every obstacle's box is worked out and set
    // again, not just the one that moved.
    if (!obstaclesDirty_ && syncedTransforms_ == Object::TransformChanges()) return;
    for (NavObstacle* obstacle : obstacles_) mesh.SetObstacle(obstacle->Id(), CarveBoxOf(*obstacle, mesh.Settings()));
    syncedTransforms_ = Object::TransformChanges();
    obstaclesDirty_ = false;
}

void NavWorld::SyncLinks() {
    for (NavLink* link : links_) {
        auto& ends = linkEnds_[link];
        std::pair<glm::vec3, glm::vec3> now{link->WorldStart(), link->WorldEnd()};
        if (now != ends) {
            ends = now;
            Changed();
        }
    }
}

void NavWorld::BeginFrame() {
    // Loops over a copy, since a handler of Built may enable or disable surfaces and so change the
    // list. The mesh is fetched only afterwards, because a finished build can replace it.
    for (NavSurface* surface : std::vector<NavSurface*>(surfaces_)) surface->CollectBuild();
    SyncLinks();
    NavMesh* mesh = Mesh();
    if (!mesh) return;
    SyncObstacles(*mesh);
    // A large change is spread over several frames, and the generation rises in each one where
    // Step reports a change.
    if (mesh->Step(kTilesPerFrame)) Changed();
}

void NavWorld::EndFrame() {
    for (NavSurface* surface : std::vector<NavSurface*>(surfaces_))
        if (surface->buildRequested_) surface->StartBuild();
}

bool NavWorld::Finish(NavMesh& mesh) {
    bool changed = false;
    // Step stands first so that it runs even once `changed` is true. The cap of 1000 rounds ends
    // the loop should the mesh not settle.
    for (int i = 0; i < 1000 && !mesh.Settled(); ++i) changed = mesh.Step(64) || changed;
    return changed;
}

}  // namespace Engine::Detail
