/*
 * Carries out a player's attack as a series of hits. Run sets the action phase, passes each hit's
 * damage through a chain of small methods, takes it from the enemy's HP, then handles drain, stun
 * and display, and closes with the end phase. The steps mostly hand their work to the damage
 * calculation or the battle manager, and finalDamage_ gathers what the display needs along the
 * way.
 */
#include "battle/moves/AbstractAttackMove.h"

#include "app/registry/Locator.h"
#include "battle/BattleManager.h"
#include "battle/damage/PlayerAttackDamageCalc.h"
#include "battle/effects/EnemyAntiHealEffect.h"
#include "items/gems/Gem.h"
#include "items/gems/GemEffects.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "player/heal/HealHPService.h"
#include "worldmap/EnemyMapObject.h"

namespace Quarn::Battle::Move {

// The last step of the damage chain; here it changes nothing, so the result of the weapon ability
// step is what the enemy loses.
int AbstractAttackMove::CalcFinalDamage(int damage, BattleManager&) {
    return damage;
}

void AbstractAttackMove::HPDrain(int damage, BattleManager& battleManager) {
    auto* drain = Item::Gems::Gem::GetGemEffect<GemHPDrain>();
    if (!drain) return;
    const int amount = drain->Value(damage);
    if (amount <= 0) return;
    const int heal = Player::HealHPService(amount).GetHealAmount();
    // Healing goes through the damage call with its sign turned: a heal of 12 is passed as -12.
    if (heal > 0) battleManager.Damage2Player(-heal);
}

void AbstractAttackMove::SetPhaseAsAction() {
    battleManager_.SetPhase(BattleTurn::Phase::action);
}

void AbstractAttackMove::SetPhaseAsEnd() {
    battleManager_.SetPhase(BattleTurn::Phase::end);
}

bool AbstractAttackMove::IsCritical() {
    return CriticalCheckerByPlayer::Check(battleManager_.EquippedWeapon().GetWeaponType());
}

float AbstractAttackMove::GetCriticalCoeff(bool isCritical) {
    return battleManager_.DamageCalc().GetCriticalCoeff(isCritical);
}

int AbstractAttackMove::CalcBaseDamage(float criticalCoeff) {
    return battleManager_.DamageCalc().CalcBaseDamage(battleManager_.EquippedWeapon().CorrectedAttack, criticalCoeff);
}

int AbstractAttackMove::CalcDamageUpBuffDamage(int baseDamage, BattleManager& battleManager) {
    return PlayerAttackDamageCalc::CalcDealDamageBuff(baseDamage, battleManager.Enemy());
}

int AbstractAttackMove::CalcWeaponAbilityDamage(int baseDamage, BattleManager& battleManager,
                                                FinalDamage& finalDamage) {
    return PlayerAttackDamageCalc::CalcWeaponAbilityDamage(baseDamage, battleManager, finalDamage);
}

int AbstractAttackMove::CalcDamageByMove(int baseDamage, BattleManager&) {
    return baseDamage;
}

void AbstractAttackMove::PlayAttackEffect(int, BattleManager& battleManager) {
    battleManager.PlayPlayerAttackEffect();
}

int AbstractAttackMove::CalcEnemyBuffDamage(int baseDamage, EnemyMapObject& enemy) {
    return PlayerAttackDamageCalc::CalcEnemyBuffDamage(baseDamage, enemy);
}

// Takes the damage off without a floor, so hp can fall below zero here.
void AbstractAttackMove::ApplyDamage(int damage, EnemyMapObject& enemy) {
    enemy.hp = enemy.hp - damage;
}

void AbstractAttackMove::PlayEnemyHitMotion(int, BattleManager& battleManager) {
    if (auto* motion = battleManager.MyEnemyBattleMotionController()) motion->Play("Damage");
}

// Without a motion controller there is nothing to wait for and the routine ends at once.
Engine::Routine AbstractAttackMove::WaitEnemyHitMotion(BattleManager& battleManager) {
    if (auto* motion = battleManager.MyEnemyBattleMotionController()) co_await motion->WaitAnimEnd(0.2f);
}

bool AbstractAttackMove::StunDamage2Enemy(int stunDamage, BattleManager& battleManager) {
    return battleManager.Stun2Enemy(stunDamage);
}

Engine::Routine AbstractAttackMove::Run() {
    BattleManager& battle = battleManager_;
    SetPhaseAsAction();
    const int times = CalcAttackTimes();
    for (int i = 0; i < times; ++i) {
        EnemyMapObject* enemy = battle.Enemy();
        // The enemy is fetched anew for each hit, because the waits of the hit before may have
        // outlived it.
        if (!enemy) break;
        // Each hit draws from its own sequence: reseeded from the frame, past i + 6 draws.
        Engine::Random::Global().InitState(static_cast<std::int32_t>(Engine::Clock::FrameCount()));
        // The first hit skips 6 draws and the second 7, so two hits seeded from the same frame
        // number still start at different places in the sequence.
        for (int k = 0; k < i + 6; ++k) Engine::Random::Global().Value();

        const bool critical = IsCritical();
        // Made afresh for each hit, so a critical mark does not carry over to the next.
        finalDamage_ = FinalDamage(FinalDamage::TargetEntity::Enemy, battle.DamageCalc().BestAttributeType(), 0);
        if (critical) finalDamage_.AddPrefixState(FinalDamage::PrefixState::Critical);
        int damage = CalcBaseDamage(GetCriticalCoeff(critical));
        // Each step takes the result of the one before, so their order is part of the outcome
        // wherever a step rounds or adds a fixed amount.
        damage = CalcDamageUpBuffDamage(damage, battle);
        damage = CalcDamageByMove(damage, battle);
        damage = CalcEnemyBuffDamage(damage, *enemy);
        damage = CalcWeaponAbilityDamage(damage, battle, finalDamage_);
        // The effect and the hit motion get the damage as it stands before CalcFinalDamage; the
        // HP, the drain and the display get it after.
        PlayAttackEffect(damage, battle);
        PlayEnemyHitMotion(damage, battle);
        damage = CalcFinalDamage(damage, battle);
        finalDamage_.Damage = damage;
        ApplyDamage(damage, *enemy);
        co_await WaitEnemyHitMotion(battle);
        HPDrain(damage, battle);
        battle.UpdateEnemyHP2UI();
        // Asked for again because the wait above may have seen the enemy go; the older pointer is
        // not used past that wait.
        if (EnemyMapObject* hit = battle.Enemy()) {
            if (StunDamage2Enemy(StunDamagePerHit, battle)) battle.MyBattleEventNotifier().NotifyStunEnemy(*hit);
            battle.ShowDamage2Enemy(finalDamage_, &hit->Owner());
        }
        // No pause follows the last hit: three hits have two pauses.
        if (i < times - 1) co_await Engine::Seconds(HitInterval);
    }
    // Done once for the whole attack and not for each hit, on the enemy still there after the
    // loop.
    if (Item::Gems::Gem::HasGemEfefct<GemAntiHeal>())
        if (EnemyMapObject* enemy = battle.Enemy()) GemAntiHeal::CurseEnemy(*enemy);
    // Reached even when the loop broke off for lack of an enemy, so the attribute is opened and
    // the end phase set in that case too.
    battle.AddOpenAttributeName(std::string(Engine::EnumName(battle.DamageCalc().BestAttributeType())));
    battle.UpdateOpenEnemyBattleInfo();
    SetPhaseAsEnd();
}

}  // namespace Quarn::Battle::Move
