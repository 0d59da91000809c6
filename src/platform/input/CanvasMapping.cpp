/*
 * Converts points between window and canvas with one shared scale and offset, flipping y.
 */
#include "platform/input/CanvasMapping.h"

#include <algorithm>

namespace Engine {

float CanvasMapping::Scale() const {
    // A window without area gets 1, so WindowToCanvas never divides by zero.
    if (windowSize.x <= 0.0f || windowSize.y <= 0.0f) return 1.0f;
    return std::min(windowSize.x / canvasSize.x, windowSize.y / canvasSize.y);
}

glm::vec2 CanvasMapping::Offset() const {
    // A 1000 x 960 window gives scale 0.5 and offset (230, 0).
    return (windowSize - canvasSize * Scale()) * 0.5f;
}

glm::vec2 CanvasMapping::WindowToCanvas(glm::vec2 windowPoint) const {
    glm::vec2 p = (windowPoint - Offset()) / Scale();
    return {p.x, canvasSize.y - p.y};
}

glm::vec2 CanvasMapping::CanvasToWindow(glm::vec2 canvasPoint) const {
    glm::vec2 flipped{canvasPoint.x, canvasSize.y - canvasPoint.y};
    return flipped * Scale() + Offset();
}

}  // namespace Engine
