#pragma once

#include <vector>

#include "field/FieldInterfaces.h"
#include "platform/core/Component.h"

namespace Quarn::Field {

// The dungeon's way out by its entrance: leaving here brings what was found along.
class FieldExit : public Engine::Component, public IFieldInteract {
  public:
    static constexpr float ReachDistance = 4.0f;

    void Exit();

    bool IsReach(const glm::vec3& actorPos) override;
    void Check() override {}
    std::vector<FieldObject::InteractType> GetInteractTypeList() override;
};

}  // namespace Quarn::Field
