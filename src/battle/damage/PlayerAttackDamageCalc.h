#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/config/G.h"
#include "items/weapons/WeaponUtility.h"

class BattleManager;
class EnemyMapObject;

namespace Quarn::Battle {

class FinalDamage;

// Attribute name to defence coefficient in percent, as text: the table of an enemy or of one of its parts.
using AttributeTable = std::vector<std::pair<std::string, std::string>>;

// The critical roll of one hit of the player: the rate from the gems and skills of now, against an integer draw of
// the shared generator in [0, 100).
class CriticalCheckerByPlayer {
  public:
    static bool Check(std::optional<G::WeaponType> weaponType);
};

// The figures of the player's hits. The formulas are static and take everything they need; the instance keeps the
// current target's table and the best attribute of the weapon against it for the whole battle.
class PlayerAttackDamageCalc {
  public:
    struct BestCoeff {
        float coeff = 0.0f;
        G::AttributeType type = G::AttributeType::normal;
    };

    static constexpr int BaseCriticalRate = 10;
    static constexpr float CriticalCoeff = 2.0f;

    // The table's entry for the attribute's name read as an integer; 100 when missing or not a number.
    static int GetEnemyDefenceCoeff(G::AttributeType attributeType, const AttributeTable& targetAttribute);
    // Each attribute of the weapon (a wand's elements raised by 3 per element_master level) times the defence, in
    // hundredths of hundredths; the strictly greatest wins. With none above 0 the type stays `previous`.
    static BestCoeff FindBestCoeff(const std::optional<WeaponUtility::WeaponInfo>& weapon,
                                   const AttributeTable& targetAttribute, int elementMasterLevel,
                                   G::AttributeType previous);
    static int CriticalRate(std::optional<G::WeaponType> weaponType, bool hasCriticalRateGem, int sharpEdgeLevel);
    static float GetCriticalCoeff(bool isCritical, bool hasCriticalDamageGem);
    // trunc(coeff x attack x r x factor), each product in single precision.
    static int CalcBaseDamage(float bestCoeff, int correctedAttack, float r, float criticalCoeff);

    void UpdateTargetAttribute(BattleManager& battleManager);
    void CheckBestWeaponAndEnemyCoeff(const std::optional<WeaponUtility::WeaponInfo>& weapon);

    float GetCriticalCoeff(bool isCritical) const;
    // Draws the spread from the shared generator.
    int CalcBaseDamage(int correctedAttack, float criticalCoeff) const;
    static int CalcDealDamageBuff(int baseDamage, EnemyMapObject* enemy);
    static int CalcEnemyBuffDamage(int baseDamage, EnemyMapObject& enemy);
    // The killer gem, then the death gem; marks the record.
    static int CalcWeaponAbilityDamage(int baseDamage, BattleManager& battleManager, FinalDamage& finalDamage);

    const AttributeTable& TargetAttribute() const { return targetAttribute_; }
    G::AttributeType BestAttributeType() const { return best_.type; }
    float BestWeaponAndTargetCoeff() const { return best_.coeff; }

  private:
    AttributeTable targetAttribute_;
    BestCoeff best_;
};

}  // namespace Quarn::Battle
