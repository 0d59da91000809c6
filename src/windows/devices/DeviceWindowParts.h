#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/ui/Builder.h"

namespace Engine::Ui {
class Label;
}

// The look the device windows share: a window titled by a term, a framed panel of status lines, and wide buttons
// with an icon each.
namespace Quarn::UI::DeviceWindow {

// Keeps drags over the window from turning the play camera while the window is open, and gives the camera back as
// it was.
class OrbitLockWhileOpen : public Engine::Component {
  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool before_ = true;
};

inline constexpr float kPanelWidth = 960;

// A window whose title is a term; closing calls `close` on the window's root.
Engine::Build::WindowNode Frame(const std::string& name, const std::string& titleTerm,
                                std::function<void(Engine::Object&)> close);
// A window whose close button calls `close` on the window's component.
template <class Window>
Engine::Build::WindowNode Frame(const std::string& name, const std::string& titleTerm, void (Window::*close)()) {
    return Frame(name, titleTerm, [close](Engine::Object& w) {
        if (auto* ui = w.GetComponent<Window>()) (ui->*close)();
    });
}
// A framed box of lines: each child is a label.
Engine::Build::Node InfoBox(const std::string& name, std::initializer_list<Engine::Build::Node> lines);
// One line of the info box: centred, wrapping, rich text.
Engine::Build::LabelNode InfoLine(const std::string& name, float fontSize = 0);
// A wide button with an icon and a term.
Engine::Build::ButtonNode ActionButton(const std::string& name, const std::string& term, const std::string& icon);
// A gauge: a dark track and a gold fill, "GaugeFill", whose fill amount shows the share.
Engine::Build::Node Gauge(const std::string& name);

Engine::Handle<Engine::Ui::Label> LabelOf(Engine::Object& root, std::string_view name);

}  // namespace Quarn::UI::DeviceWindow
