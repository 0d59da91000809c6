#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace Engine {

class Object;

// The play view of the map: the owner circles a target at a distance, tilted down by a pitch and turned by a yaw
// (0 looks north, along +z). Zoom and tilt stay within their limits. Place it on the object with the Camera.
//
// The target is a point, or an object that it follows as it moves. With touch controls on, a drag on the world
// turns the view (across: yaw, up and down: tilt) and a pinch or the wheel zooms; a press that a widget takes never
// turns it, and while the view is locked over the interface neither does a drag or pinch that starts over any
// widget (a window lying open on the map).
class OrbitCamera : public Component {
  public:
    // Degrees of turn for each canvas unit dragged, and the zoom of one wheel notch.
    static constexpr float kDegreesPerCanvasUnit = 0.15f;
    static constexpr float kZoomPerNotch = 1.15f;

    const glm::vec3& Target() const { return target_; }
    // A fixed point; ends any following.
    void SetTarget(const glm::vec3& target);
    // Follows the object from now on, until it is gone (the target then stays where it was last).
    void SetFollowTarget(Object* object);
    Object* FollowTarget() const { return follow_.Get(); }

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

    // Drag to turn and pinch to zoom; off until switched on.
    void SetTouchControls(bool on);
    bool TouchControls() const { return touchControls_; }
    void SetLockOverInterface(bool locked) { lockOverInterface_ = locked; }
    bool LockOverInterface() const { return lockOverInterface_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    void AddHandler();
    void RemoveHandler();

    glm::vec3 target_{0.0f};
    Handle<Object> follow_;
    float distance_ = 30.0f;
    float pitch_ = 50.0f;
    float yaw_ = 0.0f;
    float minDistance_ = 8.0f;
    float maxDistance_ = 80.0f;
    float minPitch_ = 25.0f;
    float maxPitch_ = 80.0f;

    bool touchControls_ = false;
    bool lockOverInterface_ = false;
    bool dragging_ = false;
    glm::vec2 last_{0.0f};
    int handler_ = 0;
};

}  // namespace Engine
