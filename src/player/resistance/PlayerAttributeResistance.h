#pragma once

#include <map>
#include <optional>

#include "app/config/AttributeValues.h"
#include "app/config/G.h"

// The player's resistance to each attack attribute, in percentage points, from three sources kept apart: the
// equipped rings, owned artifacts and learned skills. The total is their sum. Everything lives in memory for the
// run: the first query builds all three, and afterwards only the explicit updates change them.
class PlayerAttributeResistance final {
  public:
    using ResMap = std::map<G::AttributeType, int>;

    // The factor by which the battle multiplies a hit on the player, and the attribute it shows with the damage.
    struct AttributeCoeff2Player {
        float coeff = 1.0f;
        G::AttributeType attributeType = G::AttributeType::normal;
    };

    static inline ResMap EquipRes;
    static inline ResMap ItemRes;
    static inline ResMap SkillRes;
    static inline ResMap TotalRes;
    static inline bool IsFirstGetTotalCall = true;

    // Every attribute of either map, each with the sum of its values.
    static ResMap AddRegist(const ResMap& a, const ResMap& b);

    // The equipped rings, in slot order. A ring that no longer exists is unequipped and the rest still count.
    static void UpdateEquip(bool recalcTotalRes);
    static void UpdateItem(bool recalcTotalRes);
    // Steel body and elemental protection, as the registered skill manager has them learned.
    static void UpdateSkill(bool recalcTotalRes);
    static void UpdateAll(bool recalcTotalRes);
    static void CalcTotalRes();
    static const ResMap& GetTotalResistance();
    // 0 for an attribute without resistance.
    static int GetResistance(G::AttributeType attributeType);
    static void PrintRes();

    // The attack's values in percent (100 the full damage of that attribute) less the player's resistances: the
    // largest wins, the first written on a tie, and never below 0. No map: the neutral 1.0.
    static AttributeCoeff2Player CalcAttrCoeff2Player(const AttributeValues* eAtkAttribute);
    static AttributeCoeff2Player CalcAttrCoeff2Player(const AttributeValues& eAtkAttribute) {
        return CalcAttrCoeff2Player(&eAtkAttribute);
    }

    // Forgets everything, as at the start of the run (tests).
    static void Reset();
};
