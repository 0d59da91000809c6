#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "field/FieldInterfaces.h"
#include "platform/core/Component.h"

namespace Quarn::Field {

// The farm's ground, where the player tills new mounds. It keeps nothing of its own.
class FieldFarmLand : public Engine::Component, public IFieldInteract, public ICultivatable {
  public:
    // The player stands on the ground when one of its colliders lies in this box around them.
    static constexpr glm::vec3 BoxHalf{0.1f, 10.0f, 0.1f};
    static constexpr float CultivateInterval = 1.25f;
    // A new mound sits this far below the ground it is tilled in.
    static constexpr float MoundDepth = 0.3f;

    bool IsReach(const glm::vec3& actorPos) override;
    void Check() override {}
    std::vector<FieldObject::InteractType> GetInteractTypeList() override;
    void Cultivate(const glm::vec3& targetPos) override;
};

}  // namespace Quarn::Field
