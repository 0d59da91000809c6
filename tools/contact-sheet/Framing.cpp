/*
 * Finds where a camera must stand so that a set of points fills a picture. FramePoints makes a
 * first guess from the points' bounding box, then corrects it by measuring what the camera sees
 * with ScreenBounds. It moves the camera's own object and sets its clip planes, keeping its field
 * of view.
 */
#include "Framing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Object.h"
#include "platform/render/Camera.h"

namespace Engine::Sheet {

glm::vec4 ScreenBounds(const Camera& camera, const std::vector<glm::vec3>& points, glm::vec2 size) {
    constexpr float kFar = std::numeric_limits<float>::max();
    // Starts inside out so that the first point sets all four sides; with no points it stays so.
    glm::vec4 box{kFar, kFar, -kFar, -kFar};
    for (const glm::vec3& p : points) {
        const glm::vec3 s = camera.WorldToScreen(p, size);
        box = {std::min(box.x, s.x), std::min(box.y, s.y), std::max(box.z, s.x), std::max(box.w, s.y)};
    }
    return box;
}

void FramePoints(Camera& camera, const std::vector<glm::vec3>& points, glm::vec3 towardCamera, glm::vec2 size,
                 float fill) {
    if (points.empty() || size.x <= 0 || size.y <= 0) return;
    glm::vec3 low = points.front(), high = points.front();
    for (const glm::vec3& p : points) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // The floor keeps the distance above zero for a single point.
    const float radius = std::max(glm::length(high - low) * 0.5f, 0.01f);
    const glm::vec3 direction = glm::normalize(towardCamera);
    const float halfView = glm::radians(camera.FieldOfView()) * 0.5f;
    glm::vec3 target = (low + high) * 0.5f;
    float distance = radius / std::sin(halfView);
    Object& eye = camera.Owner();
    auto place = [&] {
        eye.SetPosition(target + direction * distance);
        eye.LookAt(target);
        // Near and far hug the thing, so that depth keeps its precision whatever its size.
        camera.SetClipPlanes(std::max(distance - radius * 1.5f, distance * 0.02f), distance + radius * 1.5f);
    };
    for (int pass = 0; pass < 6; ++pass) {
        place();
        const glm::vec4 box = ScreenBounds(camera, points, size);
        const glm::vec2 extent{box.z - box.x, box.w - box.y};
        if (extent.x <= 0 && extent.y <= 0) break;
        // The screen offset of the box's middle, turned into a step across the view at the target's depth.
        const glm::vec2 off = (glm::vec2(box.x, box.y) + glm::vec2(box.z, box.w)) * 0.5f - size * 0.5f;
        const float metresPerPixel = 2.0f * distance * std::tan(halfView) / size.y;
        // Uses the distance this pass was measured at, so it must come before the distance
        // changes.
        target += (eye.Right() * off.x + eye.Up() * off.y) * metresPerPixel;
        // With fill 0.84 and 512 pixels the goal is 430; a box 215 pixels wide halves the
        // distance.
        distance *= std::max(extent.x / (fill * size.x), extent.y / (fill * size.y));
    }
    // The last pass changed target and distance after placing the camera.
    place();
}

}  // namespace Engine::Sheet
