/*
 * Builds the two starting weapons as JSON items through one shared builder and puts them into the
 * inventory as text. The builder fixes level, rarity and attack, while its callers choose the
 * attributes, their values, the name key and the weapon type.
 */
#include "app/startup/GameStartWeaponGen.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/config/G.h"
#include "items/Storage.h"
#include "platform/text/Localization.h"

namespace Quarn::QuarnPrevious {

namespace {

using Json = nlohmann::ordered_json;

Json FirstWeapon(G::AttributeType first, int firstValue, G::AttributeType second, int secondValue,
                 std::string_view itemName, G::WeaponType weaponType) {
    const std::string firstName(Engine::EnumName(first));
    const std::string secondName(Engine::EnumName(second));
    const std::string weaponName(Engine::EnumName(weaponType));
    Json item = Json::object();
    // Numbers are stored as text, so 100 becomes "100". The attribute names are the keys, so the
    // two must differ or the second value would replace the first.
    item[firstName] = std::to_string(firstValue);
    item[secondName] = std::to_string(secondValue);
    item["attribute_list"] = Json::array({firstName, secondName});
    item["level"] = "1";
    item["rarity"] = "3";
    item["name"] =
        Engine::Localization::Translate("Item/" + std::string(itemName), Engine::Localization::Fallback::Term);
    item["type"] = std::string(Engine::EnumName(G::ItemType::weapon));
    item["weapon-type"] = weaponName;
    item["attack"] = "9";
    // For a sword this gives "ItemModels/sword/3_1", and the icon below "Icons/sword".
    item["model"] = "ItemModels/" + weaponName + "/3_1";
    item["icon"] = "Icons/" + weaponName;
    item["description"] = "";
    return item;
}

}  // namespace

nlohmann::ordered_json GameStartWeaponGen::GenFirstSword() {
    return FirstWeapon(G::AttributeType::slash, 100, G::AttributeType::wind, 60, "first_sword", G::WeaponType::sword);
}

nlohmann::ordered_json GameStartWeaponGen::GenFirstWand() {
    return FirstWeapon(G::AttributeType::blow, 50, G::AttributeType::water, 80, "first_wand", G::WeaponType::wand);
}

void GameStartWeaponGen::AddFirstWeapons() {
    // Both weapons are built before the first is added, so an exception while building either
    // leaves the inventory as it was.
    for (const Json& weapon : {GenFirstSword(), GenFirstWand()})
        Storage::AddItem2Inventory(weapon["name"].get<std::string>(), weapon.dump(), 1, false);
}

}  // namespace Quarn::QuarnPrevious
