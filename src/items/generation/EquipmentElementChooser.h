#pragma once

#include <utility>
#include <vector>

#include "app/config/G.h"

namespace Quarn::Item {

// Spreads a ring's total attribute value over attributes drawn at random, in ten equal units. One chooser serves one
// new ring.
class EquipmentElementChooser {
  public:
    // The total is spread in this many units.
    static constexpr int UnitDivine = 10;

    // The attributes in the order they were first given value.
    using AttributeDict = std::vector<std::pair<G::AttributeType, int>>;

    EquipmentElementChooser(int totalValue, int maxAttributeNum)
        : _totalValue(totalValue), _maxAttributeNum(maxAttributeNum) {}

    // Draws the candidates, sets some aside as prime attributes, spreads the total over the rest and boosts the
    // element of the day. The values sum to the total before the boost.
    void Generate4Ring();
    const AttributeDict& GetAttributeDict() const { return _attributeDict; }
    // The attribute of the largest value, the earlier on a tie; normal when there is none.
    G::AttributeType GetMaxAttributeType() const;
    // Takes a random number of prime attributes (up to half the candidates) out of the list.
    static std::vector<G::AttributeType> ChoosePrimeAttributes(std::vector<G::AttributeType>& attributeTypes);

  private:
    void Add(G::AttributeType type, int value);

    AttributeDict _attributeDict;
    int _totalValue;
    int _maxAttributeNum;
};

}  // namespace Quarn::Item
