/*
 * Keeps a value within a range and mirrors it in the anchors of a fill and a handle widget.
 * Changes of value, range or rounding end in Apply, which moves the widgets and then raises
 * ValueChanged if the value differs and the caller wants it. Pointer positions become a share of
 * the track and take the same path.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Widget.h"

namespace Engine::Ui {

void Slider::SetValue(float v) {
    Apply(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Apply(v, false);
}

void Slider::SetRange(float min, float max) {
    min_ = std::min(min, max);
    max_ = std::max(min, max);
    // Brings the value into the new range: 8 becomes 5 when the range turns into 0 to 5, and
    // listeners are told.
    Apply(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Apply(value_, true);
}

float Slider::NormalizedValue() const {
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
}

void Slider::SetNormalizedValue(float f) {
    SetValue(min_ + (max_ - min_) * std::clamp(f, 0.0f, 1.0f));
}

void Slider::Apply(float v, bool notify) {
    v = std::clamp(v, min_, max_);
    if (wholeNumbers_) v = std::round(v);
    bool changed = v != value_;
    value_ = v;
    // Runs even for an unchanged value, since a new range moves the handle all the same, and
    // before the signal, so that listeners find the widgets up to date.
    UpdateVisuals();
    if (changed && notify) ValueChanged(value_);
}

void Slider::SetFill(Widget* fill) {
    fill_ = Handle<Widget>(fill);
    UpdateVisuals();
}

void Slider::SetHandle(Widget* handle) {
    handle_ = Handle<Widget>(handle);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float f = NormalizedValue();
    if (auto* fill = fill_.Get()) {
        // With no size of its own, the fill follows its parent's size: at 0.25 it covers 100 units
        // of a parent 400 wide.
        fill->SetAnchors({0, 0}, vertical_ ? glm::vec2{1, f} : glm::vec2{f, 1});
        fill->SetSize({0, 0});
        fill->SetAnchoredPosition({0, 0});
    }
    if (auto* handle = handle_.Get()) {
        glm::vec2 at = vertical_ ? glm::vec2{0.5f, f} : glm::vec2{f, 0.5f};
        handle->SetAnchors(at, at);
        handle->SetAnchoredPosition({0, 0});
    }
}

void Slider::FollowPointer(const PointerData& data) {
    Rect r = GetWidget().CanvasRect();
    float f = vertical_ ? (r.h > 0 ? (data.position.y - r.y) / r.h : 0) : (r.w > 0 ? (data.position.x - r.x) / r.w : 0);
    SetNormalizedValue(f);
}

bool Slider::OnPointerDown(PointerData& data) {
    if (!Selectable::OnPointerDown(data)) return false;
    FollowPointer(data);
    return true;
}

bool Slider::OnBeginDrag(PointerData&) {
    return Interactable();
}

void Slider::OnDrag(PointerData& data) {
    if (Interactable()) FollowPointer(data);
}

}  // namespace Engine::Ui
