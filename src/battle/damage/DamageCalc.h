#pragma once

#include <map>

#include "app/config/G.h"

// The damage of traps and field hazards to the player, against the player's own table of resistances, which the
// battle rebuilds at its start and end and a field when it has loaded.
class DamageCalc {
  public:
    using ResistDict = std::map<G::AttributeType, int>;

    // Trap resistance from the necklaces owned and trap_knowledge; every other attribute 0.
    static void UpdatePlayerResist();
    // The same from the figures themselves.
    static ResistDict BuildResist(int avoidTrapNecklaces, int trapKnowledgeLevel);
    static const ResistDict& PlayerAttributeResistDict() { return resist_; }
    static void SetPlayerAttributeResistDict(ResistDict resist) { resist_ = std::move(resist); }

    // The largest damage over the hazard's attributes; below 0 only with allowNegativeValue.
    static int PlayerDamage(int baseDMG, const std::map<G::AttributeType, int>& attributeValues,
                            bool allowNegativeValue, bool updatePlayerResistance);
    // trunc(base x (value - resistance) x 0.01) in single precision.
    static int CorrectAttributeDamage2Player(int baseDMG, G::AttributeType attributeType, int attributeValue);

  private:
    static inline ResistDict resist_;
};
