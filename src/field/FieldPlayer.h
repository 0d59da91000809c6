#pragma once

#include "app/registry/Locator.h"
#include "platform/core/Component.h"

namespace Quarn::Field {

// The player's figure in a field scene.
class FieldPlayer : public Engine::Component {
  protected:
    void Awake() override { Locator::ProvideFieldPlayer(this); }
    // TODO(fields): tap walking, interaction and dungeon speed.
};

}  // namespace Quarn::Field
