/*
 * Divides a ring's total value among randomly drawn attributes. Generate4Ring fills the dictionary
 * through Add, which merges repeated hits on one attribute, and GetMaxAttributeType then reads the
 * strongest entry. The getters therefore give a result only after generation.
 */
#include "items/generation/EquipmentElementChooser.h"

#include <algorithm>

#include "app/random/RandomFunctions.h"
#include "app/time/GameTime.h"
#include "items/generation/RingUtility.h"
#include "platform/core/Random.h"

namespace Quarn::Item {

void EquipmentElementChooser::Generate4Ring() {
    _attributeDict.clear();
    std::vector<G::AttributeType> candidates = RingUtility::GetRandomElementList(_maxAttributeNum);
    // The prime attributes leave the list and get nothing: only the rest can receive value.
    ChoosePrimeAttributes(candidates);
    // A total of 10 or less is not split: the first remaining candidate takes it whole.
    if (_totalValue <= UnitDivine) {
        Add(candidates.front(), _totalValue);
        return;
    }
    const int unit = _totalValue / UnitDivine;
    for (int i = 0; i < UnitDivine; ++i) {
        const G::AttributeType hit = Utility::RandomChoice(candidates);
        Add(hit, unit);
    }
    // Integer division leaves a remainder, which goes to the attribute hit first. A total of 47
    // has unit 4, so ten hits place 40 and that attribute gets the other 7.
    if (UnitDivine * unit < _totalValue) _attributeDict.front().second += _totalValue - UnitDivine * unit;

    if (auto element = GameTime::WeekAttribute(GameTime::GetWeek())) {
        // Only an attribute that already received value is boosted; the day's element is not added
        // if it was never hit.
        for (auto& [type, value] : _attributeDict)
            if (type == *element)
                value = static_cast<int>(static_cast<float>(value) * RingUtility::WeekAttributeBoostRate);
    }
}

G::AttributeType EquipmentElementChooser::GetMaxAttributeType() const {
    G::AttributeType best = G::AttributeType::normal;
    int bestValue = 0;
    bool any = false;
    for (const auto& [type, value] : _attributeDict) {
        // The flag lets the first entry win whatever its value, and the strict comparison keeps
        // the earlier one on a tie.
        if (!any || value > bestValue) {
            best = type;
            bestValue = value;
            any = true;
        }
    }
    return best;
}

std::vector<G::AttributeType> EquipmentElementChooser::ChoosePrimeAttributes(
    std::vector<G::AttributeType>& attributeTypes) {
    const int count = static_cast<int>(attributeTypes.size());
    // Half is rounded down, so a list that starts with entries keeps at least one: of 5 candidates
    // at most 2 leave, and of 1 none.
    const int prime = Engine::Random::Global().Range(0, count / 2 + 1);
    if (prime <= 0) return {};
    return Utility::RandomNChoose(attributeTypes, prime);
}

void EquipmentElementChooser::Add(G::AttributeType type, int value) {
    auto found = std::find_if(_attributeDict.begin(), _attributeDict.end(),
                              [type](const auto& entry) { return entry.first == type; });
    if (found == _attributeDict.end())
        _attributeDict.emplace_back(type, value);
    else
        found->second += value;
}

}  // namespace Quarn::Item
