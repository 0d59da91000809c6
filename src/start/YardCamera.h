#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace Hollowmere {

// Lets the player look around the test scene: the pinch (the wheel) zooms, dragging across the world turns the
// view, and the walking keys move what the view circles. It hears only what the widgets leave.
class YardCamera : public Engine::Component {
  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    int handler_ = 0;
    bool dragging_ = false;
    glm::vec2 last_{0.0f};
};

}  // namespace Hollowmere
