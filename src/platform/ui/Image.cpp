#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "platform/core/Object.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Widget.h"

namespace Engine::Ui {
namespace {

// Radial fills are drawn as thin columns: the painter draws rectangles only, and within one column the part of a
// sector that starts at twelve o'clock and runs clockwise is always one stretch. At this many columns the edge of a
// gauge steps by a pixel or two.
constexpr int kRadialColumns = 64;

Sprite Part(const Sprite& s, float u0, float v0, float u1, float v1) {
    // u from the left, v from the bottom of the region; the region's texels run from the top.
    Sprite p = s;
    p.region = {s.region.x + s.region.w * u0, s.region.y + s.region.h * (1 - v1), s.region.w * (u1 - u0),
                s.region.h * (v1 - v0)};
    p.border = glm::vec4(0.0f);
    return p;
}

}  // namespace

void Image::SetFillAmount(float f) {
    fillAmount_ = std::clamp(f, 0.0f, 1.0f);
}

void Image::Draw(Painter& painter, const DrawState& state) {
    glm::vec4 tint = color_;
    const Sprite* sprite = sprite_ && sprite_->texture ? &*sprite_ : nullptr;
    // A button or a toggle on the same object shows its state through this image.
    if (auto* selectable = Owner().GetComponent<Selectable>(); selectable && selectable->Enabled()) {
        const Look& look = selectable->CurrentLook();
        tint *= look.tint;
        if (look.sprite && look.sprite->texture) sprite = &*look.sprite;
    }
    tint.a *= state.opacity;
    if (tint.a <= 0) return;
    Rect r = GetWidget().CanvasRect();
    if (type_ == ImageType::Filled && fillAmount_ < 1.0f) {
        DrawFilled(painter, r, tint, sprite);
    } else if (sprite) {
        painter.DrawSprite(*sprite, r, tint, type_ == ImageType::Sliced);
    } else {
        painter.FillRect(r, tint, cornerRadius_);
    }
    if (outlineWidth_ > 0) {
        glm::vec4 outline = outlineColor_;
        outline.a *= state.opacity;
        painter.StrokeRect(r, outline, outlineWidth_, cornerRadius_);
    }
}

void Image::DrawFilled(Painter& painter, const Rect& r, const glm::vec4& tint, const Sprite* sprite) const {
    if (fillAmount_ <= 0) return;
    if (fillMethod_ != FillMethod::Radial) {
        bool horizontal = fillMethod_ == FillMethod::Horizontal;
        Rect part = r;
        (horizontal ? part.w : part.h) *= fillAmount_;
        if (sprite)
            painter.DrawSprite(horizontal ? Part(*sprite, 0, 0, fillAmount_, 1) : Part(*sprite, 0, 0, 1, fillAmount_),
                               part, tint);
        else
            painter.FillRect(part, tint, cornerRadius_);
        return;
    }
    const float limit = fillAmount_ * glm::two_pi<float>();
    const float pi = glm::pi<float>();
    for (int i = 0; i < kRadialColumns; ++i) {
        float u0 = static_cast<float>(i) / kRadialColumns, u1 = static_cast<float>(i + 1) / kRadialColumns;
        // x and y from the centre, in shares of the size; y up.
        float x = (u0 + u1) * 0.5f - 0.5f;
        float lo = -0.5f, hi = 0.5f;
        if (x >= 0) {
            // The right half fills first: from the top down to where the sector's edge crosses this column.
            if (limit < pi) lo = limit <= 0 ? 0.5f : x / std::tan(limit);
        } else {
            // The left half fills from the bottom up, once the fill is past half.
            if (limit <= pi) continue;
            if (limit < glm::two_pi<float>()) hi = x / std::tan(limit - glm::two_pi<float>());
        }
        lo = std::clamp(lo, -0.5f, 0.5f);
        hi = std::clamp(hi, -0.5f, 0.5f);
        if (hi <= lo) continue;
        Rect column{r.x + r.w * u0, r.y + r.h * (lo + 0.5f), r.w / kRadialColumns, r.h * (hi - lo)};
        if (sprite)
            painter.DrawSprite(Part(*sprite, u0, lo + 0.5f, u1, hi + 0.5f), column, tint);
        else
            painter.FillRect(column, tint);
    }
}

}  // namespace Engine::Ui
