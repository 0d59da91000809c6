#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

// The item factory: every item that enters the game is first built here as an item dictionary.
class ItemGen {
  public:
    static constexpr float WeaponRandomCorrectMin = 0.7f;
    static constexpr float WeaponRandomCorrectMax = 1.5f;
    static const std::map<std::string, int, std::less<>> weaponBaseAttackDict;
    static const std::map<int, float> RarityCorrectDict;

    // factor x (((level x 0.65) x base) x the rarity's correction), each product in single precision, truncated.
    // The factor is drawn from the shared generator between the bounds above unless it is forced. A weapon type
    // without a base attack (or none) counts as a sword; a rarity without a correction is an out-of-range error.
    static int DecideWeaponAttack(const std::optional<std::string>& weaponType, int level, int rarity,
                                  std::optional<float> forcedFactor);
    // The catalogue item of that name; a name the catalogue lacks is an error.
    // TODO(items): "mme_provider", which has no row, gives the mana provider's own dictionary.
    static nlohmann::ordered_json GenItemDictByName(std::string_view name);
    // TODO(items): the catalogue dictionaries, weapons, seeds, crops, materials, money and rare stones.
};
