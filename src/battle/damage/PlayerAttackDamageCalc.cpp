/*
 * Computes the damage of the player's hits in stages. UpdateTargetAttribute copies in the target's
 * table, CheckBestWeaponAndEnemyCoeff then picks the weapon's best attribute against it, and the
 * instance form of CalcBaseDamage multiplies that stored coefficient by attack, a random spread
 * and the critical factor. The buff, correction and gem steps each take a damage and return the
 * changed one, so a caller can chain them. Skills, gems and random draws are fetched outside the
 * static formulas, which work on their arguments alone.
 */
#include "battle/damage/PlayerAttackDamageCalc.h"

#include <charconv>

#include "app/registry/Locator.h"
#include "battle/BattleManager.h"
#include "battle/damage/FinalDamage.h"
#include "battle/effects/EnemyEffectInterfaces.h"
#include "items/gems/Gem.h"
#include "items/gems/GemEffects.h"
#include "platform/core/Random.h"
#include "player/effects/IPlayerEffectHook.h"
#include "player/effects/PlayerEffectBuffs.h"
#include "player/skills/ISkillManager.h"
#include "worldmap/EnemyMapObject.h"

namespace Quarn::Battle {

namespace {

// Without a skill manager the level is 0, which makes the skill bonuses below vanish.
int LearnedLevel(Skill::AbstractSkill::SkillType type) {
    Skill::ISkillManager* skills = Locator::GetSkillManager();
    return skills ? skills->GetSkillLevel(type) : 0;
}

}  // namespace

int PlayerAttackDamageCalc::GetEnemyDefenceCoeff(G::AttributeType attributeType,
                                                 const AttributeTable& targetAttribute) {
    const std::string_view name = Engine::EnumName(attributeType);
    for (const auto& [key, text] : targetAttribute) {
        // The first entry with the name decides, even when its text is not a number; later
        // duplicates are not looked at.
        if (key != name) continue;
        int value = 100;
        // Parsing stops at the first character that is no digit, so the end has to be checked as
        // well: "50%" reads 50 but does not reach the end, and the result is 100.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc() && end == text.data() + text.size() ? value : 100;
    }
    return 100;
}

PlayerAttackDamageCalc::BestCoeff PlayerAttackDamageCalc::FindBestCoeff(
    const std::optional<WeaponUtility::WeaponInfo>& weapon, const AttributeTable& targetAttribute,
    int elementMasterLevel, G::AttributeType previous) {
    BestCoeff best{0.0f, previous};
    // No weapon, or one without attributes, resets the type to normal instead of keeping the
    // previous one.
    if (!weapon || weapon->attribute.empty()) return {0.0f, G::AttributeType::normal};
    for (const auto& [attribute, baseValue] : weapon->attribute) {
        int value = baseValue;
        if (weapon->weaponType == G::WeaponType::wand && WeaponUtility::IsElementAttribute(attribute))
            value += 3 * elementMasterLevel;
        float candidate =
            static_cast<float>(value) * static_cast<float>(GetEnemyDefenceCoeff(attribute, targetAttribute));
        // Both factors are percentages, hence the division by 100 twice. A wand's element of 80 at
        // level 4 becomes 92, and against a defence entry of 150 the coefficient is 92 * 150 *
        // 0.0001 = 1.38.
        candidate *= 0.0001f;
        // On a tie the attribute met first stays. Since the best starts at 0, an attribute the
        // target fully blocks is not chosen.
        if (candidate > best.coeff) best = {candidate, attribute};
    }
    return best;
}

int PlayerAttackDamageCalc::CriticalRate(std::optional<G::WeaponType> weaponType, bool hasCriticalRateGem,
                                         int sharpEdgeLevel) {
    int rate = BaseCriticalRate;
    // The gem scales the base rate alone and the result is cut to an integer; the sword bonus is
    // added afterwards, unscaled. Without the gem, a sword at level 3 has 10 + 2 * 3 = 16.
    if (hasCriticalRateGem) rate = static_cast<int>(GemCriticalRateUP().Value() * static_cast<float>(BaseCriticalRate));
    if (weaponType == G::WeaponType::sword) rate += 2 * sharpEdgeLevel;
    return rate;
}

float PlayerAttackDamageCalc::GetCriticalCoeff(bool isCritical, bool hasCriticalDamageGem) {
    if (!isCritical) return 1.0f;
    // The gem's value replaces the usual factor; the two are not multiplied.
    return hasCriticalDamageGem ? GemCritialDamageUP::Value : CriticalCoeff;
}

int PlayerAttackDamageCalc::CalcBaseDamage(float bestCoeff, int correctedAttack, float r, float criticalCoeff) {
    float damage = bestCoeff * static_cast<float>(correctedAttack);
    damage *= r;
    damage *= criticalCoeff;
    // The fraction is dropped only at the end: coefficient 1.5, attack 25, spread 1 and no
    // critical give 37.5, so 37.
    return static_cast<int>(damage);
}

void PlayerAttackDamageCalc::UpdateTargetAttribute(BattleManager& battleManager) {
    targetAttribute_ = battleManager.GetTargetAttribute();
}

void PlayerAttackDamageCalc::CheckBestWeaponAndEnemyCoeff(const std::optional<WeaponUtility::WeaponInfo>& weapon) {
    // Uses the table as last copied, so after a change of target UpdateTargetAttribute has to run
    // first. The old type is passed in to survive when no attribute scores above 0.
    best_ = FindBestCoeff(weapon, targetAttribute_, LearnedLevel(Skill::AbstractSkill::SkillType::element_master),
                          best_.type);
}

bool CriticalCheckerByPlayer::Check(std::optional<G::WeaponType> weaponType) {
    const int rate =
        PlayerAttackDamageCalc::CriticalRate(weaponType, Item::Gems::Gem::HasGemEfefct<GemCriticalRateUP>(),
                                             LearnedLevel(Skill::AbstractSkill::SkillType::sharp_edge));
    // The draw runs from 0 to 99, so a rate of 10 succeeds on 0 to 9, and a rate of 100 or more on
    // every draw.
    return Engine::Random::Global().Range(0, 100) < rate;
}

float PlayerAttackDamageCalc::GetCriticalCoeff(bool isCritical) const {
    return GetCriticalCoeff(isCritical, Item::Gems::Gem::HasGemEfefct<GemCritialDamageUP>());
}

int PlayerAttackDamageCalc::CalcBaseDamage(int correctedAttack, float criticalCoeff) const {
    const float r = Engine::Random::Global().Range(0.85f, 1.15f);
    return CalcBaseDamage(best_.coeff, correctedAttack, r, criticalCoeff);
}

int PlayerAttackDamageCalc::CalcDealDamageBuff(int baseDamage, EnemyMapObject* enemy) {
    IPlayerEffectHook* hook = Locator::GetPlayerEffectHook();
    if (!hook) return baseDamage;
    // Each buff receives the result of the one before it, so the component order can change the
    // final figure.
    for (auto* buff : hook->MySceneObject().GetComponents<PlayerEffect::IDealDamageBuff>())
        baseDamage = buff->Calc(enemy, baseDamage);
    return baseDamage;
}

int PlayerAttackDamageCalc::CalcEnemyBuffDamage(int baseDamage, EnemyMapObject& enemy) {
    // Chained in the same way, but over the effects on the enemy's own object.
    for (auto* correction : enemy.Owner().GetComponents<IEnemyDamageCorrection>())
        baseDamage = correction->CalcEnemyDamage(baseDamage);
    return baseDamage;
}

int PlayerAttackDamageCalc::CalcWeaponAbilityDamage(int baseDamage, BattleManager& battleManager,
                                                    FinalDamage& finalDamage) {
    EnemyMapObject* enemy = battleManager.Enemy();
    if (!enemy) return baseDamage;
    if (auto* killer = Item::Gems::Gem::GetGemEffect<GemKiller>(); killer && killer->IsValid(enemy->enemyType)) {
        baseDamage = killer->Value(baseDamage, enemy->enemyType);
        finalDamage.AddPostfixState(FinalDamage::PostfixIconState::Killer);
    }
    // Runs after the killer gem because it replaces the damage with the enemy's current hp,
    // whatever was computed before. The success check is made only when the gem is present.
    if (Item::Gems::Gem::HasGemEfefct<GemDeath>() && GemDeath::CheckSuccess(*enemy)) {
        baseDamage = enemy->hp;
        GemDeath::EffectMSG(battleManager.EquippedWeapon().ID);
    }
    return baseDamage;
}

}  // namespace Quarn::Battle
