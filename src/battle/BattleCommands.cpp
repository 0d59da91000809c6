/*
 * Turns the player's battle buttons into moves, phase changes and screens. A command that uses up
 * the turn leads to the end phase: guarding, a failed escape and a weapon change set it here,
 * while an attack is handed to RunPlayerMove. Opening the skill or item screen and changing the
 * target leave the phase as it is. The lookups of player, enemy, UI and effect hook may give null
 * and are checked before use.
 */
#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "battle/BattleManager.h"
#include "player/PlayerManager.h"
#include "player/effects/IPlayerEffectHook.h"
#include "player/effects/battle/BattleStatusEffects.h"
#include "ui/UIManager.h"

using namespace Quarn::Battle;

// The player's commands in a battle: each is refused while the player may not act.

void BattleManager::Attack2EnemyButton() {
    if (!CanPlayerOperation()) return;
    // Without a weapon the player gets a message and a sound, and the phase stays as it was, so
    // the attempt does not cost the turn.
    if (!equippedWeapon_.IsEquipped()) {
        Utility::TransToast("etc/need_equip_weapon");
        Locator::GetSpeaker().PlaySound(SpeakerPaths::ngSE1, 0.4f);
        return;
    }
    // Cleared only once the attack really goes ahead, not by a refused press.
    isFirstAction_ = false;
    RunPlayerMove(std::make_unique<Move::NormalAttack>(*this));
}

Engine::Routine BattleManager::Guard() {
    // The flag outlives this routine. OnPlayerTurnStart clears it, so the guard lasts through the
    // enemy's turn in between.
    isPlayerGuard_ = true;
    co_await Engine::Seconds(GuardWait);
    SetPhase(BattleTurn::Phase::end);
}

void BattleManager::GuardButton() {
    if (!CanPlayerOperation()) return;
    Locator::GetSpeaker().PlaySound(SpeakerPaths::GuardSE, 1.0f);
    // The phase is action while Guard waits, and Guard itself moves it to end.
    SetPhase(BattleTurn::Phase::action);
    // The routine belongs to the turn object. Without one, only the sound and the phase change
    // take place.
    if (BattleTurn* turn = Turn()) turn->StartRoutine(Guard());
}

void BattleManager::OnSkillButtonInBattle() {
    if (!CanPlayerOperation()) return;
    IPlayerEffectHook* hook = Locator::GetPlayerEffectHook();
    // The seal is tested before the weapon, so a sealed player who also has no weapon is told
    // about the seal. Without a hook the skills count as unsealed.
    if (hook && hook->HasEffect<SealSkillEffect>()) {
        Utility::TransToast("etc/your_skills_are_sealed");
        Locator::GetSpeaker().PlaySound(SpeakerPaths::ngSE1, 0.4f);
        return;
    }
    if (!equippedWeapon_.IsEquipped()) {
        Utility::TransToast("etc/need_equip_weapon");
        Locator::GetSpeaker().PlaySound(SpeakerPaths::ngSE1, 0.4f);
        return;
    }
    if (UIManager* ui = UIManager::Instance()) ui->OnSkillButton();
}

void BattleManager::OnItemButton() {
    if (!CanPlayerOperation()) return;
    // The inventory lists only what a battle may use while the battle runs.
    if (UIManager* ui = UIManager::Instance()) ui->OnInventoryButton(true);
}

void BattleManager::TargetButtonAction() {
    if (!CanPlayerOperation() || !targetController_) return;
    // The target changes first because everything below reads the current one: the label, the
    // enemy information and the defence values that decide the weapon's best attribute.
    targetController_->ChangeTarget();
    view_.targetLabel(Utility::Translate("Battle/current_target", true) + "\n" +
                      targetController_->CurrentTarget().TranslatedName());
    UpdateOpenEnemyBattleInfo();
    CheckBestWeaponAndEnemyCoeff();
    damageCalc_.UpdateTargetAttribute(*this);
    damageCalc_.CheckBestWeaponAndEnemyCoeff(equippedWeapon_.WeaponInfo);
}

void BattleManager::OnEscapeButton() {
    if (!CanPlayerOperation()) return;
    PlayerManager* player = Locator::GetPlayerManager();
    EnemyMapObject* enemy = Enemy();
    // Without a player or an enemy there are no levels to compare, so no attempt is made and the
    // turn is not spent.
    if (!player || !enemy) return;
    if (playerEscape_.DoEscape(player->PlayerLevel(), enemy->level, enemy->rarity))
        Escape();
    else
        OnEscapeFailed();
}

void BattleManager::AddEscapeRateCorrect(int num) {
    // The correction is kept even when there is no player or enemy; only the display needs both.
    playerEscape_.AddEscapeRateCorrect(num);
    PlayerManager* player = Locator::GetPlayerManager();
    if (EnemyMapObject* enemy = Enemy(); player && enemy)
        playerEscape_.UpdateEscapeRateUI(player->PlayerLevel(), enemy->level, enemy->rarity);
}

void BattleManager::OnEscapeFailed() {
    PlayerManager* player = Locator::GetPlayerManager();
    if (EnemyMapObject* enemy = Enemy(); player && enemy)
        playerEscape_.UpdateEscapeRateUI(player->PlayerLevel(), enemy->level, enemy->rarity);
    Locator::GetSpeaker().PlaySound(SpeakerPaths::ngSE2, 0.4f);
    Utility::TransToast("etc/fail_escape");
    // A failed attempt costs the player the turn.
    SetPhase(BattleTurn::Phase::end);
}

void BattleManager::OnChangeWeaponButton() {
    // The weapon is read again first, since the three calculations after it work on
    // equippedWeapon_. Changing the weapon then ends the turn.
    RefreshEquippedWeapon();
    CheckBestWeaponAndEnemyCoeff();
    damageCalc_.CheckBestWeaponAndEnemyCoeff(equippedWeapon_.WeaponInfo);
    equippedWeapon_.CalcCorrectedAttack();
    SetPhase(BattleTurn::Phase::end);
}
