/*
 * Builds the avatar object and moves it each frame. Update asks TargetPosition for the device's
 * place in the world and hands it to Follow, which moves the avatar itself, while Face and Play
 * act on the figure below it. They reach that figure through the handle Make stores in
 * PlayerHeading; without it the avatar still moves, but neither turns nor changes its animation.
 */
#include "worldmap/avatar/PlayerAvatar.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/Templates.h"
#include "platform/location/GeoFrame.h"
#include "platform/model/Animator.h"
#include "worldmap/areas/MapAreaUtil.h"
#include "worldmap/avatar/DonutAccessRangeMarker.h"
#include "worldmap/avatar/PlayerHeading.h"
#include "worldmap/spawner/MapPosition.h"

Engine::Object& PlayerAvatar::Make() {
    Engine::Object& avatar = Engine::Object::Create(kObjectName);
    avatar.SetTag(kTag);
    // Without a position yet, the avatar stays where it was created until the first Follow puts it
    // on its target.
    if (std::optional<glm::vec3> at = TargetPosition()) avatar.SetPosition(*at);
    Engine::Object* model = Engine::Templates::Instantiate(kModelPath, &avatar);
    if (model) {
        model->SetName(kModelName);
        // Larger than life, like everything that stands on the map, so that the player finds the figure at once.
        model->SetLocalScale(kModelScale);
    }
    if (Engine::Object* ring = Engine::Templates::Instantiate(DonutAccessRangeMarker::kModelPath, &avatar)) {
        ring->SetName("AccessRange");
        ring->AddComponent<DonutAccessRangeMarker>();
    }
    auto& heading = avatar.AddComponent<PlayerHeading>();
    if (model) heading.targetTrans = Engine::Handle<Engine::Object>(*model);
    avatar.AddComponent<PlayerAvatar>();
    return avatar;
}

std::optional<glm::vec3> PlayerAvatar::TargetPosition() {
    // Before the map has its middle there is no world to stand in.
    if (!Engine::MapOrigin::IsSet()) return std::nullopt;
    std::optional<Engine::GeoPosition> here = MapPosition::Current();
    if (!here) return std::nullopt;
    const glm::dvec2 at = Quarn::WorldMap::Areas::MapAreaUtil::ToWorld(here->latitude, here->longitude);
    return glm::vec3(static_cast<float>(at.x), 0.0f, static_cast<float>(at.y));
}

void PlayerAvatar::Update() {
    if (std::optional<glm::vec3> target = TargetPosition()) Follow(*target, Engine::Clock::DeltaTime());
}

bool PlayerAvatar::Follow(const glm::vec3& target, float seconds) {
    const glm::vec3 at = Owner().Position();
    // Height is left out, so the distance is measured along the ground and the avatar keeps its
    // own y.
    const glm::vec3 way{target.x - at.x, 0.0f, target.z - at.z};
    const float distance = std::hypot(way.x, way.z);
    // The first call puts the avatar on its target whatever the distance; after that only a gap of
    // 60 or more is jumped.
    if (!placed_ || distance >= kLeapDistance) {
        placed_ = true;
        Owner().SetPosition({target.x, at.y, target.z});
        Play("idle");
        walking_ = false;
        return false;
    }
    float step = 0.0f;
    if (distance > 1e-3f && seconds > 0.0f) {
        // 10 behind gives a speed of 25 a second, so 2.5 in a frame of 0.1 s; 0.4 behind would
        // give 1.0, and the floor of 1.4 applies. The step is cut to the distance so that it can't
        // overshoot.
        const float speed = std::max(kWalkSpeed, distance * kCatchUpPerSecond);
        step = std::min(distance, speed * seconds);
        Owner().SetPosition(at + way * (step / distance));
        Face(way, seconds);
    }
    // Covering at least 0.35 a second counts as walking at once. Anything slower must last 0.3 s
    // before the figure goes idle, so a short pause between two positions doesn't break the walk.
    if (seconds > 0.0f && step / seconds >= kWalkSpeed * 0.25f) {
        stillFor_ = 0.0f;
        walking_ = true;
    } else {
        stillFor_ += seconds;
        if (stillFor_ >= kIdleAfterSec) walking_ = false;
    }
    Play(walking_ ? "walk" : "idle");
    return walking_;
}

void PlayerAvatar::Face(const glm::vec3& way, float seconds) {
    auto* heading = Owner().GetComponent<PlayerHeading>();
    if (heading && heading->CompassHeading()) return;
    Engine::Object* model = heading ? heading->targetTrans.Get() : nullptr;
    if (!model) return;
    const float wanted = glm::degrees(std::atan2(way.x, way.z));
    const float now = model->LocalEulerAngles().y;
    // The remainder picks the shorter way round: from 170 to -170 the difference of -340 becomes
    // 20. The turn is then capped by the frame's time, at 10.8 degrees for 0.02 s.
    const float turn = std::remainder(wanted - now, 360.0f);
    const float most = kTurnDegreesPerSecond * seconds;
    model->SetLocalEulerAngles({0.0f, now + std::clamp(turn, -most, most), 0.0f});
}

void PlayerAvatar::Play(std::string_view state) {
    auto* heading = Owner().GetComponent<PlayerHeading>();
    Engine::Object* model = heading ? heading->targetTrans.Get() : nullptr;
    auto* animator = model ? model->GetComponent<Engine::Animator>() : nullptr;
    // Follow comes here every frame, so the animator is asked only when the state changes.
    if (animator && animator->CurrentState() != state) animator->Play(state);
}
