#pragma once

#include <initializer_list>

#include "platform/ui/Builder.h"

// The pieces every small dialog is made of, so that the confirmation, the notice, the slider and the text input look
// like one family: the same width, the same centred message and the same row of equal buttons at the foot.
namespace Quarn::Dialogs {

inline constexpr float kPanelWidth = 900;

// The question or notice: centred, wrapping, rich text.
inline Engine::Build::LabelNode Message(std::string name) {
    return Engine::Build::Label(std::move(name))
        .Align(Engine::Ui::Align::Center)
        .Wrap(true)
        .Rich(true)
        .MinSize(0, Engine::Ui::Theme::Get().touchTarget);
}

// A button that shares its row equally with the others.
inline Engine::Build::ButtonNode WideButton(Engine::Build::ButtonNode button) {
    return button.Flexible(1, 0).PreferredWidth(0);
}

inline Engine::Build::GroupNode<Engine::Ui::Row> ButtonRow(std::initializer_list<Engine::Build::Node> buttons) {
    return Engine::Build::Row("Buttons").Fit(false, true).Children(buttons);
}

}  // namespace Quarn::Dialogs
