/*
 * Writes a weapon into a flat JSON dictionary and reads it back. The constructor stores numbers as
 * text and each attribute twice over: its name in attribute_list and its value under that name.
 * Convert2WeaponModel follows the same layout through WeaponDictReader and leaves the gems to the
 * deserializer, so a key changed on one side must change on the other.
 */
#include "items/weapons/WeaponData.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "items/gems/GemModelDeserializeService.h"
#include "items/weapons/WeaponDictReader.h"
#include "platform/core/Enum.h"

namespace Quarn::Item::Weapons {

namespace {

using Json = nlohmann::ordered_json;

std::string EnumText(auto value) {
    return std::string(Engine::EnumName(value));
}

}  // namespace

WeaponData::WeaponData(const Weapon& weapon) : FallbackName(weapon.Name()) {
    Json dictionary = Json::object();
    // Numbers are written as text because WeaponDictReader::Int rejects a JSON number: level 12
    // becomes "12".
    dictionary["level"] = std::to_string(weapon.Level());
    dictionary["rarity"] = std::to_string(weapon.Rarity());
    dictionary["name"] = weapon.Name();
    dictionary["type"] = EnumText(G::ItemType::weapon);
    dictionary["weapon-type"] = EnumText(weapon.WeaponType());
    dictionary["attack"] = std::to_string(weapon.Attack());
    dictionary["model"] = weapon.ModelPath() ? weapon.ModelPath()->Value() : std::string();
    dictionary["icon"] = weapon.IconPath() ? weapon.IconPath()->Value() : std::string();
    dictionary["description"] = weapon.Description();
    const auto attributes = weapon.AttackAttribute().CopyAttributeDictionary();
    Json names = Json::array();
    // The list carries the order of the attributes and tells the reader which keys to look for.
    for (const auto& [type, value] : attributes) names.push_back(EnumText(type));
    dictionary["attribute_list"] = names;
    for (const auto& [type, value] : attributes) dictionary[EnumText(type)] = std::to_string(value);
    // Each socket adds its own entries to the same dictionary, next to the weapon's keys.
    for (const auto& socket : weapon.SocketSet().CopySockets()) socket->SerializeAsItemDict(dictionary);
    ItemJson = dictionary.dump();
}

Weapon WeaponData::Convert2WeaponModel() const {
    const Json dictionary = Json::parse(ItemJson);
    if (!dictionary.is_object()) throw std::invalid_argument("a weapon's JSON must be a dictionary");
    namespace R = WeaponDictReader;
    // The fallback serves only a missing key; a name that is present but no text throws.
    std::string name = dictionary.contains("name") ? R::Text(dictionary, "name") : FallbackName.value_or("NONAME");
    std::string description = R::Text(dictionary, "description");
    const int attack = R::Int(dictionary, "attack");
    const int level = R::Int(dictionary, "level");
    const int rarity = R::Int(dictionary, "rarity");
    const G::WeaponType weaponType = R::WeaponType(dictionary);
    AttributeSet::Map attributes;
    // Put keeps one entry when the list names an attribute twice. A listed attribute without its
    // value key throws.
    for (G::AttributeType type : R::AttributeList(dictionary))
        AttributeSet::Put(attributes, type, R::Int(dictionary, Engine::EnumName(type)));
    Gems::GemModelDeserializeService deserializer;
    const Gems::GemSocketSet sockets = deserializer.DeserializeAsSocketSet(dictionary);
    std::optional<ModelPath> model;
    // Model and icon may be missing, which leaves the path unset, unlike the keys read above.
    if (dictionary.contains("model")) model.emplace(R::Text(dictionary, "model"));
    std::optional<IconPath> icon;
    if (dictionary.contains("icon")) icon.emplace(R::Text(dictionary, "icon"));
    return Weapon(std::move(name), std::move(description), weaponType, level, attack, rarity, AttributeSet(attributes),
                  sockets, std::move(icon), std::move(model));
}

}  // namespace Quarn::Item::Weapons
