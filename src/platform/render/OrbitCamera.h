#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace Engine {

// The play view of the map: the owner circles a target at a distance, tilted down by a pitch and turned by a yaw
// (0 looks north, along +z). Zoom and tilt stay within their limits. Place it on the object with the Camera.
class OrbitCamera : public Component {
  public:
    const glm::vec3& Target() const { return target_; }
    void SetTarget(const glm::vec3& target) { target_ = target; }
    float Distance() const { return distance_; }
    void SetDistance(float distance);
    float Pitch() const { return pitch_; }  // degrees below the horizon
    void SetPitch(float degrees);
    float Yaw() const { return yaw_; }  // degrees clockwise seen from above
    void SetYaw(float degrees) { yaw_ = degrees; }
    void SetDistanceLimits(float minDistance, float maxDistance);
    void SetPitchLimits(float minDegrees, float maxDegrees);

    // A factor above 1 moves closer, as a pinch does.
    void Zoom(float factor) { SetDistance(distance_ / factor); }
    void Orbit(float yawDegrees, float pitchDegrees);
    // Places the owner now; LateUpdate does it every frame.
    void Apply();

  protected:
    void LateUpdate() override { Apply(); }

  private:
    glm::vec3 target_{0.0f};
    float distance_ = 30.0f;
    float pitch_ = 50.0f;
    float yaw_ = 0.0f;
    float minDistance_ = 8.0f;
    float maxDistance_ = 80.0f;
    float minPitch_ = 25.0f;
    float maxPitch_ = 80.0f;
};

}  // namespace Engine
