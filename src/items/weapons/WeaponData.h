#pragma once

#include <optional>
#include <string>

#include "items/weapons/Weapon.h"

namespace Quarn::Item::Weapons {

// A weapon as the JSON text of its storage row, and back.
class WeaponData {
  public:
    explicit WeaponData(const Weapon& weapon);
    WeaponData(std::string json, std::optional<std::string> fallbackName)
        : ItemJson(std::move(json)), FallbackName(std::move(fallbackName)) {}

    // A new weapon from the text; a missing or malformed weapon key is an error.
    Weapon Convert2WeaponModel() const;

    std::string ItemJson;
    // The name when the text has none.
    std::optional<std::string> FallbackName;
};

}  // namespace Quarn::Item::Weapons
