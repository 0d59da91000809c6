#include "platform/ui/Widget.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/WidgetBehaviour.h"

namespace Engine::Ui {

Rect AnchoredRect(const Rect& parent, const glm::vec2& anchorMin, const glm::vec2& anchorMax, const glm::vec2& pivot,
                  const glm::vec2& anchoredPosition, const glm::vec2& size) {
    glm::vec2 origin{parent.x, parent.y};
    glm::vec2 extent{parent.w, parent.h};
    glm::vec2 lo = origin + anchorMin * extent;
    glm::vec2 hi = origin + anchorMax * extent;
    glm::vec2 dimensions = (hi - lo) + size;
    glm::vec2 pivotAt = lo + (hi - lo) * pivot + anchoredPosition;
    glm::vec2 corner = pivotAt - dimensions * pivot;
    return {corner.x, corner.y, dimensions.x, dimensions.y};
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Widget& Widget::Of(Object& object) {
    if (auto* w = object.GetComponent<Widget>()) return *w;
    return object.AddComponent<Widget>();
}

void Widget::Stretch(float left, float bottom, float right, float top) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    size_ = {-(left + right), -(bottom + top)};
    // With anchors 0 and 1 the pivot's point moves by the share of each margin that the pivot stands for.
    anchoredPosition_ = {left * (1 - pivot_.x) - right * pivot_.x, bottom * (1 - pivot_.y) - top * pivot_.y};
}

Rect Widget::CanvasRect() const {
    const Rect& r = layoutRect_;
    return {r.x * toCanvasScale_.x + toCanvasOffset_.x, r.y * toCanvasScale_.y + toCanvasOffset_.y,
            r.w * toCanvasScale_.x, r.h * toCanvasScale_.y};
}

Canvas* Widget::GetCanvas() const {
    return Owner().GetComponentInParent<Canvas>();
}

namespace {

glm::vec2 MinSizeOf(const LayoutElement& element) {
    return {std::max(0.0f, element.MinWidth()), std::max(0.0f, element.MinHeight())};
}

}  // namespace

glm::vec2 Widget::PreferredSize(float width) const {
    // Along an axis where the anchors meet the size is the whole size; otherwise the widget is as large as it is.
    glm::vec2 size{anchorMin_.x == anchorMax_.x ? size_.x : layoutRect_.w,
                   anchorMin_.y == anchorMax_.y ? size_.y : layoutRect_.h};
    // The first part that works one out, in the order they were added; a layout pass asks this of every widget it
    // places, often several times, so the parts are gone through without gathering them.
    for (const auto& component : Owner().Components()) {
        if (!component->IsAlive()) continue;
        auto* part = dynamic_cast<const WidgetBehaviour*>(component.get());
        if (!part || !part->Enabled()) continue;
        if (auto s = part->PreferredSize(width)) {
            size = *s;
            break;
        }
    }
    if (auto* element = Owner().GetComponent<LayoutElement>(); element && element->Enabled()) {
        if (element->PreferredWidth() >= 0) size.x = element->PreferredWidth();
        if (element->PreferredHeight() >= 0) size.y = element->PreferredHeight();
        size = glm::max(size, MinSizeOf(*element));
    }
    return size;
}

glm::vec2 Widget::MinSize() const {
    auto* element = Owner().GetComponent<LayoutElement>();
    if (!element || !element->Enabled()) return {0, 0};
    return MinSizeOf(*element);
}

glm::vec2 Widget::FlexibleSize() const {
    auto* element = Owner().GetComponent<LayoutElement>();
    if (!element || !element->Enabled()) return {0, 0};
    return {std::max(0.0f, element->FlexibleWidth()), std::max(0.0f, element->FlexibleHeight())};
}

std::string Widget::Text() const {
    // A part switched off shows nothing.
    for (auto* part : Owner().GetComponents<WidgetBehaviour>()) {
        if (!part->Enabled()) continue;
        if (auto t = part->ShownText()) return *t;
    }
    return {};
}

}  // namespace Engine::Ui
