#pragma once

#include <glm/glm.hpp>

namespace Engine {

// Where the canvas sits in a window: the picture is scaled to fit, keeping its shape, and centred, so bars fill
// the rest. Positions in the window run from the top left in window points; on the canvas from the bottom left,
// y up, 1080 x 1920 units.
struct CanvasMapping {
    glm::vec2 windowSize{540.0f, 960.0f};
    glm::vec2 canvasSize{1080.0f, 1920.0f};

    // The canvas area in window points: top left corner and size.
    glm::vec2 Offset() const;
    float Scale() const;
    glm::vec2 WindowToCanvas(glm::vec2 windowPoint) const;
    glm::vec2 CanvasToWindow(glm::vec2 canvasPoint) const;
};

}  // namespace Engine
