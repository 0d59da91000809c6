#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Signal.h"
#include "platform/ui/Selectable.h"

namespace Engine::Ui {

class Widget;

// A value between a minimum and a maximum (0 and 1 unless set), picked by pressing or dragging along the track, left
// to right or bottom to top. Whole numbers round the value. The fill widget spans the track up to the value; the
// handle stands at the value.
class Slider : public Selectable {
  public:
    float Value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);
    bool Vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    // Share of the way from the minimum to the maximum, 0 to 1.
    float NormalizedValue() const;
    void SetNormalizedValue(float f);
    Signal<float> ValueChanged;

    void SetFill(Widget* fill);
    void SetHandle(Widget* handle);

    bool OnPointerDown(PointerData& data) override;
    bool OnBeginDrag(PointerData& data) override;
    void OnDrag(PointerData& data) override;

  private:
    void Apply(float v, bool notify);
    void FollowPointer(const PointerData& data);
    void UpdateVisuals();

    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
    bool wholeNumbers_ = false;
    bool vertical_ = false;
    Handle<Widget> fill_;
    Handle<Widget> handle_;
};

}  // namespace Engine::Ui
