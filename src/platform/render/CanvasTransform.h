#pragma once

#include <glm/glm.hpp>

#include "platform/render/Painter.h"

namespace Engine {

constexpr float kCanvasWidth = 1080.0f;
constexpr float kCanvasHeight = 1920.0f;

// Maps the widget canvas (1080 x 1920, y up) onto a picture of some pixel size: scaled evenly to fit and centred.
// Pixels here are the picture's, origin at the bottom left, y up, as GL and the camera's screen points count them;
// ImagePixel counts rows from the top, as PNG files and taps on a screenshot do.
struct CanvasTransform {
    float scale = 1.0f;
    glm::vec2 offset{0.0f};
    glm::vec2 size{kCanvasWidth, kCanvasHeight};  // of the picture, in pixels

    static CanvasTransform Fit(int width, int height);

    glm::vec2 ToPixel(glm::vec2 canvas) const { return offset + canvas * scale; }
    glm::vec2 ToCanvas(glm::vec2 pixel) const { return (pixel - offset) / scale; }
    Rect ToPixel(const Rect& r) const;
    glm::vec2 ToImagePixel(glm::vec2 canvas) const;
    glm::vec2 FromImagePixel(glm::vec2 image) const;
};

inline CanvasTransform CanvasTransform::Fit(int width, int height) {
    CanvasTransform t;
    t.size = {static_cast<float>(width), static_cast<float>(height)};
    t.scale = std::min(t.size.x / kCanvasWidth, t.size.y / kCanvasHeight);
    t.offset = (t.size - glm::vec2(kCanvasWidth, kCanvasHeight) * t.scale) * 0.5f;
    return t;
}

inline Rect CanvasTransform::ToPixel(const Rect& r) const {
    glm::vec2 p = ToPixel(glm::vec2(r.x, r.y));
    return {p.x, p.y, r.w * scale, r.h * scale};
}

inline glm::vec2 CanvasTransform::ToImagePixel(glm::vec2 canvas) const {
    glm::vec2 p = ToPixel(canvas);
    return {p.x, size.y - p.y};
}

inline glm::vec2 CanvasTransform::FromImagePixel(glm::vec2 image) const {
    return ToCanvas({image.x, size.y - image.y});
}

}  // namespace Engine
