#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <optional>
#include <vector>

#include "platform/physics/LayerMask.h"

namespace Engine {

class Collider;
class Object;

// Whether queries report trigger colliders.
enum class QueryTriggers { Ignore, Include };

struct RaycastHit {
    Collider* collider = nullptr;
    Object* object = nullptr;  // the collider's owner
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // unit length, facing the ray
    float distance = 0.0f;   // from the ray's origin, in world units
};

// Ray casts and overlaps against every collider that takes part. Each is one pass over the bounding-volume tree and
// the shapes it reaches; transforms set earlier in the frame are seen. Results come in a stable order: by distance,
// and then, like overlaps, by the colliders' creation order.
class Physics {
  public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit within `maxDistance`. A zero direction or a distance that is not positive finds nothing.
    static std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                             float maxDistance = kInfinity, LayerMask mask = LayerMask::All(),
                                             QueryTriggers triggers = QueryTriggers::Include);
    // Every collider the ray hits, once each at its nearest hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                              float maxDistance = kInfinity, LayerMask mask = LayerMask::All(),
                                              QueryTriggers triggers = QueryTriggers::Include);

    // Colliders that touch or lie inside the sphere, in creation order.
    static std::vector<Collider*> OverlapSphere(const glm::vec3& centre, float radius,
                                                LayerMask mask = LayerMask::All(),
                                                QueryTriggers triggers = QueryTriggers::Include);
    // The same for a box of these half extents turned by `rotation`.
    static std::vector<Collider*> OverlapBox(const glm::vec3& centre, const glm::vec3& halfExtents,
                                             const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                             LayerMask mask = LayerMask::All(),
                                             QueryTriggers triggers = QueryTriggers::Include);
};

}  // namespace Engine
