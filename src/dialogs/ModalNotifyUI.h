#pragma once

#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Handle.h"

namespace Engine {
class Object;
namespace Ui {
class Button;
class Label;
}  // namespace Ui
}  // namespace Engine

// A notice with one check button, made for one message and destroyed when it is checked. The button can also bring
// the music back, for notices that interrupt it (a level-up fanfare).
class ModalNotifyUI final : public Engine::Component {
  public:
    ENGINE_NESTED_ENUM(btnEvent, int, play_area_bgm, play_pre_bgm, play_context_bgm, none)
    static constexpr const char* kTemplatePath = "Prefabs/UI/ModalNotifyCanvas";
    static void RegisterTemplate();

    // The check button does the music action of `e`, then closes the notice; any action code gave it before goes.
    void SetButtonEvent(btnEvent e);

    void SetParts(Engine::Object* checkButton, Engine::Object* modalText);
    Engine::Ui::Button* CheckButton() const;
    Engine::Ui::Label* ModalText() const;

  protected:
    // The template's parts, unless code set others.
    void Awake() override;
    // A notice made without further set-up closes on its check button.
    void OnEnable() override;

  private:
    void AddClose();

    Engine::Handle<Engine::Object> checkButton_;
    Engine::Handle<Engine::Object> modalText_;
};
