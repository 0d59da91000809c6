#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/physics/Physics.h"

namespace Quarn::Field {

// Picks one object among those under the finger. Objects often overlap on screen (a crop in front of its plot, a
// chest before a wall), so each further tap on the same group picks the next one further from the camera, and after
// the farthest the nearest again; a tap on another group starts over with its nearest.
//
// The group survives scene changes, as it is only ever compared with the next tap's objects.
class MultiTappedObjectSelecter {
  public:
    // The objects of the last group, each with whether it was picked in the current cycle, in the order first hit.
    static inline std::vector<std::pair<Engine::Handle<Engine::Object>, bool>> ObjectsDict;

    // Keeps the group and its cycle when the hits are on exactly the objects of the group; otherwise the hits'
    // objects become the group, none picked yet. An object hit through several of its colliders counts once.
    static void SetTappedObjects(const std::vector<Engine::RaycastHit>& hits);
    // The hit on the nearest object of the group not yet picked in this cycle, seen from the main camera; nothing
    // when the group is empty.
    static std::optional<Engine::RaycastHit> SelectHit(const std::vector<Engine::RaycastHit>& hits);
    // The same, seen from `eye`.
    static std::optional<Engine::RaycastHit> SelectHit(const std::vector<Engine::RaycastHit>& hits,
                                                       const glm::vec3& eye);

  private:
    static std::pair<Engine::Handle<Engine::Object>, bool>* Entry(const Engine::Object* object);
};

}  // namespace Quarn::Field
