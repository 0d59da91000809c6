#pragma once

#include <glm/glm.hpp>
#include <string>

#include "platform/core/Enum.h"

namespace Engine {

// The keys the game and the developer tools read. Everything else arrives as Key::Other, and typed text arrives as
// text events, never as keys.
ENGINE_ENUM(Key, int, Other, Escape, Return, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End, PageUp,
            PageDown, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Num0, Num1, Num2,
            Num3, Num4, Num5, Num6, Num7, Num8, Num9, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, Shift, Control,
            Alt)

// PointerCancel ends a press without a click (the window lost it).
ENGINE_ENUM(InputEventType, int, PointerDown, PointerMove, PointerUp, PointerCancel, Pinch, KeyDown, KeyUp, Text,
            Composition)

// One input event, from a person or from the driver; both go through the same queue.
struct InputEvent {
    InputEventType type = InputEventType::PointerMove;
    // Pointer and pinch events: the finger (the mouse is finger 0) and its position in canvas units, y up.
    int pointer = 0;
    glm::vec2 position{0.0f};
    // Pinch: positive zooms in, one wheel notch is 1.
    float zoom = 0.0f;
    // Key events.
    Engine::Key key = Engine::Key::Other;
    bool repeat = false;
    // Text: the committed text (UTF-8). Composition: the text being composed, and the cursor and selection in it
    // (in code points).
    std::string text;
    int cursor = 0;
    int selection = 0;

    static InputEvent Pointer(InputEventType type, int pointer, glm::vec2 position) {
        InputEvent e;
        e.type = type;
        e.pointer = pointer;
        e.position = position;
        return e;
    }
    static InputEvent KeyEvent(InputEventType type, Engine::Key key) {
        InputEvent e;
        e.type = type;
        e.key = key;
        return e;
    }
    static InputEvent TextEvent(std::string text) {
        InputEvent e;
        e.type = InputEventType::Text;
        e.text = std::move(text);
        return e;
    }
};

}  // namespace Engine
