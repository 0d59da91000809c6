/*
 * Gives the skill-started moves their own damage figures on top of the shared attack pipeline,
 * with skill levels read once at construction.
 */
#include "battle/moves/SkillMoves.h"

#include "app/registry/Locator.h"
#include "battle/BattleManager.h"
#include "player/skills/ISkillManager.h"

namespace Quarn::Battle::Move {

namespace {
int Learned(Skill::AbstractSkill::SkillType type) {
    Skill::ISkillManager* skills = Locator::GetSkillManager();
    return skills ? skills->GetSkillLevel(type) : 0;
}
}  // namespace

TwiceAttack::TwiceAttack(BattleManager& battleManager)
    : AbstractAttackMove(battleManager), level_(Learned(Skill::AbstractSkill::SkillType::twice_attack)) {}

int TwiceAttack::CalcDamageByMove(int baseDamage, BattleManager&) {
    const float rate = 1.0f + 0.1f * static_cast<float>(level_ - 3);
    // The cast drops the fraction: at level 1, 0.8 × 12 = 9.6 deals 9.
    return static_cast<int>(rate * static_cast<float>(baseDamage));
}

SurpriseAttack::SurpriseAttack(BattleManager& battleManager)
    : AbstractAttackMove(battleManager), level_(Learned(Skill::AbstractSkill::SkillType::surprise_attack)) {}

int SurpriseAttack::CalcDamageByMove(int baseDamage, BattleManager& battleManager) {
    battleManager.SetIsFirstAction(false);
    const float rate = 2.0f + 0.2f * static_cast<float>(level_ - 1);
    return static_cast<int>(rate * static_cast<float>(baseDamage));
}

int KillEnemyMove::CalcFinalDamage(int damage, BattleManager& battleManager) {
    EnemyMapObject* enemy = battleManager.Enemy();
    // With no enemy present the incoming damage passes through unchanged.
    return enemy ? enemy->hp : damage;
}

}  // namespace Quarn::Battle::Move
