#pragma once

#include <optional>

#include "platform/ui/WidgetBehaviour.h"

namespace Engine::Ui {

// How a control looks in one state: a tint over its image's colour and, optionally, another sprite.
struct Look {
    glm::vec4 tint{1.0f};
    std::optional<Sprite> sprite;
};

// The base of the controls a player presses: buttons, toggles, sliders, drop-downs, input fields. It takes presses
// while interactable and shows normal, pressed and disabled looks through the image on its own object.
class Selectable : public WidgetBehaviour {
  public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);
    bool IsPressed() const { return pressed_; }

    void SetLooks(Look normal, Look pressed, Look disabled);
    const Look& CurrentLook() const;

    bool OnPointerDown(PointerData&) override;
    void OnPointerUp(PointerData&) override;
    bool IsInteractive() const override { return interactable_; }

  protected:
    void OnDisable() override { pressed_ = false; }

  private:
    Look normal_;
    Look pressed_look_{glm::vec4(0.78f, 0.78f, 0.78f, 1.0f), std::nullopt};
    Look disabled_{glm::vec4(0.6f, 0.6f, 0.6f, 0.5f), std::nullopt};
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace Engine::Ui
