#include "start/YardCamera.h"

#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/OrbitCamera.h"
#include "start/TreasureChest.h"

namespace Hollowmere {
namespace {

constexpr float kZoomPerNotch = 1.15f;
constexpr float kDegreesPerCanvasUnit = 0.15f;
constexpr float kWalkMetresPerSecond = 6.0f;  // brisker than walking, to get around the yard
// A press that moves less than this, canvas units, is a tap and not a turn of the view.
constexpr float kTapSlop = 24.0f;
// The picture the world is drawn into is half the canvas in each direction.
constexpr float kPixelsPerCanvasUnit = 0.5f;
constexpr glm::vec2 kPicture{540, 960};

}  // namespace

void YardCamera::OnEnable() {
    handler_ = Engine::Input::AddHandler(0, [this](const Engine::InputEvent& e) {
        auto* orbit = GetComponent<Engine::OrbitCamera>();
        if (!orbit) return false;
        using T = Engine::InputEventType;
        switch (e.type) {
            case T::Pinch:
                orbit->Zoom(std::pow(kZoomPerNotch, e.zoom));
                return true;
            case T::PointerDown:
                dragging_ = true;
                last_ = e.position;
                pressed_ = e.position;
                return true;
            case T::PointerMove:
                if (!dragging_) return false;
                orbit->Orbit((e.position.x - last_.x) * kDegreesPerCanvasUnit,
                             (last_.y - e.position.y) * kDegreesPerCanvasUnit);
                last_ = e.position;
                return true;
            case T::PointerUp:
                if (dragging_ && glm::distance(e.position, pressed_) < kTapSlop) TapAt(e.position);
                dragging_ = false;
                return true;
            case T::PointerCancel:
                dragging_ = false;
                return true;
            default:
                return false;
        }
    });
}

void YardCamera::TapAt(glm::vec2 canvas) {
    auto* camera = GetComponent<Engine::Camera>();
    if (!camera) return;
    Engine::Ray ray = camera->ScreenPointToRay(canvas * kPixelsPerCanvasUnit, kPicture);
    auto hit = Engine::Physics::Raycast(ray.origin, ray.direction, camera->FarClip());
    if (!hit || !hit->object) return;
    if (auto* chest = hit->object->GetComponentInParent<TreasureChest>()) chest->Open();
}

void YardCamera::OnDisable() {
    Engine::Input::RemoveHandler(handler_);
}

void YardCamera::Update() {
    auto* orbit = GetComponent<Engine::OrbitCamera>();
    glm::vec2 axis = Engine::Input::WalkAxis();
    if (!orbit || axis == glm::vec2(0.0f)) return;
    // North is the way the view faces, turned by its yaw.
    float yaw = glm::radians(orbit->Yaw());
    glm::vec3 north{std::sin(yaw), 0, std::cos(yaw)};
    glm::vec3 east{north.z, 0, -north.x};
    float step = kWalkMetresPerSecond * Engine::Clock::DeltaTime();
    orbit->SetTarget(orbit->Target() + (north * axis.y + east * axis.x) * step);
}

}  // namespace Hollowmere
