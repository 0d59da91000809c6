#pragma once

#include "platform/core/Component.h"

namespace Quarn::Field {

// A marker a scene's designer sets where something may be made; it makes nothing itself.
class Spawner : public Engine::Component {
  public:
    void Spawn() {}
};

}  // namespace Quarn::Field
