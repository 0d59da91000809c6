/*
 * Works out how much stun a hit does and takes it from the gauge of the player or the enemy. The
 * two damage functions are pure arithmetic; Stun2Player and Stun2Enemy gather their inputs from
 * the battle and apply the result. StunAction plays out the turn that a stunned player loses.
 */
#include "battle/turns/BattleStunController.h"

#include "app/registry/Locator.h"
#include "app/util/Utility.h"
#include "battle/BattleManager.h"
#include "battle/damage/TargetPart.h"
#include "battle/effects/EnemyStunEffect.h"
#include "battle/enemies/EnemyBattleLogic.h"
#include "player/PlayerManager.h"
#include "player/skills/ISkillManager.h"
#include "worldmap/EnemyMapObject.h"

namespace Quarn::Battle {

// A hit of 100 with all three gives 33, then 21, then 13. Each step cuts the fraction, so their
// order can change the result, and a guarded hit below 3 does nothing.
int BattleStunController::PlayerStunDamage(int stunDamage, bool isGuard, bool isTwiceActionEnemy, bool hasAntiStunGem) {
    int d = stunDamage;
    if (isGuard) d /= 3;
    if (isTwiceActionEnemy) d = static_cast<int>(static_cast<float>(d) * 0.66f);
    if (hasAntiStunGem) d = static_cast<int>(static_cast<float>(d) * 0.65f);
    return d;
}

int BattleStunController::EnemyStunDamage(int stunDamage, std::optional<float> partStunCoeff, bool isAxe,
                                          int heavyImpactLevel) {
    int d = stunDamage;
    if (partStunCoeff) d = static_cast<int>(*partStunCoeff * static_cast<float>(d));
    // Added after the part's factor, so the bonus is not scaled by it: 40 at factor 1.5 with an
    // axe and level 3 gives 60 + 24 = 84.
    if (isAxe) d += 8 * heavyImpactLevel;
    return d;
}

void BattleStunController::Stun2Player(BattleManager& battleManager, int stunDamage) {
    EnemyBattleLogic* logic = battleManager.MyEnemyBattleLogic();
    // Without enemy logic the enemy counts as not quick.
    const int d = PlayerStunDamage(stunDamage, battleManager.IsPlayerGuard(), logic && logic->IsAbilityTwiceAction(),
                                   battleManager.IsAntiStunGem());
    // The player status keeps the gauge within its bounds and, once it is empty, wakes the player with the noisy
    // bird or stuns for one turn and fills the gauge again.
    if (PlayerManager* player = Locator::GetPlayerManager()) player->AddStun(-d, true);
}

bool BattleStunController::Stun2Enemy(BattleManager& battleManager, int stunDamage,
                                      AttackTargetController* attackTargetController) {
    // Without a target controller the factor stays empty and the damage is left as it is.
    std::optional<float> partCoeff;
    if (attackTargetController) partCoeff = attackTargetController->CurrentTarget().StunGetCoeff();
    Skill::ISkillManager* skills = Locator::GetSkillManager();
    const int heavy = skills ? skills->GetSkillLevel(Skill::AbstractSkill::SkillType::heavy_impact) : 0;
    const int d = EnemyStunDamage(stunDamage, partCoeff,
                                  battleManager.EquippedWeapon().GetWeaponType() == G::WeaponType::axe, heavy);
    bool stunned = false;
    battleManager.SetEnemyStun(battleManager.EnemyStun() - d);
    if (battleManager.EnemyStun() <= 0) {
        // The gauge is refilled at once and the excess is lost: with 10 left of 100, a hit of 30
        // leaves 100, not 80.
        battleManager.SetEnemyStun(battleManager.EnemyMaxStun());
        if (EnemyMapObject* enemy = battleManager.Enemy())
            enemy->Owner().AddComponent<EnemyStunEffect>().Init(100, true);
        stunned = true;
    }
    // Reported after the refill, so the view gets the full gauge on a stun, not the empty one.
    battleManager.View().enemyStun(battleManager.EnemyStun(), battleManager.EnemyMaxStun());
    return stunned;
}

Engine::Routine BattleStunController::StunAction(BattleManager& battleManager) {
    battleManager.SetPhase(BattleTurn::Phase::action);
    Utility::TransToast("etc/you_cannot_action");
    co_await Engine::Seconds(StunWait);
    // Set only after the wait, which leaves the message two seconds on screen before the turn
    // ends.
    battleManager.SetPhase(BattleTurn::Phase::end);
}

}  // namespace Quarn::Battle
