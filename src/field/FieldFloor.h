#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace Quarn::Field {

// Marks a floor of a field: the avatar counts as indoors while the nearest marker is an indoor one, and a floor
// without managed light puts the light manager's lights out (the snow mountain's caves).
class FieldFloor : public Engine::Component {
  public:
    bool indoor = false;
    bool noManagedLight = false;

    // The marker whose position is nearest to pos, among the active ones; nothing without any.
    static FieldFloor* Nearest(const glm::vec3& pos);
};

}  // namespace Quarn::Field
