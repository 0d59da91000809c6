/*
 * Rolls, reads, changes and describes the gem sockets kept in an item's JSON dictionary. For a new
 * item, the count from ChooseSocketNum goes to GenSocketAndGem, which returns the socket keys for
 * the caller to merge. Later operations walk the keys by index through GemSocket and turn each
 * stored name back into an effect, throwing on a name the enum lacks. Combining works on a copy
 * and returns it, so storing the result is up to the caller. All rolls use the shared random
 * generator, so the number and order of draws decide the outcome for a given seed.
 */
#include "items/gems/Gem.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/random/RandomFunctions.h"
#include "app/util/Utility.h"
#include "items/gems/GemEffects.h"
#include "items/gems/GemSocket.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace Quarn::Item::Gems {

namespace {

using Json = nlohmann::ordered_json;
using E = Gem::EffectType;

int Percent() {
    return Engine::Random::Global().Range(0, 100);
}

E WeaponEffectAt(int r) {
    // Below 65 the socket stays empty; above that each effect takes five values, so 65 to 69 is
    // death and 95 to 99 is drain_hp. r must stay below 100, because (100 - 65) / 5 = 7 is past
    // the end of the seven effects.
    if (r < 65) return E::empty;
    constexpr E kGems[] = {E::death,     E::anti_heal,        E::specific_killer, E::critical_damage_up,
                           E::damage_up, E::critical_rate_up, E::drain_hp};
    return kGems[(r - 65) / 5];
}

// Unlike the weapon table this never gives empty; a ring's socket becomes empty only when its
// effect was already drawn.
E RingEffectAt(int r) {
    if (r < 10) return E::anti_faint;
    if (r < 20) return E::scouter;
    if (r < 40) return E::full_stomach;
    if (r < 50) return E::ear_spirit_protection;
    if (r < 60) return E::mana_mme_efficiency;
    if (r < 80) return E::silent_move;
    return E::snowmountain_protection;
}

// Broken JSON gives a discarded value instead of a parse error, so it and valid JSON of another
// kind, such as an array, end in the same exception.
Json ParseDict(std::string_view json) {
    auto dictionary = Json::parse(json, nullptr, false);
    if (!dictionary.is_object()) throw std::invalid_argument("the item's JSON is not a dictionary");
    return dictionary;
}

E EffectOfSocket(const Json& dictionary, const std::string& key) {
    return Engine::ParseEnumOrThrow<E>(dictionary.at(key).get<std::string>());
}

}  // namespace

// Every effect except empty belongs in exactly one of these two lists, and CheckEffectTypeList
// compares their sizes with the enum.
const std::vector<Gem::EffectType> Gem::WeaponEffectTypeList{
    E::specific_killer, E::damage_up, E::critical_rate_up, E::critical_damage_up, E::drain_hp, E::anti_heal, E::death};
const std::vector<Gem::EffectType> Gem::RingEffectTypeList{E::snowmountain_protection,
                                                           E::mana_mme_efficiency,
                                                           E::silent_move,
                                                           E::full_stomach,
                                                           E::anti_faint,
                                                           E::ear_spirit_protection,
                                                           E::scouter};

int Gem::MAXSocket() {
    return GemSocket::MAXSocket;
}

int Gem::ChooseSocketNum(int rarity) {
    // Drawn before rarity is looked at, so every rarity uses up exactly one draw.
    const int r = Percent();
    if (rarity <= 2) return r >= 91 ? 1 : 0;
    // 0 to 4 gives no socket, 5 to 14 one, 15 to 34 two, and the rest three. Rarity 3 keeps only
    // the case of one, so a roll of 50 gives it none; rarity 4 turns three into two; higher
    // rarities take the number as it is.
    int base = r < 5 ? 0 : r < 15 ? 1 : r < 35 ? 2 : 3;
    if (rarity == 3) return base == 1 ? 1 : 0;
    if (rarity == 4) return base == 3 ? 2 : base;
    return base;
}

std::optional<Json> Gem::GenSocketAndGem(int socketNum, G::ItemType itemType) {
    if (socketNum <= 0) return std::nullopt;
    std::vector<E> drawn;
    for (int i = 0; i < socketNum; ++i) {
        const int r = Percent();
        // Item types other than weapon and ring get sockets too, but all of them empty.
        E effect = itemType == G::ItemType::weapon ? WeaponEffectAt(r)
                   : itemType == G::ItemType::ring ? RingEffectAt(r)
                                                   : E::empty;
        // One effect at most once an item.
        if (effect != E::empty && std::find(drawn.begin(), drawn.end(), effect) != drawn.end()) effect = E::empty;
        drawn.push_back(effect);
    }
    // Empty sockets take the highest indices, gems the lowest.
    Json sockets = Json::object();
    // Fills from the highest index down, using up all empties before the first gem. Drawn as
    // damage_up, empty, death, the result is socket2 empty, socket1 damage_up and socket0 death.
    // Each pass removes one entry, so the index and the list run out together.
    for (int index = socketNum - 1, walked = 0; index >= 0 && !drawn.empty() && walked < 1000; --index, ++walked) {
        const std::string key = GemSocket::GetSocketNameByIndex(index);
        auto empty = std::find(drawn.begin(), drawn.end(), E::empty);
        if (empty != drawn.end()) {
            sockets[key] = std::string(Engine::EnumName(E::empty));
            drawn.erase(empty);
            continue;
        }
        const E effect = drawn.front();
        drawn.erase(drawn.begin());
        sockets[key] = std::string(Engine::EnumName(effect));
        for (auto& [extraKey, value] : AppendGemInfo(key, effect)) sockets[extraKey] = value;
    }
    return sockets;
}

// Effects without extra data return an empty map, so callers can loop over the result without
// checking the effect.
std::map<std::string, std::string> Gem::AppendGemInfo(const std::string& socketKey, EffectType effectType) {
    if (effectType == E::specific_killer) return GemKiller::GenAppendGemInfo(socketKey);
    return {};
}

std::vector<Gem::EffectType> Gem::GetCurrentEffectList(const Item::ItemInfo& itemInfo) {
    return GetCurrentEffectList(itemInfo.json);
}

std::vector<Gem::EffectType> Gem::GetCurrentEffectList(std::string_view json) {
    const Json dictionary = ParseDict(json);
    std::vector<E> effects;
    for (int i = 0; i < MAXSocket(); ++i) {
        const std::string key = GemSocket::GetSocketNameByIndex(i);
        if (!dictionary.contains(key)) break;
        effects.push_back(EffectOfSocket(dictionary, key));
    }
    return effects;
}

int Gem::CountEmptySockets(const Item::ItemInfo& itemInfo) {
    auto effects = GetCurrentEffectList(itemInfo);
    return static_cast<int>(std::count(effects.begin(), effects.end(), E::empty));
}

int Gem::CalcResolveCost(const Item::ItemInfo& itemInfo) {
    auto effects = GetCurrentEffectList(itemInfo);
    // Three sockets with one empty cost 10 * (3 - 1) = 20.
    return 10 * static_cast<int>(effects.size() - std::count(effects.begin(), effects.end(), E::empty));
}

std::vector<std::string> Gem::BreakDownGemItem(const Item::ItemInfo& itemInfo) {
    return BreakDownGemItem(ParseDict(itemInfo.json));
}

std::vector<std::string> Gem::BreakDownGemItem(const Json& dictionary) {
    // This reseeds the generator shared with other code, so draws made after this call follow the
    // new seed as well.
    Engine::Random::Global().InitState(Utility::TimeAndFrameSeed());
    std::vector<std::string> names;
    for (int i = 0; i < MAXSocket(); ++i) {
        const std::string key = GemSocket::GetSocketNameByIndex(i);
        if (!dictionary.contains(key)) break;
        const E effect = EffectOfSocket(dictionary, key);
        // Drawn for empty sockets too, so each socket uses one draw whatever it holds.
        const int r = Percent();
        Engine::Log::Info("{} {}", Engine::EnumName(effect), r);
        if (effect != E::empty && r < BaseGemExtractRate)
            names.push_back(std::string(ManastonePrefix) + std::string(Engine::EnumName(effect)));
    }
    // Also covers an item without sockets, so the returned list always has at least one name.
    if (names.empty()) names.emplace_back("iron_fragment");
    return names;
}

Gem::EffectType Gem::GetEffectTypeByManastone(std::string_view manastoneName) {
    Engine::Log::Info("{}", manastoneName);
    // Four is the length of ManastonePrefix, so "gem_death" becomes "death". The size test matters
    // because substr throws when the start lies beyond the end of the name.
    const std::string_view effect = manastoneName.size() > 4 ? manastoneName.substr(4) : std::string_view{};
    return Engine::ParseEnumOrThrow<E>(effect);
}

Json Gem::GenCombinedManastoneEquip(const Item::ItemInfo& itemInfo, std::string_view manastoneName) {
    return GenCombinedManastoneEquip(ParseDict(itemInfo.json), manastoneName);
}

Json Gem::GenCombinedManastoneEquip(const Json& itemDict, std::string_view manastoneName) {
    // Resolved first, so an unknown manastone name throws before any socket is looked at.
    const E effect = GetEffectTypeByManastone(manastoneName);
    Json dictionary = itemDict;
    for (int i = 0; i < MAXSocket(); ++i) {
        const std::string key = GemSocket::GetSocketNameByIndex(i);
        // Combining skips a missing socket instead of stopping there.
        if (!dictionary.contains(key) || EffectOfSocket(dictionary, key) != E::empty) continue;
        dictionary[key] = std::string(Engine::EnumName(effect));
        Engine::Log::Info("Gem Combined");
        for (auto& [extraKey, value] : AppendGemInfo(key, effect)) dictionary[extraKey] = value;
        return dictionary;
    }
    // Reached when every socket is filled and also when the item has no sockets.
    throw std::runtime_error("空のソケットが見つかりませんでした");
}

std::string Gem::GetItemGemsDesc(const Json& dictionary, int infoLevel) {
    if (infoLevel != 1 && infoLevel != 2) throw std::invalid_argument("想定しないinfoLevelです");
    std::string text;
    for (int i = 0; i < MAXSocket(); ++i) {
        const std::string key = GemSocket::GetSocketNameByIndex(i);
        if (!dictionary.contains(key)) break;
        const std::string effectName(Engine::EnumName(EffectOfSocket(dictionary, key)));
        // The short form gives a socket one line, "Socket 1: Death"; the long one its description below.
        const std::string socket = Utility::Translate("Gem/socket", true);
        const std::string gem = Utility::Translate("Gem/" + effectName, true);
        // Players see sockets counted from 1, so the key "socket0" is shown as number 1.
        text += infoLevel == 1 ? fmt::format("\n{0} {1}: {2}", socket, i + 1, gem)
                               : fmt::format("\n{0} {1}\n{2}", socket, i + 1, gem);
        if (infoLevel == 2)
            text += "\n" + Utility::Translate("GemDesc/" + effectName, true) + "\n" +
                    GetExtraGemInfo(dictionary, key, effectName) + "\n";
    }
    // Each socket adds text, so an empty result means that not even the first key exists.
    if (text.empty()) return Utility::Translate("Gem/no_socket", true) + "\n";
    return text;
}

std::string Gem::GetExtraGemInfo(const Json& dictionary, const std::string& socketKey, std::string_view effectName) {
    if (effectName != Engine::EnumName(E::specific_killer)) return {};
    // A killer gem stored without its target key, such as "socket1_target", throws here.
    const std::string target = dictionary.at(socketKey + "_target").get<std::string>();
    return fmt::format("{0}: {1}", Utility::Translate("Gem/target", true), Utility::Translate("NPC/" + target, true));
}

void Gem::CheckEffectTypeList() {
    // The added 1 stands for empty: 7 weapon effects + 7 ring effects + 1 = 15 enum members. A new
    // effect must therefore join one of the lists, or this throws.
    if (WeaponEffectTypeList.size() + RingEffectTypeList.size() + 1 != Engine::EnumCount<E>())
        throw std::logic_error("WeaponEffectTypeListとRingEffectTypeListの合計数がEffectTypeの総数と合いません");
}

}  // namespace Quarn::Item::Gems
