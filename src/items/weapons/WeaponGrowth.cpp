/*
 * Gives a weapon a chance to gain one attribute point after a won battle. OnBattleWin rolls
 * against the enemy's rarity, picks an attribute that can still grow, stores the gain through
 * AddWeaponAttribute and shows a message. The attributes are read from the stored JSON on each
 * call, and unreadable data is reported as DamagedItemError with the weapon's id.
 */
#include "items/weapons/WeaponGrowth.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/random/RandomFunctions.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "items/Storage.h"
#include "items/weapons/WeaponDictReader.h"
#include "items/weapons/WeaponUtility.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/text/TextFormat.h"
#include "worldmap/EnemyMapObject.h"

namespace {

using Json = nlohmann::ordered_json;
namespace R = Quarn::Item::Weapons::WeaponDictReader;

Json StoredDict(int weaponID) {
    const auto info = Quarn::Item::Item::GetOwnItemInfoByID(weaponID);
    // With exceptions turned off, malformed text gives a discarded value, which is no object
    // either, so one test covers both cases.
    Json dictionary = Json::parse(info.json, nullptr, false);
    if (!dictionary.is_object()) throw Quarn::Item::DamagedItemError(weaponID, "the weapon has no dictionary");
    return dictionary;
}

// A stored weapon that lacks a key of its kind is damaged: named, and left as it is.
template <class F>
auto ReadOrReport(int weaponID, F read) {
    try {
        return read();
    } catch (const Quarn::Item::DamagedItemError&) {
        // Passes on a report that StoredDict already made, without wrapping it a second time.
        throw;
    } catch (const std::exception& e) {
        throw Quarn::Item::DamagedItemError(weaponID, e.what());
    }
}

// The percent below which a win against an enemy of that rarity lets the weapon grow; none for an unexpected one.
std::optional<int> GrowthChance(int enemyRarity) {
    switch (enemyRarity) {
        case 0:
        case 100:
            return 5;
        case 1:
        case 5:
            return 1;
        case 2:
            return 3;
        default:
            return std::nullopt;
    }
}

}  // namespace

void WeaponGrowth::OnBattleWin(int weaponID, const EnemyMapObject& enemy) {
    // A negative id stands for no weapon here, and nothing is rolled.
    if (weaponID < 0) return;
    Utility::InitSeedByTimeAndFrameCount(5);
    const int r = Engine::Random::Global().Range(0, 100);
    const auto chance = GrowthChance(enemy.rarity);
    if (!chance) {
        Engine::Log::Warning("Unexpected Enemy Rarity");
        return;
    }
    // With a chance of 5 the rolls 0 to 4 go on and 5 stops.
    if (r >= *chance) return;

    // Every attribute below the ceiling is equally likely: the smallest random key wins.
    std::optional<WeaponAttributeInfo> chosen;
    // Must start above the random keys, so that the first attribute able to grow is taken. With
    // keys 0.7, 0.2 and 0.5 the second attribute ends up chosen.
    float smallest = 2.0f;
    for (const WeaponAttributeInfo& attribute : GetWeaponAttributeInfoList(weaponID)) {
        if (attribute.value >= MaxAttributeGrowth) continue;
        const float key = Engine::Random::Global().Value();
        if (key < smallest) {
            smallest = key;
            chosen = attribute;
        }
    }
    // Nothing grows when the weapon lists no attribute or all of them are at the ceiling.
    if (!chosen) return;
    // Read before anything is stored, so that a damaged weapon is left as it was.
    const std::string weaponName = WeaponUtility::GetWeaponInfo(weaponID).name;
    AddWeaponAttribute(weaponID, chosen->type, 1);
    Utility::Toast(Engine::FormatText(Utility::Translate("etc/base_weapon_attribute_grow_msg", true), weaponName,
                                      Utility::Translate("Battle/" + std::string(Engine::EnumName(chosen->type)))),
                   std::string(SpeakerPaths::magicStatusUPSE));
}

std::vector<WeaponGrowth::WeaponAttributeInfo> WeaponGrowth::GetWeaponAttributeInfoList(int weaponID) {
    return ReadOrReport(weaponID, [weaponID] {
        const Json dictionary = StoredDict(weaponID);
        std::vector<WeaponAttributeInfo> attributes;
        for (G::AttributeType type : R::AttributeList(dictionary)) {
            const int value = R::Int(dictionary, Engine::EnumName(type));
            // An attribute listed twice is kept once, which also keeps it from getting two draws
            // in OnBattleWin.
            auto listed =
                std::find_if(attributes.begin(), attributes.end(), [type](auto& a) { return a.type == type; });
            if (listed == attributes.end())
                attributes.push_back({type, value});
            else
                listed->value = value;
        }
        return attributes;
    });
}

std::vector<G::AttributeType> WeaponGrowth::GetWeaponAttributes(int weaponID) {
    std::vector<G::AttributeType> types;
    for (const auto& attribute : GetWeaponAttributeInfoList(weaponID)) types.push_back(attribute.type);
    return types;
}

// Raises an attribute the weapon already has; a missing value key is reported as damage and not
// added. The dictionary is changed in place, so its other keys go back into the row with their
// values and order.
void WeaponGrowth::AddWeaponAttribute(int weaponID, G::AttributeType type, int amount) {
    Json dictionary = StoredDict(weaponID);
    const std::string key(Engine::EnumName(type));
    const int stored = ReadOrReport(weaponID, [&] { return R::Int(dictionary, key); });
    // Added in 64 bits, because 2147483647 plus 1 would overflow an int before the ceiling could
    // be applied.
    const long long sum = static_cast<long long>(stored) + amount;
    // The ceiling holds for the result, so a stored value already above it is brought down to it.
    // There is no lower limit for a negative amount.
    dictionary[key] = std::to_string(std::min<long long>(sum, MaxAttributeGrowth));
    Storage::UpdateItemJsonByID(weaponID, dictionary.dump());
}
