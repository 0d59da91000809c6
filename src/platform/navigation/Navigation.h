#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "platform/core/Enum.h"

namespace Engine {

// Whether a path reaches its target: Partial ends at the nearest point that can be reached, Invalid is no path.
ENGINE_ENUM(NavPathStatus, int, Complete, Partial, Invalid)

struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    // From the start to the end; a teleport link shows as its two ends one after the other.
    std::vector<glm::vec3> corners;
    // Corners from which a teleport link jumps to the next one.
    std::vector<std::size_t> jumps;

    // Walked length: the jumps of teleport links count nothing.
    float Length() const;
};

struct NavRaycastHit {
    bool hit = false;          // an edge of the mesh stops the line before its end
    glm::vec3 position{0.0f};  // where it stops, or the end
    glm::vec3 normal{0.0f};    // of the edge that stopped it, flat
    float distance = 0.0f;     // walked from the start
};

// Questions to the navigation mesh of the current surface (NavSurface). Without one, nothing is on the mesh, no
// path exists and every line is blocked at once.
class Navigation {
  public:
    static bool HasMesh();

    // The point of the mesh nearest to `point`, when one lies within `maxDistance`.
    static std::optional<glm::vec3> SamplePosition(const glm::vec3& point, float maxDistance);

    // The path an agent standing at `from` would walk to `to`, teleport links included.
    static NavPath CalculatePath(const glm::vec3& from, const glm::vec3& to);

    // Walks the mesh along a straight line from `from` (taken to the mesh) towards `to`.
    static NavRaycastHit Raycast(const glm::vec3& from, const glm::vec3& to);
};

}  // namespace Engine
