#include "items/ItemGen.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "items/ItemCatalog.h"
#include "platform/core/Random.h"

const std::map<std::string, int, std::less<>> ItemGen::weaponBaseAttackDict{{"sword", 8}};
const std::map<int, float> ItemGen::RarityCorrectDict{{1, 0.85f}, {2, 0.9f},  {3, 1.0f},  {4, 1.15f},
                                                      {5, 1.35f}, {6, 1.75f}, {100, 1.4f}};

int ItemGen::DecideWeaponAttack(const std::optional<std::string>& weaponType, int level, int rarity,
                                std::optional<float> forcedFactor) {
    const float factor =
        forcedFactor ? *forcedFactor : Engine::Random::Global().Range(WeaponRandomCorrectMin, WeaponRandomCorrectMax);
    auto base = weaponBaseAttackDict.find(weaponType.value_or(""));
    if (base == weaponBaseAttackDict.end()) base = weaponBaseAttackDict.find("sword");
    auto correct = RarityCorrectDict.find(rarity);
    if (correct == RarityCorrectDict.end())
        throw std::out_of_range("no attack correction for rarity " + std::to_string(rarity));
    // Every product is rounded to single precision on its own: level 10 x 0.65 is exactly 6.5 then, where a wider
    // product would keep 6.4999998 and lose a point of attack after the truncation.
    const float byLevel = static_cast<float>(level) * 0.65f;
    const float byBase = byLevel * static_cast<float>(base->second);
    const float byRarity = byBase * correct->second;
    const float attack = factor * byRarity;
    return static_cast<int>(attack);
}

nlohmann::ordered_json ItemGen::GenItemDictByName(std::string_view name) {
    if (auto row = Quarn::Item::ItemCatalog::Find(name)) {
        auto dictionary = row->ToItemDict();
        dictionary["name"] = std::string(name);
        return dictionary;
    }
    throw std::invalid_argument("item:" + std::string(name) + " はていぎされていません");
}
