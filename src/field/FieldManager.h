#pragma once

#include "app/registry/Locator.h"
#include "platform/core/Component.h"

namespace Quarn::Field {

// The manager of a field scene: its record, its objects and leaving it.
class FieldManager : public Engine::Component {
  protected:
    void Awake() override { Locator::ProvideFieldManager(this); }
    // TODO(fields): the field's record, placement, conquest and leaving.
};

}  // namespace Quarn::Field
