/*
 * Turns a stored weapon's JSON text into a WeaponInfo and builds the fighting attack and the
 * level-up on that record. Both GetWeaponInfo overloads end in ReadWeaponInfo, which parses
 * through DictOf and picks the keys with WeaponDictReader. CalcWeaponAttack only reads: its
 * changes apply to the returned number and are never stored. LevelUPWeapon writes the row back
 * through Storage, then plays a sound and shows a toast.
 */
#include "items/weapons/WeaponUtility.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "battle/BattleManager.h"
#include "battle/WeaponAttackRegulator.h"
#include "field/FieldManager.h"
#include "items/ItemGen.h"
#include "items/Storage.h"
#include "items/gems/Gem.h"
#include "items/gems/GemEffects.h"
#include "items/weapons/WeaponDictReader.h"
#include "platform/text/TextFormat.h"
#include "player/skills/SeekerClass.h"

namespace {

using Json = nlohmann::ordered_json;
namespace R = Quarn::Item::Weapons::WeaponDictReader;

// Parsing runs with exceptions off, so malformed text yields a discarded value instead of
// throwing. That value is not an object, so broken text and valid JSON of another kind, such as a
// list, end in the same error.
Json DictOf(const Quarn::Item::Item::ItemInfo& itemInfo) {
    Json dictionary = Json::parse(itemInfo.json, nullptr, false);
    if (!dictionary.is_object()) throw Quarn::Item::DamagedItemError(itemInfo.id, "the weapon has no dictionary");
    return dictionary;
}

}  // namespace

const std::vector<G::AttributeType> WeaponUtility::ElementType{
    G::AttributeType::dark, G::AttributeType::electro, G::AttributeType::fire,  G::AttributeType::ground,
    G::AttributeType::ice,  G::AttributeType::light,   G::AttributeType::water, G::AttributeType::wind};

int WeaponUtility::WeaponInfo::GetAttributeNum(G::AttributeType type) const {
    auto it = attribute.find(type);
    return it == attribute.end() ? 0 : it->second;
}

WeaponUtility::WeaponInfo WeaponUtility::GetWeaponInfo(const Quarn::Item::Item::ItemInfo& itemInfo) {
    try {
        return ReadWeaponInfo(itemInfo);
    } catch (const Quarn::Item::DamagedItemError&) {
        // Passed on unchanged, so the error from DictOf keeps its own message instead of being
        // wrapped a second time below.
        throw;
    } catch (const std::exception& e) {
        // A stored weapon that lacks a key of its kind is damaged: named, and left as it is.
        if (itemInfo.id > 0) throw Quarn::Item::DamagedItemError(itemInfo.id, e.what());
        // An id of 0 or less names no stored row, so the reader's original error goes out as it
        // is.
        throw;
    }
}

WeaponUtility::WeaponInfo WeaponUtility::ReadWeaponInfo(const Quarn::Item::Item::ItemInfo& itemInfo) {
    const Json dictionary = DictOf(itemInfo);
    WeaponInfo info;
    info.name = R::Text(dictionary, "name");
    info.attack = R::Int(dictionary, "attack");
    info.level = R::Int(dictionary, "level");
    info.weaponType = R::WeaponType(dictionary);
    info.rarity = itemInfo.rarity;
    // Each listed attribute has its value under a key spelled like its enum name, so a listed
    // attribute without that key makes the whole read fail.
    for (G::AttributeType type : R::AttributeList(dictionary))
        info.attribute[type] = R::Int(dictionary, Engine::EnumName(type));
    return info;
}

WeaponUtility::WeaponInfo WeaponUtility::GetWeaponInfo(int weaponID, const std::string& dbFullPath) {
    if (weaponID < 0) return {};
    return GetWeaponInfo(Quarn::Item::Item::GetOwnItemInfoByID(weaponID, dbFullPath));
}

bool WeaponUtility::IsElementAttribute(G::AttributeType type) {
    return std::find(ElementType.begin(), ElementType.end(), type) != ElementType.end();
}

int WeaponUtility::CalcWeaponAttack(int equipID) {
    if (equipID == -1) return 0;
    int attack = GetWeaponInfo(equipID).attack;
    if (BattleManager* battle = Locator::GetBattleManager())
        if (auto* regulator = battle->Owner().GetComponent<Quarn::Battle::WeaponAttackRegulator>())
            attack = regulator->GetAttack(attack);
    // The order matters because each step drops its fraction: with two factors of 1.5, an attack
    // of 5 becomes 7 and then 10, while a single multiplication by 2.25 would give 11.
    if (auto* field = Locator::GetFieldManager(); field && field->IsDungeon())
        attack = static_cast<int>(static_cast<float>(attack) * Quarn::Skill::SeekerClass::CalcDungeonCombatRate());
    if (auto* damageUp = Quarn::Item::Gems::Gem::GetGemEffect<GemDamageUP>())
        attack = static_cast<int>(static_cast<float>(attack) * damageUp->Value());
    return attack;
}

void WeaponUtility::LevelUPWeapon(int itemID) {
    const auto itemInfo = Quarn::Item::Item::GetOwnItemInfoByID(itemID);
    Json dictionary = DictOf(itemInfo);
    const WeaponInfo weapon = GetWeaponInfo(itemInfo);
    const int newLevel = weapon.level + 1;
    int newAttack = ItemGen::DecideWeaponAttack(std::string(Engine::EnumName(weapon.weaponType)), newLevel,
                                                weapon.rarity, std::nullopt);
    // The drawn attack can be lower than the present one. With 40 stored, a draw of 38 or 40
    // becomes 41, and a draw of 45 stays.
    if (weapon.attack >= newAttack) newAttack = weapon.attack + 1;
    // Only these two keys change, and they are written as strings. The other keys keep their
    // values and, thanks to ordered_json, their order.
    dictionary["attack"] = std::to_string(newAttack);
    dictionary["level"] = std::to_string(newLevel);
    Storage::UpdateItemJsonByID(itemID, dictionary.dump());
    Locator::GetSpeaker().PlaySound(SpeakerPaths::magicStatusUPSE, 0.4f);
    Utility::Toast(Engine::FormatText("{0}\nLEVEL {1} -> {2}\nATTACK {3} -> {4}",
                                      Utility::Translate("etc/increased_weapon_level", true), weapon.level, newLevel,
                                      weapon.attack, newAttack));
}
