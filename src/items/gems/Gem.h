#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/config/G.h"
#include "items/Item.h"
#include "items/gems/GemEffectHook.h"
#include "platform/core/Enum.h"

namespace Quarn::Item::Gems {

// Gems in the sockets of weapons and rings. Sockets live in the item dictionary under "socket0" to "socket3" (a
// killer gem adds "socketN_target"), so they travel with the item's stored JSON. Numbered without gaps from 0: a
// reader stops at the first missing key.
class Gem {
  public:
    ENGINE_NESTED_ENUM(EffectType, int, empty, specific_killer, damage_up, critical_rate_up, critical_damage_up,
                       drain_hp, anti_heal, death, snowmountain_protection, mana_mme_efficiency, silent_move,
                       full_stomach, anti_faint, ear_spirit_protection, scouter)

    static const std::vector<EffectType> WeaponEffectTypeList;
    static const std::vector<EffectType> RingEffectTypeList;
    // Percent chance that a gem comes back as its manastone when its item is dismantled.
    static constexpr int BaseGemExtractRate = 10;
    // Gem items are catalogue items named "gem_" and the effect.
    static constexpr std::string_view ManastonePrefix = "gem_";
    static constexpr std::string_view SocketKeyBase = "socket{0}";
    static int MAXSocket();

    // The socket count of a new weapon; one draw of the shared generator.
    static int ChooseSocketNum(int rarity);
    // The socket keys of a new weapon or ring, gems at the lowest indices; nothing for no sockets.
    static std::optional<nlohmann::ordered_json> GenSocketAndGem(int socketNum, G::ItemType itemType);
    // The keys an effect stores beside its socket: a killer's target.
    static std::map<std::string, std::string> AppendGemInfo(const std::string& socketKey, EffectType effectType);
    // The catalogue dictionary of a random weapon gem's manastone.
    static nlohmann::ordered_json GenRandomGemItemDict();

    // Socket effects in index order, empty sockets included.
    static std::vector<EffectType> GetCurrentEffectList(const Item::ItemInfo& itemInfo);
    static std::vector<EffectType> GetCurrentEffectList(std::string_view json);
    static int CountEmptySockets(const Item::ItemInfo& itemInfo);
    // The price of dismantling: 10 a filled socket.
    static int CalcResolveCost(const Item::ItemInfo& itemInfo);
    // The names that dismantling gives back; "iron_fragment" when no gem survives.
    static std::vector<std::string> BreakDownGemItem(const Item::ItemInfo& itemInfo);
    static std::vector<std::string> BreakDownGemItem(const nlohmann::ordered_json& dictionary);
    static EffectType GetEffectTypeByManastone(std::string_view manastoneName);
    // The item's dictionary with the manastone's effect in its first empty socket; none empty is an error.
    static nlohmann::ordered_json GenCombinedManastoneEquip(const Item::ItemInfo& itemInfo,
                                                            std::string_view manastoneName);
    static nlohmann::ordered_json GenCombinedManastoneEquip(const nlohmann::ordered_json& itemDict,
                                                            std::string_view manastoneName);

    // The socket lines of an item's details; info level 2 adds each gem's description.
    static std::string GetItemGemsDesc(const nlohmann::ordered_json& dictionary, int infoLevel);
    static std::string GetExtraGemInfo(const nlohmann::ordered_json& dictionary, const std::string& socketKey,
                                       std::string_view effectName);
    // The weapon list, the ring list and empty name every effect once.
    static void CheckEffectTypeList();

    // Rebuilds the effects of the equipped gear on the gem-effect holder.
    static void UpdateGemHook();
    template <class T>
    static T* GetGemEffect() {
        return GemEffectHook::Instance().Owner().GetComponent<T>();
    }
    template <class T>
    static bool HasGemEfefct() {
        return GetGemEffect<T>() != nullptr;
    }
};

}  // namespace Quarn::Item::Gems
