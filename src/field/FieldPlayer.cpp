/*
 * Drives the player's walking figure in a field: a caller sets a destination, the navigation agent
 * moves the root, and Update picks standing or walking from the distance left. Awake hands the
 * figure to the Locator, where Instance finds it; Start uses up a pending warp before it sets the
 * speed. UpdateSpeed sets the agent's speed and moveSpeed_ together, so that the steps match the
 * ground covered. A routine started in OnEnable saves the place alongside.
 */
#include "field/FieldPlayer.h"

#include <glm/geometric.hpp>

#include "app/config/GameConfig.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "field/FieldFloor.h"
#include "field/FieldManager.h"
#include "field/PlayerFieldLocationSaver.h"
#include "platform/core/Log.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/model/Animator.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavGeometry.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "player/PlayerManager.h"
#include "player/effects/IPlayerEffectHook.h"
#include "player/effects/cold/AbstractPlayerIceEffect.h"
#include "player/effects/timed/PotionEffects.h"
#include "player/skills/SkillClasses.h"
#include "ui/UIManager.h"
#include "ui/hud/PlayerStatusUI.h"

namespace Quarn::Field {

void FieldPlayer::RegisterTemplate() {
    Engine::Layers::Define(kTapThroughLayerName, kTapThroughLayer);
    Engine::Templates::Register(PrefabPath, [](Engine::Object& root) {
        root.SetName("FieldPlayer");
        root.SetTag("Player");
        // Without the model the handle stays empty, and Animator() then searches from the root
        // itself.
        Engine::Object* figure = Engine::Templates::Instantiate("Models/knight", &root);
        if (figure) figure->SetName(kFigureName);
        // A tap on the figure goes through it to what lies behind.
        root.AddComponent<Engine::CapsuleCollider>(glm::vec3(0.0f, 0.9f, 0.0f), 0.35f, 1.8f);
        root.SetLayer(kTapThroughLayer);
        // The walker never counts as ground or wall of the mesh it walks on.
        root.AddComponent<Engine::NavGeometry>(Engine::NavGeometryMode::Ignore);
        auto& agent = root.AddComponent<Engine::NavAgent>();
        agent.SetSpeed(3.0f);
        // Must stay below AgentGoalDistanceThre: the agent may rest 0.1 short of its goal, and
        // Update turns to idle from 0.3 down. With 0.5 here the figure would stop and go on
        // walking on the spot.
        agent.SetStoppingDistance(0.1f);
        root.AddComponent<FieldObject>().Init(-1, FieldObject::Type::player, "");
        auto& player = root.AddComponent<FieldPlayer>();
        if (figure) player.figure = Engine::Handle<Engine::Object>(*figure);
    });
}

FieldPlayer* FieldPlayer::Instance() {
    return Locator::GetFieldPlayer();
}

// Looks the agent up only while the handle is empty; null if there is none, which the callers here
// check.
Engine::NavAgent* FieldPlayer::Agent() {
    if (!agent_)
        if (auto* agent = GetComponent<Engine::NavAgent>()) agent_ = Engine::Handle<Engine::NavAgent>(agent);
    return agent_.Get();
}

// A failed search stores nothing, so the next call tries again and can find an animator that came
// later.
Engine::Animator* FieldPlayer::Animator() {
    if (!animator_) {
        Engine::Object* root = figure ? figure.Get() : &Owner();
        if (auto* animator = root->GetComponentInChildren<Engine::Animator>(true))
            animator_ = Engine::Handle<Engine::Animator>(animator);
    }
    return animator_.Get();
}

void FieldPlayer::Awake() {
    Locator::ProvideFieldPlayer(this);
}

void FieldPlayer::Start() {
    MoveWarpDstPos();
    // The scene's camera keeps its offset from the figure and goes where it goes.
    if (Engine::Camera* camera = Engine::Camera::Main()) camera->Owner().SetParent(&Owner(), true);
    // Only a dungeon applies the effects, the skill and the speed-up setting at the start;
    // elsewhere the figure walks at plain baseSpeed with a pace of 1.
    FieldManager* manager = Locator::GetFieldManager();
    if (manager && manager->IsDungeon()) {
        UpdateSpeed();
    } else if (Engine::NavAgent* agent = Agent()) {
        agent->SetSpeed(baseSpeed);
        moveSpeed_ = 1.0f;
    }
}

void FieldPlayer::OnEnable() {
    // Ends a loop still on record first, so that its id is not overwritten while it runs.
    StopLocationSave();
    periodicLocationSaveLoop_ = StartRoutine(PeriodicLocationSave());
}

void FieldPlayer::OnDisable() {
    periodicLocationSaveLoop_ = {};
}

void FieldPlayer::Update() {
    Engine::NavAgent* agent = Agent();
    if (!agent || !agent->IsActiveAndEnabled()) return;
    Engine::Animator* animator = Animator();
    if (!animator) return;
    if (agent->RemainingDistance() <= AgentGoalDistanceThre) {
        // Undoes the pace the walk may have left behind, so idle plays at its own speed.
        animator->SetSpeed(1.0f);
        animator->Play(IdleState);
    } else {
        // The walk keeps step with the speed: a quicker figure takes quicker steps.
        animator->SetSpeed(moveSpeed_);
        animator->Play(WalkState);
    }
}

void FieldPlayer::SetDestination(const glm::vec3& pos) {
    if (Engine::NavAgent* agent = Agent()) agent->SetDestination(pos);
}

void FieldPlayer::CancelDestination() {
    // With the goal under its feet the distance left falls below the threshold, and Update turns
    // to idle by itself.
    SetDestination(Owner().Position());
}

// The agent is off while the position is written, so it does not steer against the jump. An agent
// that was already off stays off.
void FieldPlayer::MovePos(const glm::vec3& pos) {
    Engine::NavAgent* agent = Agent();
    const bool wasOn = agent && agent->Enabled();
    if (wasOn) agent->SetEnabled(false);
    Owner().SetPosition(pos);
    if (wasOn) agent->SetEnabled(true);
}

bool FieldPlayer::MoveWarpDstPos() {
    if (!WarpPos) return false;
    const glm::vec3 pos = *WarpPos;
    MovePos(pos);
    Engine::Log::Info("Moved at ({}, {}, {})", pos.x, pos.y, pos.z);
    // The destination is static and outlives the scene; without the reset the next field would
    // warp the figure there again.
    WarpPos.reset();
    return true;
}

float FieldPlayer::CalcSpeed() const {
    float speed =
        baseSpeed * AbstractPlayerIceEffect::GetSpeedDebuffRate() * Quarn::Skill::DungeonRunner::GetSpeedRate();
    if (IPlayerEffectHook* hook = Locator::GetPlayerEffectHook())
        if (auto* elixir = hook->GetEffect<Quarn::PlayerEffect::PaddlerElixirEffect>())
            speed = elixir->CalcSpeed(speed);
    return speed;
}

// Nothing polls for changes, so this has to be called again when an effect, the skill or the
// setting changes. A calculated 3.6 with a speed-up rate of 1.5 gives the agent 5.4 and, over a
// base of 3.0, a pace of 1.8. A base of 0 would divide by zero and gets pace 1.
void FieldPlayer::UpdateSpeed() {
    float speed = CalcSpeed();
    if (GameConfig::DungeonSpeedUP) speed *= GameConfig::DungeonSpeedUPRate;
    if (Engine::NavAgent* agent = Agent()) agent->SetSpeed(speed);
    moveSpeed_ = baseSpeed > 0.0f ? speed / baseSpeed : 1.0f;
}

FieldFloor* FieldPlayer::GetFieldFloor() const {
    return FieldFloor::Nearest(Owner().Position());
}

bool FieldPlayer::IsIndoor(bool updateInfo) {
    if (!updateInfo) return indoor_;
    FieldFloor* floor = GetFieldFloor();
    Engine::Log::Info("floor: {}", floor ? floor->Owner().Name() : std::string("none"));
    // No floor marker in the scene counts as outdoors.
    indoor_ = floor && floor->indoor;
    return indoor_;
}

// Colliders on the target's children count too, so a target whose root has no collider is still
// found.
bool FieldPlayer::IsNear(const Engine::Object& targetObj, const glm::vec3& boxhalf) const {
    for (Engine::Collider* collider : Engine::Physics::OverlapBox(Owner().Position(), boxhalf)) {
        const Engine::Object& o = collider->Owner();
        if (&o == &targetObj || o.IsChildOf(targetObj)) return true;
    }
    return false;
}

// The damage is given as a positive number and negated for AddHP: 10 takes 10 HP away. Sound, HP
// and display are independent, so a missing player or UI skips just its own part.
void FieldPlayer::Damage(int damage, FieldObject::Type /*sourceType*/, bool playSound) {
    if (playSound) Locator::GetSpeaker().PlaySound(SpeakerPaths::damageSE1, 0.4f);
    PlayerManager* player = Locator::GetPlayerManager();
    if (player) player->AddHP(-damage);
    if (UIManager* ui = UIManager::Instance())
        if (Engine::Object* canvas = ui->PlayerStatusCanvas())
            if (auto* status = canvas->GetComponent<PlayerStatusUI>())
                status->ShowPlayerDamage(damage, G::AttributeType::normal);
    // Read after AddHP, so the blow that brings HP to 0 already throws the player out.
    if (player && player->HP() <= 0) FieldManager::EscapeFromDungeon();
}

void FieldPlayer::StopLocationSave() {
    if (periodicLocationSaveLoop_) StopRoutine(periodicLocationSaveLoop_);
    // Clearing the id makes a second call do nothing.
    periodicLocationSaveLoop_ = {};
}

// Checks at once and then after each wait. A turn that comes before the resume has ended saves
// nothing and is made up for 20 s later at the earliest.
Engine::Routine FieldPlayer::PeriodicLocationSave() {
    for (;;) {
        // Only once the field has put the figure back where it was, so that the start's place is never lost.
        if (FieldManager* manager = Locator::GetFieldManager(); manager && manager->EndResumePosition())
            PlayerFieldLocationSaver::Save(Owner().Position(), manager->FieldName());
        co_await Engine::Seconds(LocationSaveIntervalSec);
    }
}

}  // namespace Quarn::Field
