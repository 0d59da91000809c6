#pragma once

#include <optional>

#include "platform/core/Enum.h"
#include "platform/tween/TweenTargets.h"
#include "platform/ui/WidgetBehaviour.h"

namespace Engine::Ui {

ENGINE_ENUM(ImageType, int, Simple, Sliced, Filled)
ENGINE_ENUM(FillMethod, int, Horizontal, Vertical, Radial)

// A sprite or a plain (optionally rounded) rectangle of colour filling the widget. Filled images show a share of
// themselves: from the left, from the bottom, or clockwise from the top for a radial fill (gauges, cool-downs).
// Images take pointers unless told otherwise, so a panel shields what lies behind it.
class Image : public WidgetBehaviour, public ColorTweenTarget {
  public:
    const std::optional<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::optional<Sprite> sprite) { sprite_ = std::move(sprite); }
    const glm::vec4& Color() const { return color_; }
    void SetColor(const glm::vec4& c) { color_ = c; }
    ImageType Type() const { return type_; }
    void SetType(ImageType t) { type_ = t; }
    FillMethod Method() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float f);
    // Corner radius of a plain rectangle, canvas units.
    float CornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float r) { cornerRadius_ = r; }
    // An outline drawn over the fill; zero width draws none.
    void SetOutline(const glm::vec4& color, float width) { outlineColor_ = color, outlineWidth_ = width; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    bool TakesPointers() const override { return raycastTarget_; }
    void Draw(Painter& painter, const DrawState& state) override;
    glm::vec4 TweenColor() const override { return color_; }
    void SetTweenColor(const glm::vec4& c) override { color_ = c; }

  private:
    void DrawFilled(Painter& painter, const Rect& r, const glm::vec4& tint, const Sprite* sprite) const;

    std::optional<Sprite> sprite_;
    glm::vec4 color_{1.0f};
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1.0f;
    float cornerRadius_ = 0.0f;
    glm::vec4 outlineColor_{0.0f};
    float outlineWidth_ = 0.0f;
    bool raycastTarget_ = true;
};

}  // namespace Engine::Ui
