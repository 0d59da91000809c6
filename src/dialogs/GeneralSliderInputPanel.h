#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Signal.h"

namespace Engine {
class Object;
namespace Ui {
class Label;
class Slider;
}  // namespace Ui
}  // namespace Engine

// Asks for an amount on a slider from 0 to 1, which the caller scales to a count (items to discard, packs to open).
// A line under the title describes the value as it moves; confirming hands the value over, closing reports nothing.
class GeneralSliderInputPanel final : public Engine::Component {
  public:
    static constexpr const char* PrefabPath = "Prefabs/UI/GeneralSliderInput";
    static void RegisterTemplate();

    void Init(const std::string& titleStr, const std::string& infoStr, const std::string& confirmStr,
              std::function<std::string(float)> getInfoStr, std::function<void(float)> noticeConfirmValue);
    // Hands the slider's value to the confirm action, then removes the panel.
    void OnConfirmButton();
    // Removes the panel; nothing is reported.
    void OnCloseButton();

    Engine::Ui::Slider* GetSlider() const;
    Engine::Ui::Label* InfoText() const;

  private:
    void OnValueChanged(float value);
    Engine::Ui::Label* LabelAt(std::string_view path) const;

    std::function<std::string(float)> getInfoStr_;
    std::function<void(float)> noticeConfirmValue_;
    Engine::Signal<float>::Connection valueChanged_;
};
