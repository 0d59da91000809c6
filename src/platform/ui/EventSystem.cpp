#include "platform/ui/EventSystem.h"

#include <glm/geometric.hpp>

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTree.h"

namespace Engine::Ui {
namespace {

// Offers an event to the parts of `from` and then of its ancestors until one takes it.
template <class Offer>
WidgetBehaviour* Bubble(Object* from, Offer offer) {
    for (Object* o = from; o; o = o->Parent())
        for (auto* part : o->GetComponents<WidgetBehaviour>())
            if (part->IsActiveAndEnabled() && offer(*part)) return part;
    return nullptr;
}

}  // namespace

EventSystem& EventSystem::Get() {
    static EventSystem system;
    return system;
}

void EventSystem::Reset() {
    presses_.clear();
    focused_.Reset();
    overUI_ = false;
}

bool EventSystem::IsPressTaken(int pointer) const {
    auto it = presses_.find(pointer);
    return it != presses_.end() && it->second.taken;
}

Object* EventSystem::PressedObject(int pointer) const {
    auto it = presses_.find(pointer);
    return it != presses_.end() ? it->second.hit.Get() : nullptr;
}

void EventSystem::SetFocus(WidgetBehaviour* part) {
    WidgetBehaviour* old = focused_.Get();
    if (old == part) return;
    focused_ = Engine::Handle<WidgetBehaviour>(part);
    if (old) old->OnFocusLost();
}

Rect EventSystem::TextInputRect() const {
    if (auto* f = focused_.Get()) return f->GetWidget().CanvasRect();
    return {};
}

bool EventSystem::Handle(const InputEvent& event) {
    switch (event.type) {
        case InputEventType::PointerDown: {
            UpdateLayout();
            PointerDown(event);
            return presses_[event.pointer].taken;
        }
        case InputEventType::PointerMove: {
            // Laid out by PointerMove and PointerUp only when a widget hears of the event: a drag over the world,
            // which no widget took, reads no rectangle.
            bool taken = false;
            PointerMove(event, taken);
            return taken;
        }
        case InputEventType::PointerUp:
        case InputEventType::PointerCancel: {
            bool taken = IsPressTaken(event.pointer);
            PointerUp(event, event.type == InputEventType::PointerCancel);
            return taken;
        }
        case InputEventType::Wheel:
            UpdateLayout();
            return Wheel(event);
        case InputEventType::KeyDown:
        case InputEventType::Text:
        case InputEventType::Composition:
            if (auto* f = focused_.Get(); f && f->IsActiveAndEnabled()) return f->OnKey(event);
            if (event.type == InputEventType::KeyDown && event.key == Key::Escape) return Back();
            return false;
    }
    return false;
}

bool EventSystem::Back() {
    UpdateLayout();
    auto stack = Canvas::Stack();
    auto visible = VisibleWidgets();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        Object& root = (*it)->Owner();
        // The frontmost close button of this canvas that a tap would reach: later in tree order is nearer the eye.
        Button* close = nullptr;
        for (const VisibleWidget& v : visible) {
            if (!v.tappable || v.object->Name().find("Close") == std::string::npos) continue;
            bool inside = false;
            inside = v.object == &root || v.object->IsChildOf(root);
            if (!inside) continue;
            if (auto* b = v.object->GetComponent<Button>(); b && b->IsActiveAndEnabled() && b->IsInteractive())
                close = b;
        }
        if (close) {
            PointerData data;
            data.position = data.pressPosition = close->GetWidget().CanvasRect().Center();
            close->OnClick(data);
            return true;
        }
        // Else the canvas's own answer to back, on a copy: the action may well destroy the canvas.
        if (auto action = (*it)->BackAction()) {
            action();
            return true;
        }
        // A blocking window without a way back keeps the key from whatever lies beneath it.
        if ((*it)->BlocksBelow()) return true;
    }
    return false;
}

void EventSystem::PointerDown(const InputEvent& e) {
    Hit hit = HitTest(e.position);
    overUI_ = hit.blocked;
    Press press;
    press.taken = hit.blocked;
    press.hit = Engine::Handle<Object>(hit.object);
    press.data.pointer = e.pointer;
    press.data.position = press.data.pressPosition = e.position;
    WidgetBehaviour* pressed = Bubble(hit.object, [&](WidgetBehaviour& p) { return p.OnPointerDown(press.data); });
    press.pressed = Engine::Handle<WidgetBehaviour>(pressed);
    // A press elsewhere ends the typing; a press on the focused field keeps it.
    if (focused_.Get() && focused_.Get() != pressed) SetFocus(nullptr);
    presses_[e.pointer] = std::move(press);
}

void EventSystem::PointerMove(const InputEvent& e, bool& taken) {
    auto it = presses_.find(e.pointer);
    if (it == presses_.end()) {
        UpdateLayout();
        overUI_ = HitTest(e.position).blocked;
        taken = false;
        return;
    }
    Press& press = it->second;
    if (press.hit.Get() || press.pressed.Get() || press.dragging.Get()) UpdateLayout();
    taken = press.taken;
    press.data.delta = e.position - press.data.position;
    press.data.position = e.position;
    if (!press.dragStarted && glm::length(e.position - press.data.pressPosition) > dragThreshold_) {
        press.dragStarted = true;
        press.data.dragging = true;
        WidgetBehaviour* dragger =
            Bubble(press.hit.Get(), [&](WidgetBehaviour& p) { return p.OnBeginDrag(press.data); });
        press.dragging = Engine::Handle<WidgetBehaviour>(dragger);
        // A drag that another part took is no tap on the pressed part: it is let go without a click.
        if (auto* pressed = press.pressed.Get(); pressed && pressed != dragger) {
            pressed->OnPointerUp(press.data);
            press.pressed.Reset();
        }
    }
    if (auto* dragger = press.dragging.Get()) dragger->OnDrag(press.data);
}

void EventSystem::PointerUp(const InputEvent& e, bool cancel) {
    auto it = presses_.find(e.pointer);
    if (it == presses_.end()) return;
    Press press = std::move(it->second);
    presses_.erase(it);
    if (press.pressed.Get() || press.dragging.Get()) UpdateLayout();
    press.data.delta = e.position - press.data.position;
    press.data.position = e.position;
    if (auto* dragger = press.dragging.Get()) dragger->OnEndDrag(press.data);
    WidgetBehaviour* pressed = press.pressed.Get();
    if (!pressed) return;
    pressed->OnPointerUp(press.data);
    if (cancel || press.dragStarted) return;
    // The release must land on the pressed part's object or inside it, and nothing may have covered it meanwhile.
    Hit hit = HitTest(e.position);
    for (Object* o = hit.object; o; o = o->Parent())
        if (o == &pressed->Owner()) {
            if (pressed->IsActiveAndEnabled()) pressed->OnClick(press.data);
            return;
        }
}

bool EventSystem::Wheel(const InputEvent& e) {
    Hit hit = HitTest(e.position);
    overUI_ = hit.blocked;
    PointerData data;
    data.pointer = e.pointer;
    data.position = data.pressPosition = e.position;
    data.wheel = e.wheel;
    Bubble(hit.object, [&](WidgetBehaviour& p) { return p.OnScroll(data); });
    return hit.blocked;
}

}  // namespace Engine::Ui
