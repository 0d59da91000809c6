/*
 * Picks one kind of item from a single draw by comparing it with rising thresholds, so the order
 * of the tests matters.
 */
#include "field/BeatingChest.h"

#include <nlohmann/json.hpp>

#include "app/registry/Locator.h"
#include "field/FieldManager.h"
#include "items/ItemGen.h"
#include "items/gems/Gem.h"
#include "items/generation/RingUtility.h"
#include "platform/core/Random.h"
#include "player/skills/SeekerClass.h"

namespace Quarn::Field {

nlohmann::ordered_json BeatingChest::GenItem(int maxLevel) {
    auto& random = Engine::Random::Global();
    const int r = random.Range(0, 100);
    // Below level 3 a draw of 7 fails this test and falls through to the next, so it yields a
    // weapon.
    if (r <= 10 && maxLevel >= 3) return RingUtility::GenRing(maxLevel, 5);
    if (r <= 45) return ItemGen::GenWeapon(maxLevel, 5);
    if (r <= 55) return ItemGen::GenItemDictByName("hp_potion_lv2");
    if (r <= 69) {
        auto* field = Locator::GetFieldManager();
        // The rate is worked out only in a dungeon; elsewhere, or without a field manager, it
        // stays 1. A maxLevel of 4 asks for 1300 money.
        const float rate = field && field->IsDungeon() ? Quarn::Skill::SeekerClass::CalcRichmanRate() : 1.0f;
        return ItemGen::GenMoney(maxLevel * 200 + 500, rate);
    }
    if (r == 70) {
        const int stones = random.Range(5, 11);
        return ItemGen::GenRareStone(stones);
    }
    return Quarn::Item::Gems::Gem::GenRandomGemItemDict();
}

}  // namespace Quarn::Field
