#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace Engine {
class Camera;
}

namespace Engine::Sheet {

// Aims `camera` so that `points` (world space) fill a picture of `size` pixels: seen from the direction
// `towardCamera`, their box on screen takes `fill` of the picture's width or height, whichever it meets first, and
// sits in the middle. Perspective makes the fit an estimate, so it is refined over a few passes.
void FramePoints(Camera& camera, const std::vector<glm::vec3>& points, glm::vec3 towardCamera, glm::vec2 size,
                 float fill);

// The box the points cover on the camera's picture of `size`, pixels from the bottom left: min in xy, max in zw.
glm::vec4 ScreenBounds(const Camera& camera, const std::vector<glm::vec3>& points, glm::vec2 size);

}  // namespace Engine::Sheet
