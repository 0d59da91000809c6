#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

// The mana provider: a placeable device that stores mana energy (MME) for the field's devices and warps. It is not
// a catalogue item; its dictionary is made here.
class MMEProvider {
  public:
    static constexpr std::string_view ItemName = "mme_provider";
    static constexpr std::string_view ItemIcon = "Icons/Weapon_48";
    static constexpr std::string_view PrefabPath4View = "ItemModels/field/MMEProvider4View";

    // A new, empty provider: rarity 3, no MME stored.
    static nlohmann::ordered_json GenItemDict();
    // TODO(items): placing the provider and its capacity, collection and conversion formulas.
};
