#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "platform/input/InputEvent.h"

namespace Engine {

// The input of the process: one queue of events and the state they leave behind. The window's events and the
// driver's synthetic ones both enter through Push, so the driver can only do what a person can: a tap goes to
// whatever the pointer routing finds at that spot, not to a widget picked by name.
//
// Dispatch runs once per frame, before the frame's updates. It hands each event to the handlers, newest layer
// first; a handler that takes an event (returns true) keeps it from the layers beneath, which is how widgets keep
// pointer events from the world.
class Input {
  public:
    using Handler = std::function<bool(const InputEvent&)>;

    static constexpr glm::vec2 kCanvasSize{1080.0f, 1920.0f};

    static void Push(InputEvent event);
    static std::size_t Pending();

    // Applies the queued events to the state and hands them to the handlers. Called once per frame by the loop.
    static void Dispatch();

    // A higher layer sees events first (widgets above the world). Returns a token for RemoveHandler.
    static int AddHandler(int layer, Handler handler);
    static void RemoveHandler(int token);

    // State after the last Dispatch. "Down" and "Up" hold for the frame in which it happened.
    static bool KeyHeld(Key key);
    static bool KeyDown(Key key);
    static bool KeyUp(Key key);
    // Escape pressed this frame.
    static bool BackPressed() { return KeyDown(Key::Escape); }
    static bool PointerHeld(int pointer = 0);
    static bool PointerDown(int pointer = 0);
    static bool PointerUp(int pointer = 0);
    static glm::vec2 PointerPosition(int pointer = 0);
    // The sum of this frame's pinch events.
    static float Zoom();
    // The walking direction the keys ask for: arrow keys or WASD, x east and y north, each -1, 0 or 1.
    static glm::vec2 WalkAxis();

    // Forgets the state, the queue and the handlers (tests, restarts).
    static void Reset();
};

}  // namespace Engine
