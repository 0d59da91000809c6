/*
 * Translates the engine's input events into the widgets' own event type, one at a time and without
 * keeping any state. Position and pointer are copied for each event, and the switch then adds what
 * its kind carries, such as a key, text or wheel amount. An empty result tells the caller that the
 * event holds nothing for the widgets.
 */
#include "platform/app/WidgetInput.h"

namespace Engine {
namespace {

Ui::Key ToWidgetKey(Key key) {
    switch (key) {
        case Key::Backspace:
            return Ui::Key::Backspace;
        case Key::Delete:
            return Ui::Key::Delete;
        case Key::Left:
            return Ui::Key::Left;
        case Key::Right:
            return Ui::Key::Right;
        case Key::Home:
            return Ui::Key::Home;
        case Key::End:
            return Ui::Key::End;
        case Key::Return:
            return Ui::Key::Enter;
        case Key::Escape:
            return Ui::Key::Escape;
        case Key::Tab:
            return Ui::Key::Tab;
        case Key::Up:
            return Ui::Key::Up;
        case Key::Down:
            return Ui::Key::Down;
        // Keys without a widget counterpart become None, which ToWidgetEvent takes as the sign to
        // drop the event.
        default:
            return Ui::Key::None;
    }
}

}  // namespace

std::optional<Ui::InputEvent> ToWidgetEvent(const InputEvent& e) {
    Ui::InputEvent out;
    out.position = e.position;
    out.pointer = e.pointer;
    switch (e.type) {
        case InputEventType::PointerDown:
            out.type = Ui::InputEventType::PointerDown;
            return out;
        case InputEventType::PointerMove:
            out.type = Ui::InputEventType::PointerMove;
            return out;
        case InputEventType::PointerUp:
            out.type = Ui::InputEventType::PointerUp;
            return out;
        case InputEventType::PointerCancel:
            out.type = Ui::InputEventType::PointerCancel;
            return out;
        case InputEventType::Pinch:
            out.type = Ui::InputEventType::Wheel;
            // The zoom amount passes unscaled as the second wheel component; the first stays 0.
            out.wheel = {0.0f, e.zoom};
            return out;
        case InputEventType::KeyDown:
            out.type = Ui::InputEventType::KeyDown;
            out.key = ToWidgetKey(e.key);
            if (out.key == Ui::Key::None) return std::nullopt;
            return out;
        case InputEventType::KeyUp:
            return std::nullopt;
        case InputEventType::Text:
            out.type = Ui::InputEventType::Text;
            out.text = e.text;
            return out;
        case InputEventType::Composition:
            out.type = Ui::InputEventType::Composition;
            out.text = e.text;
            out.compositionCaret = e.cursor;
            return out;
    }
    // Reached only by a type value outside the cases above. The switch has no default, so a
    // compiler can warn when a new enumerator is left out.
    return std::nullopt;
}

}  // namespace Engine
