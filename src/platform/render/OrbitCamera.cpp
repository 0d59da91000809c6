#include "platform/render/OrbitCamera.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Object.h"

namespace Engine {

void OrbitCamera::SetDistance(float distance) {
    distance_ = std::clamp(distance, minDistance_, maxDistance_);
}

void OrbitCamera::SetPitch(float degrees) {
    pitch_ = std::clamp(degrees, minPitch_, maxPitch_);
}

void OrbitCamera::SetDistanceLimits(float minDistance, float maxDistance) {
    minDistance_ = minDistance;
    maxDistance_ = std::max(minDistance, maxDistance);
    SetDistance(distance_);
}

void OrbitCamera::SetPitchLimits(float minDegrees, float maxDegrees) {
    minPitch_ = minDegrees;
    maxPitch_ = std::max(minDegrees, maxDegrees);
    SetPitch(pitch_);
}

void OrbitCamera::Orbit(float yawDegrees, float pitchDegrees) {
    yaw_ += yawDegrees;
    SetPitch(pitch_ + pitchDegrees);
}

void OrbitCamera::Apply() {
    // Yaw about the vertical, then pitch about the camera's own right axis: a positive pitch looks down.
    glm::quat rotation = glm::angleAxis(glm::radians(yaw_), glm::vec3(0, 1, 0)) *
                         glm::angleAxis(glm::radians(pitch_), glm::vec3(1, 0, 0));
    glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
    Owner().SetRotation(rotation);
    Owner().SetPosition(target_ - forward * distance_);
}

}  // namespace Engine
