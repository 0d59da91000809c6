#pragma once

#include <vector>

#include "field/FieldInterfaces.h"
#include "platform/core/Component.h"

namespace Quarn::Field {

// The pile of what the player dropped when thrown out of this dungeon: picking it up puts every lost item back
// among the carried ones.
class FieldDungeonLostDrop : public Engine::Component, public IFieldInteract, public IPickable {
  public:
    static constexpr float ReachDistance = 2.0f;

    bool IsReach(const glm::vec3& actorPos) override;
    void Check() override {}
    std::vector<FieldObject::InteractType> GetInteractTypeList() override;
    void Pick() override;
};

}  // namespace Quarn::Field
