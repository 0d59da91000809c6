/*
 * Follows one press from pointer down to pointer up through an input handler, counts it, and
 * reports the button to the inspection as a visible widget. Both callbacks capture `this`, so they
 * are registered on enabling and removed on disabling.
 */
#include "start/TestButton.h"

#include "platform/app/Inspection.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/input/Input.h"

namespace Hollowmere {
namespace {

constexpr int kWidgetLayer = 100;

}  // namespace

void TestButton::OnEnable() {
    handler_ = Engine::Input::AddHandler(kWidgetLayer, [this](const Engine::InputEvent& e) {
        using T = Engine::InputEventType;
        if (e.type != T::PointerDown && e.type != T::PointerUp && e.type != T::PointerMove) return false;
        bool inside = rect_.Contains(e.position);
        if (e.type == T::PointerDown) {
            held_ = inside;
            return inside;
        }
        // A press that began outside stays foreign to the button, even when it is released over
        // it.
        if (!held_) return false;
        if (e.type == T::PointerUp) {
            held_ = false;
            // Released outside, a held press ends without counting, yet the event still returns
            // true.
            if (inside) {
                ++presses_;
                label_ = presses_ == 1 ? "Rung once" : fmt::format("Rung {} times", presses_);
                Engine::Log::Info("test scene: the bell rang ({} in all)", presses_);
            }
        }
        return true;
    });
    source_ = Engine::Inspection::AddWidgetSource([this](std::vector<Engine::VisibleWidget>& out) {
        out.push_back({Owner().Name(), label_, rect_, true});
    });
}

void TestButton::OnDisable() {
    Engine::Input::RemoveHandler(handler_);
    Engine::Inspection::RemoveWidgetSource(source_);
}

}  // namespace Hollowmere
