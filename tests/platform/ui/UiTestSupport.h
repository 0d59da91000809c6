/*
 * Lets widget tests run on recorded drawing and synthetic input. Widgets paint into a recorder
 * that appends to one vector, so the order of calls is the order of drawing. The fixture turns
 * coordinates into input events and hands them straight to the shared event system, whose answer
 * the helpers mostly pass back. World, clock and event system are reached through globals, so they
 * are reset before a test body runs.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/World.h"
#include "platform/render/Painter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Widget.h"

namespace Engine::Ui::Testing {

// Keeps what widgets drew, one line a call, so a test can read the order and the rectangles.
class RecordingPainter : public Painter {
  public:
    struct Call {
        std::string kind;  // fill, stroke, sprite, push, pop
        Rect rect;
        glm::vec4 color{0.0f};
    };
    std::vector<Call> calls;

    // The unnamed arguments are dropped here and in the calls below, so a test can compare
    // rectangles and colours but not those values.
    void FillRect(const Rect& r, const glm::vec4& c, float) override { calls.push_back({"fill", r, c}); }
    void StrokeRect(const Rect& r, const glm::vec4& c, float, float) override { calls.push_back({"stroke", r, c}); }
    void DrawSprite(const Sprite&, const Rect& r, const glm::vec4& c, bool) override {
        calls.push_back({"sprite", r, c});
    }
    void PushClip(const Rect& r) override { calls.push_back({"push", r, {}}); }
    // A pop has no rectangle of its own; it belongs to a push by its place in the list.
    void PopClip() override { calls.push_back({"pop", {}, {}}); }

    std::size_t Count(const std::string& kind) const {
        std::size_t n = 0;
        for (auto& c : calls) n += c.kind == kind;
        return n;
    }
};

class UiTest : public testing::Test {
  protected:
    void SetUp() override {
        World::Get().Reset();
        Clock::Reset();
        Clock::SetVirtual(true);
        EventSystem::Get().Reset();
    }
    void TearDown() override { EventSystem::Get().Reset(); }

    static InputEvent Pointer(InputEventType type, float x, float y) {
        InputEvent e;
        e.type = type;
        e.position = {x, y};
        return e;
    }
    static bool Down(float x, float y) { return EventSystem::Get().Handle(Pointer(InputEventType::PointerDown, x, y)); }
    static bool Move(float x, float y) { return EventSystem::Get().Handle(Pointer(InputEventType::PointerMove, x, y)); }
    static bool Up(float x, float y) { return EventSystem::Get().Handle(Pointer(InputEventType::PointerUp, x, y)); }
    // The answer is that of the press; what the release returns is dropped.
    static bool Tap(float x, float y) {
        bool taken = Down(x, y);
        Up(x, y);
        return taken;
    }
    static bool Tap(glm::vec2 p) { return Tap(p.x, p.y); }
    static void Drag(glm::vec2 from, glm::vec2 to, int steps = 4) {
        Down(from.x, from.y);
        for (int i = 1; i <= steps; ++i) {
            // The last move lands exactly on the target before the release. From 0 to 100 in 4
            // steps the moves are at 25, 50, 75 and 100. With 0 steps there is a press and a
            // release but no move.
            glm::vec2 p = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
            Move(p.x, p.y);
        }
        Up(to.x, to.y);
    }
    // The back key, as the phone's back button or Escape gives it.
    static bool Back() {
        InputEvent e;
        e.type = InputEventType::KeyDown;
        e.key = Key::Escape;
        return EventSystem::Get().Handle(e);
    }
    static void Frame() { World::Get().Frame(1.0 / 30); }
};

}  // namespace Engine::Ui::Testing
