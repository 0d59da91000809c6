#pragma once

#include "platform/ui/WidgetBehaviour.h"

namespace Engine::Ui {

// Overrides the sizes a layout group reads from a child. A negative size means "not set": the child's own answer
// stands. Flexible sizes share out the room left over along the group's axis, in proportion.
class LayoutElement final : public WidgetBehaviour {
  public:
    float PreferredWidth() const { return preferred_.x; }
    float PreferredHeight() const { return preferred_.y; }
    void SetPreferredWidth(float w) { preferred_.x = w; }
    void SetPreferredHeight(float h) { preferred_.y = h; }
    float MinWidth() const { return min_.x; }
    float MinHeight() const { return min_.y; }
    void SetMinWidth(float w) { min_.x = w; }
    void SetMinHeight(float h) { min_.y = h; }
    float FlexibleWidth() const { return flexible_.x; }
    float FlexibleHeight() const { return flexible_.y; }
    void SetFlexibleWidth(float w) { flexible_.x = w; }
    void SetFlexibleHeight(float h) { flexible_.y = h; }
    // Left out of the group's layout altogether (a badge placed by its anchors over a row).
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool on) { ignoreLayout_ = on; }

  private:
    glm::vec2 preferred_{-1.0f};
    glm::vec2 min_{-1.0f};
    glm::vec2 flexible_{-1.0f};
    bool ignoreLayout_ = false;
};

}  // namespace Engine::Ui
