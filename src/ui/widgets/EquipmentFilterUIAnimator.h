#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"

namespace Quarn::UI {

// Slides the equipment filter panel up from below the screen each time it is shown.
class EquipmentFilterUIAnimator final : public Engine::Component {
  public:
    static constexpr float kFromY = -1000;
    static constexpr float kSlideSec = 0.2f;

    Engine::Handle<Engine::Object> targetTransform;

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    glm::vec3 initPosition_{0.0f};
    Engine::Tween slide_;
};

}  // namespace Quarn::UI
