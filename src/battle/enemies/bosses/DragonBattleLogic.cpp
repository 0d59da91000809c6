/*
 * Carries the behaviour shared by the great dragons. CycleMoveAt turns the enemy's turn number
 * into a move and CycleMoveRoutine turns that move into a routine to await, with the breath left
 * to the derived dragon. The flight flag ties the rest together: Fly raises it, the motion names
 * take their prefix from it, and EndTurn lowers it once the flight effect is gone. SetUpParts has
 * to run for a battle before motions played through the battle's motion controller are renamed
 * too.
 */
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
#include "battle/presentation/EffectSpawner.h"
#include "platform/core/Object.h"
#include "platform/model/Animator.h"

namespace {

constexpr const char* kBreathPoint = "mouth";

}  // namespace

const EnemyBattleLogic::AttackAttribute DragonBattleLogic::sBaseAtkAttr{
    {G::AttributeType::blow, 100}, {G::AttributeType::thrust, 50}, {G::AttributeType::slash, 50}};

DragonBattleLogic::CycleMove DragonBattleLogic::CycleMoveAt(int enemyTurn) {
    // Turn 12 leaves 0 and turn 13 starts over at 1. Each breath, on 6 and 12, directly follows
    // its ready turn, on 5 and 11; moving one means moving the other.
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
        // The remainders 0 to 11 are all listed above, so only a negative turn gets here: -1 % 12
        // is -1.
        default:
            throw std::logic_error("Not implmented");
    }
}

// Asks for the effect itself and not the flag, which can stay up until the end of the turn in
// which the effect went.
bool DragonBattleLogic::IsFlying() {
    return Owner().GetComponent<EnemyFlyEffect>() != nullptr;
}

void DragonBattleLogic::EndTurn() {
    EnemyBattleLogic::EndTurn();
    // A turn that ended the battle leaves the dragon as the battle's end put it: the raid's dragon climbs away.
    BattleManager* battle = pBattleManager();
    if (battle && !battle->BattleMode()) return;
    // The flag is lowered here but never raised, and it must be settled before the idle motion
    // below is chosen from it.
    if (!IsFlying()) flyFlag_ = false;
    // Back to its rest between moves: hovering while it flies, on the ground once the flight is over.
    if (Engine::Animator* animator = Owner().GetComponentInChildren<Engine::Animator>(true))
        animator->CrossFade(flyFlag_ ? "FlyIdle" : "idle", 0.3f);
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
        // The callback holds a handle and not a bare pointer, because the motion controller keeps
        // it and may call it after the dragon is gone; the name then passes unchanged. In flight
        // "Skill2" becomes "FlySkill2".
        Engine::Handle<DragonBattleLogic> self(this);
        motion->MotionNameOverWriter = [self](const std::string& name) {
            return self.Get() ? self.Get()->FlyPrefix() + name : name;
        };
    }
}

// This is a plain function that hands back the chosen routine, so a value outside the enum throws
// at the call and not when the routine is awaited.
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

// The text is taken by value so that the routine owns it for as long as it runs.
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
    // The count falls at every move, so it starts at 2 to be still above 0 when the breath is due
    // on the next turn.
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
    Quarn::VisualEffect::EffectSpawner::PlayMagickCircleEffect(Owner());
}

// Any earlier breath is stopped first, since one handle can track one breath. A model without the
// mouth point breathes from the dragon's own object, and when no effect could be attached the
// handle stays empty.
void DragonBattleLogic::StartBreath(const char* path) {
    StopBreath();
    Engine::Object* mouth = Owner().FindDeep(kBreathPoint);
    Engine::Object* breath = Quarn::VisualEffect::EffectSpawner::AttachBreath(mouth ? *mouth : Owner(), path);
    if (!breath) return;
    Quarn::VisualEffect::EffectSpawner::StartBreath(*breath);
    breath_ = Engine::Handle<Engine::Object>(breath);
}

// Can be called with no breath running: an empty handle skips the stop and is simply cleared
// again.
void DragonBattleLogic::StopBreath() {
    if (Engine::Object* breath = breath_.Get()) Quarn::VisualEffect::EffectSpawner::StopBreath(*breath);
    breath_ = {};
}

Engine::Routine DragonBattleLogic::DragonSealSkill() {
    if (Engine::Animator* animator = Owner().GetComponentInChildren<Engine::Animator>(true))
        animator->Play(FlyPrefix() + "Skill2");
    // The circle has to appear while the motion plays, so the motion is started directly here;
    // PlayOwnMotion would wait for its end first. The seal itself follows after the motion.
    PlayMagicCircle();
    co_await WaitAnimEnd();
    co_await SealSkill(100);
}
