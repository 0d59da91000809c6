/*
 * Keeps one process-wide State that Push fills and Dispatch works through. Dispatch clears the
 * marks of the last frame, then for each event updates the state first and calls the handlers
 * second, so a handler that asks KeyHeld or PointerPosition already sees its own event. The query
 * methods only read what the last Dispatch left. Nothing here locks, so the calls belong on one
 * thread.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <map>
#include <set>

namespace Engine {
namespace {

struct Layered {
    int token;
    int layer;
    Input::Handler handler;
};

// A quick tap can press and release between two dispatches; then down and up are both true in one
// frame while held is already false.
struct PointerState {
    bool held = false;
    bool down = false;
    bool up = false;
    glm::vec2 position{0.0f};
};

struct State {
    std::vector<InputEvent> queue;
    std::vector<Layered> handlers;  // highest layer first; equal layers newest first
    int nextToken = 1;
    std::set<Key> held, down, up;
    std::map<int, PointerState> pointers;
    float zoom = 0.0f;
};

// Built on first use, so handlers can be added during static initialisation.
State& S() {
    static State state;
    return state;
}

void Apply(State& s, const InputEvent& e) {
    switch (e.type) {
        case InputEventType::PointerDown: {
            PointerState& p = s.pointers[e.pointer];
            p.held = p.down = true;
            p.position = e.position;
            break;
        }
        case InputEventType::PointerMove:
            s.pointers[e.pointer].position = e.position;
            break;
        case InputEventType::PointerUp: {
            PointerState& p = s.pointers[e.pointer];
            p.held = false;
            p.up = true;
            p.position = e.position;
            break;
        }
        case InputEventType::PointerCancel:
            // Only held is cleared and up stays false, so PointerUp does not report a cancelled
            // press as a release.
            s.pointers[e.pointer].held = false;
            break;
        case InputEventType::Pinch:
            s.zoom += e.zoom;
            break;
        case InputEventType::KeyDown:
            // The insert succeeds only for a key that was not held, so a second press without a
            // release sets no new down mark.
            if (!e.repeat && s.held.insert(e.key).second) s.down.insert(e.key);
            break;
        case InputEventType::KeyUp:
            // A release counts only for a key known to be held; a stray one is ignored.
            if (s.held.erase(e.key)) s.up.insert(e.key);
            break;
        case InputEventType::Text:
        case InputEventType::Composition:
            break;
    }
}

}  // namespace

void Input::Push(InputEvent event) {
    S().queue.push_back(std::move(event));
}

std::size_t Input::Pending() {
    return S().queue.size();
}

void Input::Dispatch() {
    State& s = S();
    s.down.clear();
    s.up.clear();
    s.zoom = 0.0f;
    // The entries themselves stay, so a pointer's held flag and last position carry over from
    // frame to frame.
    for (auto& [id, p] : s.pointers) p.down = p.up = false;
    // Handlers may push new events (a widget that forwards a key); those wait for the next frame.
    std::vector<InputEvent> events;
    events.swap(s.queue);
    for (const InputEvent& e : events) {
        Apply(s, e);
        // A handler may add or remove handlers; this event goes to those present when it arrived.
        std::vector<Layered> handlers = s.handlers;
        for (const Layered& h : handlers)
            if (h.handler(e)) {
                // Escape that a window took as its way back is no back press for the world beneath.
                if (e.type == InputEventType::KeyDown && e.key == Key::Escape) s.down.erase(Key::Escape);
                break;
            }
    }
}

int Input::AddHandler(int layer, Handler handler) {
    State& s = S();
    int token = s.nextToken++;
    // Finds the first entry of the same or a lower layer and inserts before it. With layers 10, 5,
    // 5, a new 5 lands at index 1, ahead of the older fives.
    auto at = std::find_if(s.handlers.begin(), s.handlers.end(), [&](const Layered& h) { return h.layer <= layer; });
    s.handlers.insert(at, Layered{token, layer, std::move(handler)});
    return token;
}

void Input::RemoveHandler(int token) {
    auto& h = S().handlers;
    std::erase_if(h, [&](const Layered& l) { return l.token == token; });
}

bool Input::KeyHeld(Key key) {
    return S().held.contains(key);
}
bool Input::KeyDown(Key key) {
    return S().down.contains(key);
}
bool Input::KeyUp(Key key) {
    return S().up.contains(key);
}

bool Input::PointerHeld(int pointer) {
    auto& p = S().pointers;
    auto it = p.find(pointer);
    return it != p.end() && it->second.held;
}
bool Input::PointerDown(int pointer) {
    auto& p = S().pointers;
    auto it = p.find(pointer);
    return it != p.end() && it->second.down;
}
bool Input::PointerUp(int pointer) {
    auto& p = S().pointers;
    auto it = p.find(pointer);
    return it != p.end() && it->second.up;
}
glm::vec2 Input::PointerPosition(int pointer) {
    auto& p = S().pointers;
    auto it = p.find(pointer);
    return it != p.end() ? it->second.position : glm::vec2(0.0f);
}

float Input::Zoom() {
    return S().zoom;
}

glm::vec2 Input::WalkAxis() {
    // Opposite keys cancel out, and two keys for the same direction count once: Right with D gives
    // 1, Right with A gives 0.
    auto axis = [](Key a, Key b, Key c, Key d) {
        float v = 0.0f;
        if (KeyHeld(a) || KeyHeld(b)) v += 1.0f;
        if (KeyHeld(c) || KeyHeld(d)) v -= 1.0f;
        return v;
    };
    return {axis(Key::Right, Key::D, Key::Left, Key::A), axis(Key::Up, Key::W, Key::Down, Key::S)};
}

// Tokens start again at 1, so one handed out earlier must not be used afterwards: it could match a
// new handler.
void Input::Reset() {
    S() = State{};
}

}  // namespace Engine
