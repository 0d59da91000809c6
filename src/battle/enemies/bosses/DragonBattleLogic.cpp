#include "battle/enemies/bosses/DragonBattleLogic.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "battle/BattleManager.h"
#include "battle/damage/TargetPart.h"
#include "battle/effects/EnemyFlyEffect.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/model/Animator.h"
#include "platform/render/ParticleSystem.h"

namespace {

constexpr const char* kBreathPoint = "mouth";
constexpr const char* kMagicCirclePath = "Prefabs/Effect/RitualCircle";

}  // namespace

const EnemyBattleLogic::AttackAttribute DragonBattleLogic::sBaseAtkAttr{
    {G::AttributeType::blow, 100}, {G::AttributeType::thrust, 50}, {G::AttributeType::slash, 50}};

DragonBattleLogic::CycleMove DragonBattleLogic::CycleMoveAt(int enemyTurn) {
    switch (enemyTurn % 12) {
        case 1:
        case 7:
            return CycleMove::angry;
        case 2:
        case 3:
        case 9:
            return CycleMove::attack;
        case 4:
            return CycleMove::fly;
        case 5:
        case 11:
            return CycleMove::ready_breath;
        case 6:
        case 0:
            return CycleMove::breath;
        case 8:
            return CycleMove::seal_skill;
        case 10:
            return CycleMove::stun_attack;
        default:
            throw std::logic_error("Not implmented");
    }
}

void DragonBattleLogic::Start() {
    EnemyBattleLogic::Start();
    // The breath streams from the jaws; it waits there, unlit, until the dragon breathes.
    Engine::Object* mouth = Owner().FindDeep(kBreathPoint);
    Engine::Object& at = mouth ? *mouth : Owner();
    auto& particles = at.AddComponent<Engine::ParticleSystem>();
    Engine::ParticleSettings& s = particles.Settings();
    s.rate = 90.0f;
    s.lifetime = 0.9f;
    s.lifetimeJitter = 0.3f;
    s.speed = 7.0f;
    s.speedJitter = 2.0f;
    s.spread = 14.0f;
    s.gravity = {0.0f, 0.4f, 0.0f};
    s.startSize = 0.5f;
    s.endSize = 1.8f;
    s.maxParticles = 200;
    TuneBreath(particles);
    // Particles leave along the owner's up: turn the point so that up runs out of the mouth.
    at.SetLocalRotation(at.LocalRotation() * glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
    particles.Stop();
    particles.Clear();
    breathParticle_ = Engine::Handle<Engine::ParticleSystem>(&particles);
}

bool DragonBattleLogic::IsFlying() {
    return Owner().GetComponent<EnemyFlyEffect>() != nullptr;
}

void DragonBattleLogic::EndTurn() {
    EnemyBattleLogic::EndTurn();
    if (!IsFlying()) flyFlag_ = false;
}

void DragonBattleLogic::SetUpParts(const AttackAttribute& head, const AttackAttribute& wing) {
    using Quarn::Battle::TargetPart;
    BattleManager* battle = pBattleManager();
    if (!battle) return;
    std::vector<TargetPart> parts;
    parts.emplace_back("Battle/head_part", TargetPart::ConvertAttributeInfo(head), 1.8f);
    parts.emplace_back("Battle/wing_part", TargetPart::ConvertAttributeInfo(wing), 0.5f);
    battle->SetTargetController(std::make_unique<Quarn::Battle::AttackTargetController>(std::move(parts)));
    if (Quarn::Battle::EnemyBattleMotionController* motion = battle->MyEnemyBattleMotionController()) {
        Engine::Handle<DragonBattleLogic> self(this);
        motion->MotionNameOverWriter = [self](const std::string& name) {
            return self.Get() ? self.Get()->FlyPrefix() + name : name;
        };
    }
}

Engine::Routine DragonBattleLogic::CycleMoveRoutine(CycleMove move) {
    switch (move) {
        case CycleMove::angry:
            return NoMove(Utility::Translate("move/enemy_looks_angry", true));
        case CycleMove::attack:
            return NormalAttack(sBaseAtkAttr, true, 1.0f);
        case CycleMove::fly:
            return Fly();
        case CycleMove::ready_breath:
            return ReadyBreath();
        case CycleMove::breath:
            return Breath();
        case CycleMove::seal_skill:
            return DragonSealSkill();
        case CycleMove::stun_attack:
            return StunAttack(sBaseAtkAttr, 10, true);
    }
    throw std::logic_error("Not implmented");
}

Engine::Routine DragonBattleLogic::NoMove(std::string moveText) {
    co_await ShowMovePanel(std::move(moveText), 0);
}

Engine::Routine DragonBattleLogic::Fly() {
    EnemyFlyEffect& flight = Owner().AddComponent<EnemyFlyEffect>();
    flyFlag_ = true;
    flight.Init(100, 4);
    if (Engine::Animator* animator = Owner().GetComponentInChildren<Engine::Animator>(true))
        animator->CrossFade("FlyIdle", 0.3f);
    co_await ShowMovePanel(Utility::Translate("move/fly", true), 0);
}

Engine::Routine DragonBattleLogic::ReadyBreath() {
    readyBreathCount_ = 2;
    Locator::GetSpeaker().PlaySound(SpeakerPaths::lightSE, 0.4f);
    co_await ShowMovePanel(Utility::Translate("move/ready_breath", false), 0);
}

Engine::Routine DragonBattleLogic::PlayOwnMotion(const std::string& name) {
    if (Engine::Animator* animator = Owner().GetComponentInChildren<Engine::Animator>(true))
        animator->Play(FlyPrefix() + name);
    co_await WaitAnimEnd();
}

void DragonBattleLogic::PlayMagicCircle() {
    // TODO(battle): the shared magic-circle spawner of the visual effects.
    if (!Engine::Templates::Has(kMagicCirclePath)) return;
    if (Engine::Object* circle = Engine::Templates::Instantiate(kMagicCirclePath, &Owner())) {
        circle->SetLocalPosition({0.0f, 0.1f, 0.0f});
        circle->SetLocalScale(Owner().LocalScale());
        Engine::Object::Destroy(*circle, 7.0);
    }
}

Engine::Routine DragonBattleLogic::DragonSealSkill() {
    if (Engine::Animator* animator = Owner().GetComponentInChildren<Engine::Animator>(true))
        animator->Play(FlyPrefix() + "Skill2");
    PlayMagicCircle();
    co_await WaitAnimEnd();
    co_await SealSkill(100);
}
