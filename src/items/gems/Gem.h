#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "app/config/G.h"
#include "platform/core/Enum.h"

namespace Quarn::Item::Gems {

// Gems in the sockets of weapons and rings. Sockets live in the item dictionary under "socket0" to "socket3" (a
// killer gem adds "socketN_target"), numbered without gaps from 0.
// TODO(items): the rest of the gems (socket models, combining, dismantling, texts, effects) comes with the gems.
class Gem {
  public:
    ENGINE_NESTED_ENUM(EffectType, int, empty, specific_killer, damage_up, critical_rate_up, critical_damage_up,
                       drain_hp, anti_heal, death, snowmountain_protection, mana_mme_efficiency, silent_move,
                       full_stomach, anti_faint, ear_spirit_protection, scouter)

    static int MAXSocket();

    // The socket count of a new weapon; one draw of the shared generator.
    static int ChooseSocketNum(int rarity);
    // The socket keys of a new weapon or ring, gems at the lowest indices; nothing for no sockets.
    static std::optional<nlohmann::ordered_json> GenSocketAndGem(int socketNum, G::ItemType itemType);
    // The manastone of a weapon effect (specific_killer to death) drawn uniformly: one draw of the shared generator.
    // TODO(items): the gems' own list of weapon effects.
    static nlohmann::ordered_json GenRandomGemItemDict();
    // The keys an effect stores beside its socket: a killer's target.
    static std::map<std::string, std::string> AppendGemInfo(const std::string& socketKey, EffectType effectType);
};

}  // namespace Quarn::Item::Gems
