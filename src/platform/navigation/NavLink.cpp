/*
 * Keeps a link registered with the navigation world while it is enabled, and turns its two ends
 * from object space into world space.
 */
#include "platform/navigation/NavLink.h"

#include "platform/core/Object.h"
#include "platform/navigation/NavWorld.h"

namespace Engine {

glm::vec3 NavLink::WorldStart() const {
    return Owner().TransformPoint(start_);
}

glm::vec3 NavLink::WorldEnd() const {
    return Owner().TransformPoint(end_);
}

void NavLink::OnEnable() {
    Detail::NavWorld::Get().AddLink(*this);
}

void NavLink::OnDisable() {
    Detail::NavWorld::Get().RemoveLink(*this);
}

}  // namespace Engine
