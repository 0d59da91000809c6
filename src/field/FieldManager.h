#pragma once

#include "app/registry/Locator.h"
#include "field/FieldPlayer.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Quarn::Field {

// The manager of a field scene: its record, its objects and leaving it.
class FieldManager : public Engine::Component {
  public:
    // The field player's object, or nothing outside a field.
    static Engine::Object* PlayerTrans() {
        auto* player = Locator::GetFieldPlayer();
        return player ? &player->Owner() : nullptr;
    }

  protected:
    void Awake() override { Locator::ProvideFieldManager(this); }
    // TODO(fields): the field's record, placement, conquest and leaving.
};

}  // namespace Quarn::Field
