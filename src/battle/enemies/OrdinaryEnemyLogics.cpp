/*
 * Holds the turn rules and moves of the common enemies. For most of them, a pure choice function
 * maps turn number, level and a chance to a move, and the enemy's routine then awaits the matching
 * standard move of the base class. The chance is passed in, so the rules can be run with fixed
 * outcomes; the routines pass the shared generator's draw. Level 5 is the step at which the
 * enemies with a level rule turn fiercer.
 */
#include "battle/enemies/OrdinaryEnemyLogics.h"

#include <cstdlib>

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "battle/BattleManager.h"
#include "platform/core/Object.h"
#include "platform/model/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "player/effects/IPlayerEffectHook.h"
#include "player/effects/battle/AntiHeal.h"
#include "worldmap/EnemyMapObject.h"

using Quarn::Battle::EnemyMove;
using Quarn::Battle::OneIn;

namespace {

int Level(EnemyMapObject* enemy) {
    // An enemy without a map object counts as level 1 and so follows the low-level rules.
    return enemy ? enemy->level : 1;
}

}  // namespace

// ---- slime ----

EnemyMove SlimeLogic::ChooseMove(int t, int level, const OneIn& oneIn) {
    // Odd turns return before any draw. On even turns the spin is certain from level 5 and has one
    // chance in four below it.
    if (t % 2 == 1) return EnemyMove::normal_attack;
    if (level >= 5) return EnemyMove::rot_attack;
    return oneIn(4) ? EnemyMove::rot_attack : EnemyMove::normal_attack;
}

// The first weakness in list order that has a colour here decides. With fire at 80 and water at
// 150, fire is passed over and the slime turns red.
glm::vec3 SlimeLogic::ColorFor(const std::vector<std::pair<std::string, std::string>>& attributeCoeff) {
    for (const auto& [name, coeff] : attributeCoeff) {
        // Exactly 100 is no weakness, and text that doesn't start with a number reads as 0, so it
        // is none either.
        const bool weak = std::atoi(coeff.c_str()) > 100;
        if (!weak) continue;
        if (name == "fire") return {0.0f, 1.0f, 0.0f};
        if (name == "wind") return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f};
        if (name == "water") return {1.0f, 0.0f, 0.0f};
        if (name == "electro") return {0.0f, 0.0f, 1.0f};
    }
    // Reached with no weakness at all, or only ones to attributes without a colour above.
    return {1.0f, 0.2f, 1.0f};
}

bool SlimeLogic::IsField() {
    return Locator::GetFieldManager() != nullptr;
}

void SlimeLogic::ChangeColor() {
    // While a field manager exists the slime keeps the colour it has.
    if (IsField()) return;
    EnemyMapObject* enemy = pEnemyMapObject();
    if (!enemy) return;
    auto* renderer = Owner().GetComponentInChildren<Engine::MeshRenderer>(true);
    if (!renderer) return;
    renderer->Material().tint = glm::vec4(ColorFor(enemy->attributeCoeff), 1.0f);
}

Engine::Routine SlimeLogic::Move() {
    Quarn::Battle::ReseedFromClock();
    if (ChooseMove(BattleManager::EnemyTurnCount, Level(pEnemyMapObject()), Quarn::Battle::OneInDraw) ==
        EnemyMove::rot_attack)
        co_await RotAttack(sBaseAtkAttr, 100);
    else
        co_await NormalAttack(sBaseAtkAttr, true, 1.0f);
}

// ---- plant ----

EnemyMove PlantLogic::ChooseMove(int t, int level, const OneIn& oneIn) {
    if (t % 2 == 1) return EnemyMove::normal_attack;
    // One chance in two from level 5, in three below. As odd turns never drain, that is about a
    // quarter or a sixth of all turns.
    return oneIn(level >= 5 ? 2 : 3) ? EnemyMove::hp_drain : EnemyMove::normal_attack;
}

Engine::Routine PlantLogic::Move() {
    Quarn::Battle::ReseedFromClock();
    if (ChooseMove(BattleManager::EnemyTurnCount, Level(pEnemyMapObject()), Quarn::Battle::OneInDraw) ==
        EnemyMove::hp_drain)
        co_await HPDrain(sBaseAtkAttr, 1.0f);
    else
        co_await NormalAttack(sBaseAtkAttr, true, 1.0f);
}

// ---- mouse soldier ----

EnemyMove MouseSoldier::ChooseMove(int t, int level, const OneIn& oneIn) {
    // Higher levels gain twice: even turns qualify instead of every third, and the chance rises
    // from a third to a half. The aimed blow goes from about one turn in nine to one in four.
    if (level >= 5) {
        if (t % 2 == 1) return EnemyMove::normal_attack;
        return oneIn(2) ? EnemyMove::aim_weak_spot : EnemyMove::normal_attack;
    }
    if (t % 3 != 0) return EnemyMove::normal_attack;
    return oneIn(3) ? EnemyMove::aim_weak_spot : EnemyMove::normal_attack;
}

Engine::Routine MouseSoldier::Move() {
    Quarn::Battle::ReseedFromClock();
    if (ChooseMove(BattleManager::EnemyTurnCount, Level(pEnemyMapObject()), Quarn::Battle::OneInDraw) ==
        EnemyMove::aim_weak_spot)
        co_await AimWeakSpot(100);
    else
        co_await NormalAttack(sBaseAtkAttr, true, 1.0f);
}

// ---- rock warrior ----

EnemyMove RockWarriorLogic::ChooseMove(int t, int level, const OneIn& oneIn) {
    // Only turns divisible by three can stun: all of them from level 5, about a third of them
    // below.
    if (t % 3 != 0) return EnemyMove::normal_attack;
    if (level >= 5) return EnemyMove::stun_attack;
    return oneIn(3) ? EnemyMove::stun_attack : EnemyMove::normal_attack;
}

Engine::Routine RockWarriorLogic::Move() {
    Quarn::Battle::ReseedFromClock();
    if (ChooseMove(BattleManager::EnemyTurnCount, Level(pEnemyMapObject()), Quarn::Battle::OneInDraw) ==
        EnemyMove::stun_attack)
        co_await StunAttack(sBaseAtkAttr, 10, true);
    else
        co_await NormalAttack(sBaseAtkAttr, true, 1.0f);
}

// ---- fallen guardian ----

EnemyMove FallenGuardianLogick::ChooseMove(int t, int level, const OneIn& oneIn) {
    // No draw is made at this level. Turns 1, 3 and 5 seal skills, 2 and 4 are plain attacks, 6
    // blocks healing, and then the cycle starts over.
    if (level >= 5) {
        if (t % 2 == 1) return EnemyMove::seal_skill;
        return t % 6 == 0 ? EnemyMove::anti_heal : EnemyMove::normal_attack;
    }
    // Below level 5 the anti-heal doesn't occur, and the seal falls on one odd turn in three on
    // average.
    if (t % 2 == 0) return EnemyMove::normal_attack;
    return oneIn(3) ? EnemyMove::seal_skill : EnemyMove::normal_attack;
}

Engine::Routine FallenGuardianLogick::SkillMotion() {
    if (auto* animator = Owner().GetComponentInChildren<Engine::Animator>(true)) animator->Play("Skill1");
    co_await WaitAnimEnd();
}

Engine::Routine FallenGuardianLogick::AntiHealSkill() {
    StartRoutine(ShowMovePanel(Utility::Translate("Gem/anti_heal", true), 0));
    Locator::GetSpeaker().PlaySound(SpeakerPaths::magickDrainSE, 0.4f);
    // With no player hook the curse is left out, but the name, the sound and the wait still run,
    // so the turn keeps its length.
    if (IPlayerEffectHook* hook = Locator::GetPlayerEffectHook())
        hook->MySceneObject().AddComponent<Quarn::QuarnPrevious::PlayerEffect::AntiHeal>().Init();
    co_await Engine::Seconds(1.0);
}

Engine::Routine FallenGuardianLogick::Move() {
    Quarn::Battle::ReseedFromClock();
    switch (ChooseMove(BattleManager::EnemyTurnCount, Level(pEnemyMapObject()), Quarn::Battle::OneInDraw)) {
        case EnemyMove::seal_skill:
            // The motion is awaited first, so the seal starts only when it has ended.
            co_await SkillMotion();
            co_await SealSkill(100);
            break;
        case EnemyMove::anti_heal:
            co_await SkillMotion();
            co_await AntiHealSkill();
            break;
        default:
            co_await NormalAttack(sBaseAtkAttr, true, 1.0f);
            break;
    }
}

// ---- one-eyed bat ----

EnemyMove OneEyeBatLogick::ChooseMove(int, int, const OneIn&) {
    // Turn, level and chance make no difference; the routine below goes straight to the same
    // attack.
    return EnemyMove::normal_attack;
}

Engine::Routine OneEyeBatLogick::Move() {
    Quarn::Battle::ReseedFromClock();
    co_await NormalAttack(sBaseAtkAttr, true, 1.0f);
}

// ---- tree guard ----

EnemyMove TreeGuardLogic::ChooseMove(int t, int level, bool boss) {
    // The boss follows the cycle at any level, others from level 5.
    if (!boss && level <= 4) return EnemyMove::normal_attack;
    // Turn 1 attacks, turn 2 charges and turn 3 drains, so the drain comes right after the charge.
    // Changing the order would put another move behind the charge.
    switch (t % 3) {
        case 1:
            return EnemyMove::normal_attack;
        case 2:
            return EnemyMove::charge_power;
        default:
            return EnemyMove::hp_drain;
    }
}

Engine::Routine TreeGuardLogic::Move() {
    EnemyMapObject* enemy = pEnemyMapObject();
    // The boss is known by its name matching the enumerator's text, so renaming either one alone
    // would make it an ordinary guard. A missing map object gives no boss and level 1, hence the
    // plain attack.
    const bool boss = enemy && enemy->enemyName == Engine::EnumName(G::UniqBoss::boss_tree_guard);
    switch (ChooseMove(BattleManager::EnemyTurnCount, Level(enemy), boss)) {
        case EnemyMove::charge_power:
            co_await ChargePower();
            break;
        case EnemyMove::hp_drain:
            co_await HPDrain(sBaseAtkAttr, 1.0f);
            break;
        default:
            co_await NormalAttack(sBaseAtkAttr, true, 1.0f);
            break;
    }
}
