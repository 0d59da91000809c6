#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Signal.h"
#include "platform/ui/WidgetBehaviour.h"

namespace Engine::Ui {

class Widget;

// A clipped viewport (its own rectangle) over a larger content widget, moved by dragging or by the wheel, with
// optional inertia after a drag. The content is expected to be anchored at the top left with its pivot there, and
// usually sizes itself with a layout group. The normalised position runs from 0 to 1 on each axis; vertically 1 is
// the top, horizontally 0 is the left. Content that fits the viewport does not move.
class ScrollView : public WidgetBehaviour {
  public:
    Widget* Content() const { return content_.Get(); }
    void SetContent(Widget* content);
    bool Vertical() const { return vertical_; }
    bool Horizontal() const { return horizontal_; }
    void SetVertical(bool on) { vertical_ = on; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    // Share of the speed kept after one second of coasting.
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    // Canvas units the content moves for one notch of the wheel.
    void SetWheelStep(float units) { wheelStep_ = units; }

    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float f);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float f);
    glm::vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {0, 0}; }
    Signal<glm::vec2> Scrolled;  // the normalised position, after every move

    bool TakesPointers() const override { return true; }
    bool OnBeginDrag(PointerData& data) override;
    void OnDrag(PointerData& data) override;
    void OnEndDrag(PointerData& data) override;
    bool OnScroll(PointerData& data) override;

  protected:
    void Awake() override;
    void LateUpdate() override;

  private:
    // How far the content can move from its start, layout units.
    glm::vec2 Range() const;
    // How far it has moved: right of the start horizontally, up from the start vertically.
    glm::vec2 Offset() const;
    void SetOffset(glm::vec2 offset);

    Handle<Widget> content_;
    bool vertical_ = true;
    bool horizontal_ = false;
    bool inertia_ = true;
    bool dragging_ = false;
    float decelerationRate_ = 0.135f;
    float wheelStep_ = 120.0f;
    glm::vec2 velocity_{0.0f};
    glm::vec2 dragVelocity_{0.0f};
    double lastDragTime_ = 0;
};

}  // namespace Engine::Ui
