/*
 * Adds up the player's resistances and weighs an enemy's attack against them. Rings, items and
 * skills each have their own map, which its Update method rebuilds from nothing; TotalRes is their
 * sum. An Update called with false leaves the total as it was until CalcTotalRes runs. The first
 * read of the total loads all three parts, and Reset brings back that state.
 */
#include "player/resistance/PlayerAttributeResistance.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "app/registry/Locator.h"
#include "items/Item.h"
#include "items/Storage.h"
#include "items/artifacts/HornOfRedAncientDragon.h"
#include "items/generation/RingUtility.h"
#include "platform/core/Enum.h"
#include "platform/core/Log.h"
#include "player/skills/SkillClasses.h"

namespace {

using ResMap = PlayerAttributeResistance::ResMap;

// The attribute values of a stored ring, summed by attribute.
ResMap RingAttributes(const Quarn::Item::Item::ItemInfo& ring) {
    ResMap attributes;
    std::optional<Quarn::Item::ItemDict> dict = Quarn::Item::Item::GenItemDictFromItemInfo(ring);
    // UpdateEquip catches this, so the ring counts for nothing and the others still count.
    if (!dict) throw std::runtime_error("its stored data is no dictionary");
    for (const auto& [attribute, value] : RingUtility::GetRingInfo(*dict, ring.rarity).attribute)
        attributes[attribute] += value;
    return attributes;
}

}  // namespace

ResMap PlayerAttributeResistance::AddRegist(const ResMap& a, const ResMap& b) {
    ResMap sum = a;
    // An attribute missing from the sum starts at 0: 10 of one plus 5 of the same and 3 of another
    // gives 15 and 3.
    for (const auto& [attribute, value] : b) sum[attribute] += value;
    return sum;
}

void PlayerAttributeResistance::UpdateEquip(bool recalcTotalRes) {
    EquipRes.clear();
    for (int id : Storage::GetEquipRingIDList()) {
        ResMap ring;
        // One bad ring must not stop the rest. The values are merged only after the try block, so
        // a ring that fails halfway adds nothing.
        try {
            const Quarn::Item::Item::ItemInfo info = Quarn::Item::Item::GetOwnItemInfoByID(id);
            if (info.num == 0) {
                // Its slot pointed at an item that has gone: free the slot, and let the other rings count.
                Engine::Log::Warning("an equipped ring (row {}) no longer exists; it is unequipped", id);
                Storage::UnequipRing(id);
                continue;
            }
            ring = RingAttributes(info);
        } catch (const std::exception& e) {
            Engine::Log::Warning("the equipped ring of row {} cannot be read, and counts for nothing: {}", id,
                                 e.what());
            continue;
        }
        EquipRes = AddRegist(EquipRes, ring);
    }
    if (recalcTotalRes) CalcTotalRes();
}

void PlayerAttributeResistance::UpdateItem(bool recalcTotalRes) {
    using Horn = Quarn::Item::Artifacts::HornOfRedAncientDragon;
    ItemRes.clear();
    // Owning several horns gives no more than owning one.
    if (Storage::CountArtifact(Horn::Name) >= 1) ItemRes = AddRegist(ItemRes, Horn::ResitDict);
    if (recalcTotalRes) CalcTotalRes();
}

void PlayerAttributeResistance::UpdateSkill(bool recalcTotalRes) {
    Quarn::Skill::ISkillManager* skills = Locator::GetSkillManager();
    SkillRes.clear();
    SkillRes = AddRegist(SkillRes, Quarn::Skill::SteelBody::GetAttribute(skills));
    SkillRes = AddRegist(SkillRes, Quarn::Skill::ElementalProtection::GetAttribute(skills));
    if (recalcTotalRes) CalcTotalRes();
}

void PlayerAttributeResistance::UpdateAll(bool recalcTotalRes) {
    // The parts are told not to sum, so that the total is worked out once at the end.
    UpdateEquip(false);
    UpdateItem(false);
    UpdateSkill(false);
    if (recalcTotalRes) CalcTotalRes();
}

void PlayerAttributeResistance::CalcTotalRes() {
    TotalRes = AddRegist(AddRegist(ItemRes, EquipRes), SkillRes);
}

const ResMap& PlayerAttributeResistance::GetTotalResistance() {
    // Later calls return the stored total, so a change of rings, items or skills shows only after
    // the matching Update.
    if (IsFirstGetTotalCall) {
        IsFirstGetTotalCall = false;
        UpdateAll(true);
    }
    return TotalRes;
}

int PlayerAttributeResistance::GetResistance(G::AttributeType attributeType) {
    const ResMap& total = GetTotalResistance();
    auto it = total.find(attributeType);
    return it == total.end() ? 0 : it->second;
}

void PlayerAttributeResistance::PrintRes() {
    // Reads the stored total directly and does not trigger the first load, so it prints nothing if
    // no total has been worked out.
    for (const auto& [attribute, value] : TotalRes) Engine::Log::Info("{} {}", Engine::EnumName(attribute), value);
}

PlayerAttributeResistance::AttributeCoeff2Player PlayerAttributeResistance::CalcAttrCoeff2Player(
    const AttributeValues* eAtkAttribute) {
    if (!eAtkAttribute) {
        Engine::Log::Warning("the enemy's attack has no attribute values");
        return {1.0f, G::AttributeType::normal};
    }
    // An attack with an empty map gets 0, unlike a missing map, which gets the full 1.
    if (eAtkAttribute->empty()) return {0.0f, G::AttributeType::normal};
    const ResMap& total = GetTotalResistance();
    // Starts empty instead of at 0, so that the first attribute is taken even when resistance
    // pushes it below zero. On a tie the earlier one in the map's order stays.
    std::optional<int> best;
    G::AttributeType bestType = G::AttributeType::normal;
    for (const auto& [attribute, value] : *eAtkAttribute) {
        auto it = total.find(attribute);
        const int effective = value - (it == total.end() ? 0 : it->second);
        if (!best || effective > *best) {
            best = effective;
            bestType = attribute;
        }
    }
    // Attack values 120 and 80 against a resistance of 50 to the first leave 70 and 80, so the
    // second wins with 0.8. Resistance beyond the attack stops at 0 and never turns negative.
    return {static_cast<float>(std::max(0, *best)) * 0.01f, bestType};
}

void PlayerAttributeResistance::Reset() {
    EquipRes.clear();
    ItemRes.clear();
    SkillRes.clear();
    TotalRes.clear();
    IsFirstGetTotalCall = true;
}
