#pragma once

#include <glm/glm.hpp>
#include <string>

#include "platform/core/Component.h"
#include "platform/render/Painter.h"
#include "platform/tween/TweenTargets.h"

namespace Engine::Ui {

class Canvas;

// The rectangle of an object on a canvas, one per object, placed against its parent's rectangle by anchors, a pivot,
// an anchored position and a size, as on the canvas editors the windows were designed with. The anchors are
// fractions of the parent's rectangle; the size is added to the span between them, so a widget with equal anchors
// has exactly that size and one with anchors 0 and 1 stretches with its parent, grown or shrunk by the size. The
// anchored position moves the pivot away from the point between the anchors that the pivot picks.
//
// The object's local position and scale apply on top, so that tweens that move, shake or punch objects work on
// widgets too. A layout group places its children itself and ignores their anchors. What the widget draws and how
// it answers pointers are further components on the object (Image, Label, Button, ...).
class Widget final : public Component, public AlphaTweenTarget {
  public:
    // The object's widget, added when it has none yet.
    static Widget& Of(Object& object);

    const glm::vec2& AnchorMin() const { return anchorMin_; }
    const glm::vec2& AnchorMax() const { return anchorMax_; }
    void SetAnchorMin(const glm::vec2& a) { anchorMin_ = a; }
    void SetAnchorMax(const glm::vec2& a) { anchorMax_ = a; }
    void SetAnchors(const glm::vec2& min, const glm::vec2& max) { anchorMin_ = min, anchorMax_ = max; }
    const glm::vec2& Pivot() const { return pivot_; }
    void SetPivot(const glm::vec2& p) { pivot_ = p; }
    const glm::vec2& AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(const glm::vec2& p) { anchoredPosition_ = p; }
    // Added to the span between the anchors: the full size when the anchors meet.
    const glm::vec2& Size() const { return size_; }
    void SetSize(const glm::vec2& s) { size_ = s; }
    // Stretches with the parent, keeping these margins (canvas units) on each side.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // The rectangle of the last layout pass, before the object's local position and scale.
    const Rect& LayoutRect() const { return layoutRect_; }
    // Where the widget is on the canvas: the layout rectangle moved and scaled (about the pivot) by the object's local
    // position and scale and by those of its ancestors.
    Rect CanvasRect() const;
    glm::vec2 CanvasToLayout(glm::vec2 p) const { return (p - toCanvasOffset_) / toCanvasScale_; }
    float CanvasScaleY() const { return toCanvasScale_.y; }

    // Multiplies the alpha of everything drawn by this object and below it: fading a window fades its contents.
    float Opacity() const { return opacity_; }
    void SetOpacity(float o) { opacity_ = o; }
    float TweenAlpha() const override { return opacity_; }
    void SetTweenAlpha(float a) override { opacity_ = a; }
    // Children are cut to this rectangle, for drawing and for pointers.
    bool ClipsChildren() const { return clipsChildren_; }
    void SetClipsChildren(bool on) { clipsChildren_ = on; }

    // The canvas this widget is drawn on: the nearest one above it.
    Canvas* GetCanvas() const;

    // The size this object asks of a layout group; `width` is the width it will get, for text that wraps. A layout
    // element overrides it; a layout group or a label works it out; otherwise it is the widget's own size.
    glm::vec2 PreferredSize(float width) const;
    glm::vec2 MinSize() const;
    glm::vec2 FlexibleSize() const;
    // The words the object shows (a label, an input's text), for the driver and for finding a button by its words.
    std::string Text() const;

    // ---- used by the layout pass ----
    void SetLayoutRect(const Rect& r) { layoutRect_ = r; }
    // A layout group placed this widget in this pass; its anchors do not apply.
    bool PlacedByLayout() const { return placedByLayout_; }
    void SetPlacedByLayout(bool on) { placedByLayout_ = on; }
    // Maps layout space to the canvas: p * scale + offset.
    void SetToCanvas(glm::vec2 scale, glm::vec2 offset) { toCanvasScale_ = scale, toCanvasOffset_ = offset; }
    glm::vec2 ToCanvasScale() const { return toCanvasScale_; }
    glm::vec2 ToCanvasOffset() const { return toCanvasOffset_; }

  private:
    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 size_{100.0f};
    Rect layoutRect_;
    glm::vec2 toCanvasScale_{1.0f};
    glm::vec2 toCanvasOffset_{0.0f};
    float opacity_ = 1.0f;
    bool clipsChildren_ = false;
    bool placedByLayout_ = false;
};

// The rectangle a widget gets from its parent's rectangle by its anchors, pivot, position and size.
Rect AnchoredRect(const Rect& parent, const glm::vec2& anchorMin, const glm::vec2& anchorMax, const glm::vec2& pivot,
                  const glm::vec2& anchoredPosition, const glm::vec2& size);
Rect Intersect(const Rect& a, const Rect& b);

}  // namespace Engine::Ui
