/*
 * Handles a press and then the view in each frame. PickObject is the one gate for presses, with
 * its checks of interface and battle; PickMapObject adds the tag and PressedOn adds the pointer
 * and a given target. For the view, an orbit camera on the same object gets the player's point as
 * its target and sets the fog; without one the camera itself is placed above the player at
 * cameraHeight_.
 */
#include "worldmap/camera/MapCamera.h"

#include <algorithm>

#include "app/db/MapObjectRemoval.h"
#include "app/registry/Locator.h"
#include "battle/BattleManager.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/OrbitCamera.h"
#include "platform/ui/EventSystem.h"
#include "player/PlayerManager.h"
#include "worldmap/MapObject.h"
#include "worldmap/areas/MapAreaUtil.h"
#include "worldmap/spawner/MapPosition.h"

glm::vec2 MapCamera::FogAt(float viewDistance) {
    // At a view distance of 30 the fog runs from 40 to 160, since 25 would be too near; at 200 it
    // runs from 195 to 315.
    const float start = std::max(kFogStart, viewDistance - kFogBeforePlayer);
    return {start, start + kFogDepth};
}

void MapCamera::SetCameraHeight(float height) {
    cameraHeight_ = std::clamp(height, kMinHeight, kMaxHeight);
}

Engine::Object* MapCamera::PickObject(const Engine::Object& camera, glm::vec2 screen, glm::vec2 screenSize) {
    auto& widgets = Engine::Ui::EventSystem::Get();
    if (widgets.IsPointerOverUI() || widgets.IsPressTaken(0)) return nullptr;
    if (BattleManager* battle = Locator::GetBattleManager(); battle && battle->BattleMode()) return nullptr;
    auto* eye = camera.GetComponent<Engine::Camera>();
    if (!eye) return nullptr;
    Engine::Ray ray = eye->ScreenPointToRay(screen, screenSize);
    // No layer mask is passed and this one hit decides: an untagged collider in front of a map
    // object makes PickMapObject give null rather than look behind it.
    std::optional<Engine::RaycastHit> hit = Engine::Physics::Raycast(ray.origin, ray.direction);
    if (!hit || !hit->object) return nullptr;
    Engine::Log::Info("{}", hit->object->Name());
    return hit->object;
}

Engine::Object* MapCamera::PickMapObject(const Engine::Object& camera, glm::vec2 screen, glm::vec2 screenSize) {
    Engine::Object* hit = PickObject(camera, screen, screenSize);
    return hit && hit->CompareTag(kMapObjectTag) ? hit : nullptr;
}

bool MapCamera::PressedOn(const Engine::Object& target) {
    if (!Engine::Input::PointerDown(0)) return false;
    Engine::Camera* eye = Engine::Camera::Main();
    if (!eye) return false;
    Engine::Object* hit = PickObject(eye->Owner(), Engine::Input::PointerPosition(0), Engine::Input::kCanvasSize);
    // The hit may be a child that carries the collider, so parts of the target count as the
    // target.
    return hit && (hit == &target || hit->IsChildOf(target));
}

void MapCamera::SendClick(Engine::Object& target) {
    for (MapObject* object : target.GetComponents<MapObject>()) object->OnClick();
}

std::optional<glm::vec3> MapCamera::PlayerPoint() {
    if (PlayerManager* player = Locator::GetPlayerManager())
        if (Engine::Object* avatar = player->AvatarTransform()) return avatar->Position();
    // Reached when there is no player manager or it has no avatar yet; the point then lies at
    // height 0.
    if (std::optional<Engine::GeoPosition> here = MapPosition::Current()) {
        glm::dvec2 at = Quarn::WorldMap::Areas::MapAreaUtil::ToWorld(here->latitude, here->longitude);
        return glm::vec3(static_cast<float>(at.x), 0.0f, static_cast<float>(at.y));
    }
    return std::nullopt;
}

void MapCamera::Update() {
    // The press is handled before this method moves the view, so the ray starts from the camera
    // the player was looking through.
    if (Engine::Input::PointerDown(0))
        if (Engine::Object* target =
                PickMapObject(Owner(), Engine::Input::PointerPosition(0), Engine::Input::kCanvasSize))
            SendClick(*target);
    std::optional<glm::vec3> point = PlayerPoint();
    // With neither avatar nor location, the camera and the fog stay as they are.
    if (!point) return;
    if (auto* orbit = Owner().GetComponent<Engine::OrbitCamera>()) {
        // The orbit camera keeps its tilt and distance around the player.
        orbit->SetTarget(*point);
        // The fog begins about the player however far the view is pulled back: zoomed out, more of the land shows
        // rather than a wall of fog. At the starting distance it lies where the map's air puts it.
        Engine::Atmosphere& air = Engine::Atmosphere::Current();
        const glm::vec2 fog = FogAt(orbit->Distance());
        air.fogStart = fog.x;
        air.fogEnd = fog.y;
    } else {
        Owner().SetPosition({point->x, cameraHeight_, point->z});
        // Looks straight down and keeps the camera's own yaw, while any roll is dropped.
        if (isRotate_) Owner().SetEulerAngles({90.0f, Owner().EulerAngles().y, 0.0f});
    }
}
