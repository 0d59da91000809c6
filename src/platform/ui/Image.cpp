#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "platform/core/Object.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Widget.h"

namespace Engine::Ui {
namespace {

// Radial fills are drawn as a grid of cells, each shown when the angle of its centre is within the fill: the painter
// draws rectangles only, and at this many cells a gauge reads as round.
constexpr int kRadialCells = 16;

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
    float limit = fillAmount_ * glm::two_pi<float>();
    float cw = r.w / kRadialCells, ch = r.h / kRadialCells;
    for (int j = 0; j < kRadialCells; ++j)
        for (int i = 0; i < kRadialCells; ++i) {
            float u = (static_cast<float>(i) + 0.5f) / kRadialCells - 0.5f;
            float v = (static_cast<float>(j) + 0.5f) / kRadialCells - 0.5f;
            // Clockwise from twelve o'clock.
            float angle = std::atan2(u, v);
            if (angle < 0) angle += glm::two_pi<float>();
            if (angle > limit) continue;
            Rect cell{r.x + static_cast<float>(i) * cw, r.y + static_cast<float>(j) * ch, cw, ch};
            float u0 = static_cast<float>(i) / kRadialCells, v0 = static_cast<float>(j) / kRadialCells;
            if (sprite)
                painter.DrawSprite(Part(*sprite, u0, v0, u0 + 1.0f / kRadialCells, v0 + 1.0f / kRadialCells), cell,
                                   tint);
            else
                painter.FillRect(cell, tint);
        }
}

}  // namespace Engine::Ui
