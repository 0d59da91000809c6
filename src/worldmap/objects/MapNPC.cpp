/*
 * Turns each merchant toward the avatar on every update and opens the talk on a tap. All merchants
 * share one cached avatar handle.
 */
#include "worldmap/objects/MapNPC.h"

#include <cmath>

#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "ui/UIManager.h"

namespace {

// The avatar, found once for every merchant.
Engine::Handle<Engine::Object> gAvatar;

Engine::Object* Avatar() {
    if (!gAvatar) gAvatar = Engine::Handle<Engine::Object>(Engine::World::Get().Find("Avatar"));
    return gAvatar.Get();
}

}  // namespace

void MapNPC::Update() {
    Engine::Object* avatar = Avatar();
    if (!avatar) return;
    const glm::vec3 way = avatar->Position() - Owner().Position();
    // Within 1 mm horizontally there is no usable direction, so the old facing stays.
    if (way.x * way.x + way.z * way.z < 1e-6f) return;
    // Yaw 0 faces +z; an avatar straight along +x gives 90.
    const float yaw = glm::degrees(std::atan2(way.x, way.z));
    Owner().SetEulerAngles({0.0f, yaw, 0.0f});
}

void MapNPC::OnClick() {
    if (!InReach()) return;
    if (RefuseWhenDisturbed()) return;
    if (UIManager* ui = UIManager::Instance()) ui->StartCommucation(Owner());
    RaiseNearEnemies(0, 9, kNoticeHalfSize);
}
