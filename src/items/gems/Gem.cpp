#include "items/gems/Gem.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/random/RandomFunctions.h"
#include "items/ItemGen.h"
#include "platform/core/Random.h"

// TODO(items): the sockets of new items only, until the gems land with their socket models and effects.
namespace Quarn::Item::Gems {

namespace {

using E = Gem::EffectType;

int Percent() {
    return Engine::Random::Global().Range(0, 100);
}

E WeaponEffectAt(int r) {
    if (r < 65) return E::empty;
    constexpr E kGems[] = {E::death,     E::anti_heal,        E::specific_killer, E::critical_damage_up,
                           E::damage_up, E::critical_rate_up, E::drain_hp};
    return kGems[(r - 65) / 5];
}

E RingEffectAt(int r) {
    if (r < 10) return E::anti_faint;
    if (r < 20) return E::scouter;
    if (r < 40) return E::full_stomach;
    if (r < 50) return E::ear_spirit_protection;
    if (r < 60) return E::mana_mme_efficiency;
    if (r < 80) return E::silent_move;
    return E::snowmountain_protection;
}

// A killer's target: up to five draws over every enemy type, the dragons of the raid and none passed over.
G::EnemyType ChooseKillerTarget() {
    constexpr std::array kExcept{G::EnemyType::ancient_dragon, G::EnemyType::none};
    for (int i = 0; i < 5; ++i) {
        const G::EnemyType type = Utility::RandomEnemyType();
        if (std::find(kExcept.begin(), kExcept.end(), type) == kExcept.end()) return type;
    }
    return G::EnemyType::slime;
}

}  // namespace

int Gem::MAXSocket() {
    return 4;
}

int Gem::ChooseSocketNum(int rarity) {
    const int r = Percent();
    if (rarity <= 2) return r >= 91 ? 1 : 0;
    int base = r < 5 ? 0 : r < 15 ? 1 : r < 35 ? 2 : 3;
    if (rarity == 3) return base == 1 ? 1 : 0;
    if (rarity == 4) return base == 3 ? 2 : base;
    return base;
}

std::optional<nlohmann::ordered_json> Gem::GenSocketAndGem(int socketNum, G::ItemType itemType) {
    if (socketNum <= 0) return std::nullopt;
    std::vector<E> drawn;
    for (int i = 0; i < socketNum; ++i) {
        const int r = Percent();
        E effect = itemType == G::ItemType::weapon ? WeaponEffectAt(r)
                   : itemType == G::ItemType::ring ? RingEffectAt(r)
                                                   : E::empty;
        if (effect != E::empty && std::find(drawn.begin(), drawn.end(), effect) != drawn.end()) effect = E::empty;
        drawn.push_back(effect);
    }
    nlohmann::ordered_json sockets = nlohmann::ordered_json::object();
    for (int index = socketNum - 1, walked = 0; index >= 0 && !drawn.empty() && walked < 1000; --index, ++walked) {
        const std::string key = "socket" + std::to_string(index);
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

nlohmann::ordered_json Gem::GenRandomGemItemDict() {
    constexpr std::array kWeaponEffects{E::specific_killer, E::damage_up, E::critical_rate_up, E::critical_damage_up,
                                        E::drain_hp,        E::anti_heal, E::death};
    const E effect = Utility::RandomChoice(kWeaponEffects);
    return ItemGen::GenItemDictByName("gem_" + std::string(Engine::EnumName(effect)));
}

std::map<std::string, std::string> Gem::AppendGemInfo(const std::string& socketKey, EffectType effectType) {
    if (effectType != E::specific_killer) return {};
    return {{socketKey + "_target", std::string(Engine::EnumName(ChooseKillerTarget()))}};
}

}  // namespace Quarn::Item::Gems
