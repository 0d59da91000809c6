#pragma once

// Inside the navigation folder only: what ties surfaces, obstacles, links and agents together.

#include <cstdint>
#include <map>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/navigation/NavMesh.h"

namespace Engine {
class NavLink;
class NavObstacle;
class NavSurface;
}  // namespace Engine

namespace Engine::Detail {

// One way through a teleport link, with both ends on the mesh.
struct NavLinkWay {
    Handle<NavLink> link;
    NavPoint entry, exit;
    int entryIsland = 0;
    int exitIsland = 0;
};

// The one registry of the process. At the start of each frame it lets finished builds take over, carries the
// obstacles' changes into the mesh and re-carves a few tiles; at the end of each frame it starts the builds asked
// for. Every change that can alter a path raises the generation, which tells agents to plan again.
class NavWorld {
  public:
    // Tiles re-carved at the start of a frame, at most: eight took 0.6 ms on the machine the kit was written on.
    static constexpr int kTilesPerFrame = 8;

    static NavWorld& Get();

    void AddSurface(NavSurface& surface);
    void RemoveSurface(NavSurface& surface);
    // The surface whose mesh is used, and that mesh; none without one.
    NavSurface* Current() const;
    NavMesh* Mesh() const;
    // A surface's mesh came or went.
    void SurfaceChanged();

    void AddObstacle(NavObstacle& obstacle);
    void RemoveObstacle(NavObstacle& obstacle);
    void ObstacleChanged() { obstaclesDirty_ = true; }
    void AddLink(NavLink& link);
    void RemoveLink(NavLink& link);

    // The ways through the enabled links, in the order the links were made.
    std::vector<NavLinkWay> LinkWays(NavMesh& mesh) const;

    std::uint64_t Generation() const { return generation_; }
    void Changed() { ++generation_; }

    // The box an obstacle carves now.
    static NavCarveBox CarveBoxOf(const NavObstacle& obstacle, const NavSettings& settings);

  private:
    NavWorld();
    void BeginFrame();
    void EndFrame();
    void SyncObstacles(NavMesh& mesh);
    void SyncLinks();
    // Carves until nothing is left to carve.
    static bool Finish(NavMesh& mesh);

    std::vector<NavSurface*> surfaces_;  // in the order enabled
    std::vector<NavObstacle*> obstacles_;
    std::vector<NavLink*> links_;
    std::map<const NavLink*, std::pair<glm::vec3, glm::vec3>> linkEnds_;
    std::uint64_t syncedMesh_ = 0;  // serial of the mesh that has every obstacle
    std::uint64_t syncedTransforms_ = ~0ull;
    bool obstaclesDirty_ = true;
    std::uint64_t generation_ = 1;
};

}  // namespace Engine::Detail
