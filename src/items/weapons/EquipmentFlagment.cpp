/*
 * Decides by a random draw whether a weapon yields a fragment, and names the fragment from the
 * weapon's stored JSON. The two methods do not call each other: the first looks only at the
 * rarity, the second only at type and JSON.
 */
#include "items/weapons/EquipmentFlagment.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/random/RandomFunctions.h"
#include "items/weapons/WeaponDictReader.h"
#include "platform/core/Random.h"

const std::map<G::WeaponType, std::string> EquipmentFlagment::WeaponFlagmentDict{
    {G::WeaponType::axe, AxeFlagment}, {G::WeaponType::sword, SwordFlagment}, {G::WeaponType::wand, StaffFlagment}};

bool EquipmentFlagment::CanExtractFlagment(const Quarn::Item::Item::ItemInfo& itemInfo, bool resetSeed) {
    if (resetSeed) Engine::Random::Global().InitState(Utility::TimeAndFrameSeed());
    float below = 0;
    switch (itemInfo.rarity) {
        case 1:
            below = 0.04f;
            break;
        case 2:
            below = 0.08f;
            break;
        case 3:
            below = 0.16f;
            break;
        case 4:
            below = 0.25f;
            break;
        case 5:
            // Rarity 5 and unlisted rarities return without a draw, so they do not advance the
            // shared generator.
            return true;
        default:
            return false;
    }
    return Engine::Random::Global().Value() < below;
}

std::string EquipmentFlagment::GetFlagmentItemNameByItem(const Quarn::Item::Item::ItemInfo& itemInfo) {
    if (itemInfo.type != Engine::EnumName(G::ItemType::weapon))
        throw std::logic_error("no fragment is made from an item of type " + itemInfo.type);
    const auto dictionary = nlohmann::ordered_json::parse(itemInfo.json);
    // A weapon type without an entry in the map makes at() throw.
    return WeaponFlagmentDict.at(Quarn::Item::Weapons::WeaponDictReader::WeaponType(dictionary));
}
