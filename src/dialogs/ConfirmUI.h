#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace Engine {
class Object;
}

// The yes/no question of a scene: one canvas that stays in the scene and is shown for each question. It shows the
// caller's text and hands the answer to the caller's actions; what the question is about it never knows. The back
// key answers No.
class ConfirmUI final : public Engine::Component {
  public:
    using Callback = std::function<void()>;
    static constexpr const char* kTemplatePath = "Prefabs/UI/ConfirmCanvas";
    static void RegisterTemplate();

    // Shows the dialog with `text`; the actions (either may be empty) replace those of the question before.
    void Init(const std::string& text, Callback yfunc, Callback nfunc);
    // Runs the yes action, or reports that there is none, then hides the dialog.
    void OnYESButton();
    // Runs the no action when there is one, then hides the dialog.
    void OnNoButton();

    void SetTextObject(Engine::Object* label);
    const std::string& Text() const { return text_; }

  private:
    Engine::Handle<Engine::Object> textObject_;
    std::string text_;
    Callback yesfunc_;
    Callback nofunc_;
};
