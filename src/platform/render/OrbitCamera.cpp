/*
 * Keeps its owner on a sphere around a target and turns drags and pinches into yaw, pitch and
 * distance. The view setters and the input handler only change stored numbers; LateUpdate takes
 * the target from a followed object, if there is one, and Apply then writes the owner's rotation
 * and position.
 */
#include "platform/render/OrbitCamera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Object.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"

namespace Engine {

void OrbitCamera::SetTarget(const glm::vec3& target) {
    target_ = target;
    follow_ = nullptr;
}

void OrbitCamera::SetFollowTarget(Object* object) {
    follow_ = object;
    // Taken at once, so that an Apply before the next LateUpdate already looks at the object. Null
    // ends the following and leaves the target in place.
    if (object) target_ = object->Position();
}

void OrbitCamera::SetDistance(float distance) {
    distance_ = std::clamp(distance, minDistance_, maxDistance_);
}

void OrbitCamera::SetPitch(float degrees) {
    pitch_ = std::clamp(degrees, minPitch_, maxPitch_);
}

void OrbitCamera::SetDistanceLimits(float minDistance, float maxDistance) {
    minDistance_ = minDistance;
    // std::clamp needs a low bound no higher than the high one: limits of 10 and 5 become 10 and
    // 10. The current distance is then clamped anew.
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

void OrbitCamera::LateUpdate() {
    if (auto* followed = follow_.Get()) target_ = followed->Position();
    Apply();
}

void OrbitCamera::Apply() {
    // Yaw about the vertical, then pitch about the camera's own right axis: a positive pitch looks down.
    glm::quat rotation = glm::angleAxis(glm::radians(yaw_), glm::vec3(0, 1, 0)) *
                         glm::angleAxis(glm::radians(pitch_), glm::vec3(1, 0, 0));
    // At yaw 0, pitch 50 and distance 30, forward is about (0, -0.77, 0.64), which puts the owner
    // 23 above the target and 19.3 back along z.
    glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
    Owner().SetRotation(rotation);
    Owner().SetPosition(target_ - forward * distance_);
}

void OrbitCamera::SetTouchControls(bool on) {
    if (on == touchControls_) return;
    touchControls_ = on;
    if (on && IsActiveAndEnabled())
        AddHandler();
    else
        RemoveHandler();
}

void OrbitCamera::OnEnable() {
    if (touchControls_) AddHandler();
}

void OrbitCamera::OnDisable() {
    RemoveHandler();
}

void OrbitCamera::AddHandler() {
    if (handler_) return;
    // Beneath the widgets, which see every event first; the camera never keeps an event from the rest of the world,
    // so a tap still reaches the map's objects.
    handler_ = Input::AddHandler(0, [this](const InputEvent& e) {
        auto& widgets = Ui::EventSystem::Get();
        bool blocked = lockOverInterface_ && widgets.IsPointerOverUI();
        using T = InputEventType;
        switch (e.type) {
            case T::Pinch:
                // A zoom of 2 gives 1.3225 and takes a distance of 30 to about 22.7; -1 takes it
                // out to 34.5.
                if (!blocked) Zoom(std::pow(kZoomPerNotch, e.zoom));
                break;
            case T::PointerDown:
                if (e.pointer == 0) {
                    // Settled at the press: a drag begun on the world keeps turning the view as it
                    // passes over a widget.
                    dragging_ = !blocked && !widgets.IsPressTaken(0);
                    last_ = e.position;
                }
                break;
            case T::PointerMove:
                if (e.pointer == 0 && dragging_ && Input::PointerHeld(0)) {
                    Orbit((e.position.x - last_.x) * kDegreesPerCanvasUnit,
                          (last_.y - e.position.y) * kDegreesPerCanvasUnit);
                    // Each move counts from the one before, so 100 units turn 15 degrees however
                    // many events carry them.
                    last_ = e.position;
                }
                break;
            case T::PointerUp:
            case T::PointerCancel:
                if (e.pointer == 0) dragging_ = false;
                break;
            default:
                break;
        }
        return false;
    });
}

void OrbitCamera::RemoveHandler() {
    if (!handler_) return;
    Input::RemoveHandler(handler_);
    handler_ = 0;
    dragging_ = false;
}

}  // namespace Engine
