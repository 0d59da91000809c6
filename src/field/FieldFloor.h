#pragma once

#include "platform/core/Component.h"

namespace Quarn::Field {

// Marks a floor of a field scene: the floor nearest the player says whether the player stands under a roof (no
// weather there) and whether the scene's light manager leaves the lights of that part alone.
class FieldFloor : public Engine::Component {
  public:
    bool indoor = false;
    bool noManagedLight = false;
};

}  // namespace Quarn::Field
