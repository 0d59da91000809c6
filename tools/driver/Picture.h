#pragma once

#include <glm/glm.hpp>

namespace Driver {

// Scripts speak in pixels of the 540 x 960 screenshot, from the top left; the game in canvas units, 1080 x 1920
// from the bottom left.
constexpr float kPictureWidth = 540.0f;
constexpr float kPictureHeight = 960.0f;
constexpr float kCanvasPerPixel = 2.0f;

inline glm::vec2 PictureToCanvas(glm::vec2 p) {
    return {p.x * kCanvasPerPixel, (kPictureHeight - p.y) * kCanvasPerPixel};
}
inline glm::vec2 CanvasToPicture(glm::vec2 c) {
    return {c.x / kCanvasPerPixel, kPictureHeight - c.y / kCanvasPerPixel};
}

}  // namespace Driver
