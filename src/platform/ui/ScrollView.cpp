/*
 * Scrolls a content widget inside a clipping viewport by changing its anchored position. Dragging,
 * the wheel, coasting and the normalised setters all end in SetOffset, which clamps the move and
 * raises Scrolled. The position is not stored here: Offset reads it back from the content. A drag
 * keeps its latest speed in dragVelocity_, OnEndDrag passes it to velocity_, and LateUpdate spends
 * it frame by frame.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Clock.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTree.h"

namespace Engine::Ui {

void ScrollView::Awake() {
    WidgetBehaviour::Awake();
    GetWidget().SetClipsChildren(true);
}

void ScrollView::SetContent(Widget* content) {
    content_ = Handle<Widget>(content);
}

// Uses laid-out sizes, which is why the normalised accessors call UpdateLayout first. A viewport
// 300 high over content 1000 high gives 700; smaller content gives 0.
glm::vec2 ScrollView::Range() const {
    auto* content = content_.Get();
    if (!content) return {0, 0};
    const Rect& view = GetWidget().LayoutRect();
    const Rect& c = content->LayoutRect();
    return {std::max(0.0f, c.w - view.w), std::max(0.0f, c.h - view.h)};
}

glm::vec2 ScrollView::Offset() const {
    auto* content = content_.Get();
    if (!content) return {0, 0};
    // Only x changes sign: content anchored at (-40, 250) has the offset (40, 250).
    return {-content->AnchoredPosition().x, content->AnchoredPosition().y};
}

void ScrollView::SetOffset(glm::vec2 offset) {
    auto* content = content_.Get();
    if (!content) return;
    glm::vec2 range = Range();
    glm::vec2 old = Offset();
    offset = glm::clamp(offset, glm::vec2(0.0f), range);
    // An axis that is switched off keeps its old offset, still clamped in case the content has
    // shrunk since.
    if (!horizontal_) offset.x = std::clamp(old.x, 0.0f, range.x);
    if (!vertical_) offset.y = std::clamp(old.y, 0.0f, range.y);
    content->SetAnchoredPosition({-offset.x, offset.y});
    // Each normalised position lays out every canvas afresh: they are worked out only for someone listening.
    if (offset != old && !Scrolled.Empty()) Scrolled({HorizontalNormalizedPosition(), VerticalNormalizedPosition()});
}

float ScrollView::VerticalNormalizedPosition() const {
    UpdateLayout();
    float range = Range().y;
    // With a range of 700, an offset of 175 gives 0.75. Content that fits counts as being at the
    // top, which also avoids dividing by zero.
    return range > 0 ? 1.0f - Offset().y / range : 1.0f;
}

void ScrollView::SetVerticalNormalizedPosition(float f) {
    UpdateLayout();
    // SetOffset ignores the requested value on a switched-off axis, so the axis is switched on for
    // the call and then put back.
    bool was = vertical_;
    vertical_ = true;
    SetOffset({Offset().x, (1.0f - std::clamp(f, 0.0f, 1.0f)) * Range().y});
    vertical_ = was;
    velocity_ = {0, 0};
}

float ScrollView::HorizontalNormalizedPosition() const {
    UpdateLayout();
    float range = Range().x;
    return range > 0 ? Offset().x / range : 0.0f;
}

void ScrollView::SetHorizontalNormalizedPosition(float f) {
    UpdateLayout();
    bool was = horizontal_;
    horizontal_ = true;
    SetOffset({std::clamp(f, 0.0f, 1.0f) * Range().x, Offset().y});
    horizontal_ = was;
    velocity_ = {0, 0};
}

bool ScrollView::OnBeginDrag(PointerData&) {
    if (!vertical_ && !horizontal_) return false;
    dragging_ = true;
    velocity_ = dragVelocity_ = {0, 0};
    lastDragTime_ = Clock::Time();
    return true;
}

void ScrollView::OnDrag(PointerData& data) {
    glm::vec2 scale = GetWidget().ToCanvasScale();
    // Turns canvas units into layout units; the lower bound keeps a zero scale from dividing by
    // zero.
    glm::vec2 delta = data.delta / glm::max(scale, glm::vec2(1e-4f));
    // Dragging up moves the content up, which shows what lies further down.
    SetOffset(Offset() + glm::vec2{-delta.x, delta.y});
    double now = Clock::Time();
    double dt = now - lastDragTime_;
    // Two moves at the same clock reading have no measurable speed, so the previous one is kept.
    if (dt > 0) {
        dragVelocity_ = glm::vec2{-delta.x, delta.y} / static_cast<float>(dt);
        lastDragTime_ = now;
    }
}

void ScrollView::OnEndDrag(PointerData&) {
    dragging_ = false;
    // A drag that stopped before it was let go does not coast.
    velocity_ = inertia_ && Clock::Time() - lastDragTime_ < 0.1 ? dragVelocity_ : glm::vec2{0, 0};
}

bool ScrollView::OnScroll(PointerData& data) {
    if (!vertical_ && !horizontal_) return false;
    velocity_ = {0, 0};
    glm::vec2 scale = GetWidget().ToCanvasScale();
    // The wheel turned up brings back what lies above: the content moves down.
    SetOffset(Offset() + glm::vec2{data.wheel.x, -data.wheel.y} * wheelStep_ / glm::max(scale, glm::vec2(1e-4f)));
    return true;
}

void ScrollView::LateUpdate() {
    if (dragging_ || (velocity_.x == 0 && velocity_.y == 0)) return;
    float dt = Clock::DeltaTime();
    SetOffset(Offset() + velocity_ * dt);
    // The rate applies per second, so the power makes slowing independent of the frame length: at
    // 0.135, a speed of 1000 is down to 135 after one second, however many frames that took.
    velocity_ *= std::pow(decelerationRate_, dt);
    glm::vec2 range = Range(), offset = Offset();
    // Coasting stops at either end and once it has slowed to a crawl.
    if (offset.x <= 0 || offset.x >= range.x) velocity_.x = 0;
    if (offset.y <= 0 || offset.y >= range.y) velocity_.y = 0;
    if (glm::length(velocity_) < 1.0f) velocity_ = {0, 0};
}

}  // namespace Engine::Ui
