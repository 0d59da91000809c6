#pragma once

#include <glm/glm.hpp>
#include <string>

#include "platform/core/Component.h"
#include "platform/render/Painter.h"

namespace Hollowmere {

// A button of the test scene that reacts to taps through the input queue, until the widget layer takes over.
// It takes a press that starts inside it and ends inside it, and says how often it was pressed.
class TestButton : public Engine::Component {
  public:
    TestButton(std::string label, Engine::Rect rect) : label_(std::move(label)), rect_(rect) {}

    const std::string& Label() const { return label_; }
    const Engine::Rect& Area() const { return rect_; }
    int Presses() const { return presses_; }
    bool IsHeld() const { return held_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::string label_;
    Engine::Rect rect_;
    int presses_ = 0;
    bool held_ = false;
    int handler_ = 0;
    int source_ = 0;
};

}  // namespace Hollowmere
