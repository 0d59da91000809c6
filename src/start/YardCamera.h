#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace Hollowmere {

// Lets the player look around the test scene: the pinch (the wheel) zooms, dragging across the world turns the
// view, the walking keys move what the view circles, and a tap that does not drag opens the chest it lands on. It
// hears only what the widgets leave.
class YardCamera : public Engine::Component {
  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void TapAt(glm::vec2 canvas);

    int handler_ = 0;
    glm::vec2 pressed_{0.0f};
    bool dragging_ = false;
    glm::vec2 last_{0.0f};
};

}  // namespace Hollowmere
