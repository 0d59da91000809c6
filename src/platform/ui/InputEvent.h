#pragma once

#include <glm/glm.hpp>
#include <string>

namespace Engine::Ui {

// What the input layer hands the widgets, already in canvas units (1080 x 1920, origin at the bottom left, y up).
// One struct for every kind keeps the queue between the window and the widgets a plain vector.
enum class InputEventType {
    PointerDown,
    PointerMove,  // also sent while no button is held (hover); only a held pointer drags
    PointerUp,
    PointerCancel,  // the pointer left the window or the touch was taken by the system: no click follows
    Wheel,
    KeyDown,
    Text,         // committed text, UTF-8
    Composition,  // the text an input method is composing, replaced as a whole by each event; empty ends it
};

// Keys the widgets act on; everything else arrives as text or is of no interest to them.
enum class Key { None, Backspace, Delete, Left, Right, Home, End, Enter, Escape, Tab, Up, Down };

struct InputEvent {
    InputEventType type = InputEventType::PointerMove;
    glm::vec2 position{0.0f};  // canvas units, for pointer and wheel events
    int pointer = 0;           // 0 for the mouse or the first finger
    glm::vec2 wheel{0.0f};     // notches; +y scrolls the content up (towards the start), +x to the right
    Key key = Key::None;
    std::string text;          // Text and Composition
    int compositionCaret = 0;  // caret inside the composition, in code points
};

}  // namespace Engine::Ui
