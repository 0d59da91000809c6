/*
 * Keeps a list of the enabled cameras and does the maths between world space and screen pixels.
 * Enabling and disabling a camera adds it to and removes it from the list, which Active and Main
 * read. Both screen conversions use the same view and projection matrices, so they undo each other
 * for a given picture size.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Object.h"

namespace Engine {
namespace {

// Holds plain pointers in the order of enabling and owns none of them.
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

void Camera::OnEnable() {
    Registry().push_back(this);
}

void Camera::OnDisable() {
    auto& cameras = Registry();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

// Sorts a copy, so the list itself keeps its order and a caller may enable or disable cameras
// while walking the result.
std::vector<Camera*> Camera::Active() {
    std::vector<Camera*> cameras = Registry();
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        if (a->depth_ != b->depth_) return a->depth_ < b->depth_;
        return a->CreationOrder() < b->CreationOrder();
    });
    return cameras;
}

// Same ordering as Active, found in one pass without a copy; null when no camera is enabled.
Camera* Camera::Main() {
    Camera* best = nullptr;
    for (Camera* c : Registry())
        if (!best || c->depth_ < best->depth_ ||
            (c->depth_ == best->depth_ && c->CreationOrder() < best->CreationOrder()))
            best = c;
    return best;
}

glm::mat4 Camera::ViewMatrix() const {
    // The inverse of the owner's rotation and position; scale does not affect the view.
    glm::mat4 rotation = glm::mat4_cast(glm::conjugate(Owner().Rotation()));
    // translate multiplies on the right, so a point is first moved by the negated position and
    // then turned.
    return glm::translate(rotation, -Owner().Position());
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView_), aspect, near_, far_);
}

glm::vec3 Camera::WorldToScreen(const glm::vec3& world, glm::vec2 screenSize) const {
    glm::mat4 view = ViewMatrix();
    glm::vec4 eye = view * glm::vec4(world, 1.0f);
    glm::vec4 clip = ProjectionMatrix(screenSize.x / screenSize.y) * eye;
    glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // With x of 0.5 in a picture 1080 wide, the pixel is 1.5 * 0.5 * 1080 = 810. Behind the camera
    // w is negative and x and y come out mirrored, so check z first.
    return {(ndc.x + 1.0f) * 0.5f * screenSize.x, (ndc.y + 1.0f) * 0.5f * screenSize.y, eye.z};
}

Ray Camera::ScreenPointToRay(glm::vec2 screen, glm::vec2 screenSize) const {
    glm::mat4 inverse = glm::inverse(ProjectionMatrix(screenSize.x / screenSize.y) * ViewMatrix());
    glm::vec2 ndc = screen / screenSize * 2.0f - 1.0f;
    // Depth runs from -1 at the near plane to 1 at the far plane, matching the projection's NO
    // form.
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w;
    glm::vec3 b = glm::vec3(farPoint) / farPoint.w;
    return {a, glm::normalize(b - a)};
}

bool IntersectGround(const Ray& ray, float height, glm::vec3& hit) {
    if (std::abs(ray.direction.y) < 1e-6f) return false;
    // From y = 10 with direction y = -0.5 to height 0, t is 20. A negative t lies behind the
    // origin, and hit is then left untouched.
    float t = (height - ray.origin.y) / ray.direction.y;
    if (t < 0.0f) return false;
    hit = ray.GetPoint(t);
    return true;
}

}  // namespace Engine
