#include <nlohmann/json.hpp>

#include "app/random/RandomFunctions.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "items/ItemGen.h"
#include "items/Storage.h"
#include "items/gems/Gem.h"
#include "items/gems/GemEffects.h"
#include "items/gems/GemSocket.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

// The gem effects of the gear, which need the player's storage.

namespace Quarn::Item::Gems {

namespace {

using Json = nlohmann::ordered_json;
using E = Gem::EffectType;

// One socket's effect as the holder carries it: the effect and, for a killer, its target.
struct SocketEffect {
    E effect;
    G::EnemyType target = G::EnemyType::none;
};

// The effects of an item's sockets, up to the first missing key; an unknown name or a killer without a known target
// is an error.
std::vector<SocketEffect> ReadSockets(const Json& dictionary) {
    std::vector<SocketEffect> effects;
    for (int i = 0; i < Gem::MAXSocket(); ++i) {
        const std::string key = GemSocket::GetSocketNameByIndex(i);
        auto it = dictionary.find(key);
        if (it == dictionary.end()) break;
        SocketEffect socket{Engine::ParseEnumOrThrow<E>(it->get<std::string>())};
        if (socket.effect == E::specific_killer)
            socket.target = Engine::ParseEnumOrThrow<G::EnemyType>(dictionary.at(key + "_target").get<std::string>());
        effects.push_back(socket);
    }
    return effects;
}

void AddEffect(Engine::Object& holder, const SocketEffect& socket) {
    switch (socket.effect) {
        case E::empty:
            return;
        case E::specific_killer:
            holder.AddComponent<GemKiller>().Init(socket.target);
            return;
        case E::damage_up:
            holder.AddComponent<GemDamageUP>();
            return;
        case E::critical_rate_up:
            holder.AddComponent<GemCriticalRateUP>();
            return;
        case E::critical_damage_up:
            holder.AddComponent<GemCritialDamageUP>();
            return;
        case E::drain_hp:
            holder.AddComponent<GemHPDrain>();
            return;
        case E::anti_heal:
            holder.AddComponent<GemAntiHeal>();
            return;
        case E::death:
            holder.AddComponent<GemDeath>();
            return;
        case E::snowmountain_protection:
            holder.AddComponent<GemSnowmountainProtection>();
            return;
        case E::mana_mme_efficiency:
            holder.AddComponent<GemManaMMEEfficiency>();
            return;
        case E::silent_move:
            holder.AddComponent<GemSilentMove>();
            return;
        case E::full_stomach:
            holder.AddComponent<GemFullStomach>();
            return;
        case E::anti_faint:
            holder.AddComponent<GemAntiFaint>();
            return;
        case E::ear_spirit_protection:
            holder.AddComponent<GemEarSpiritEffect>();
            return;
        case E::scouter:
            holder.AddComponent<GemScouter>();
            return;
    }
}

}  // namespace

void Gem::UpdateGemHook() {
    const std::vector<int> ids = Storage::GetAllEquipedItemIDs();
    GemEffectHook& hook = GemEffectHook::Instance();
    hook.UpdateGemInfo();
    for (int id : ids) {
        // A slot may still name an item that has gone since; the rest of the gear still counts.
        auto row = Storage::GetSQLDataByID(id);
        Json dictionary = row ? Json::parse(row->Json, nullptr, false) : Json();
        if (!dictionary.is_object()) {
            Engine::Log::Warning(
                "装備品情報の取得に失敗しました。装備情報が過去のアイテムを参照している可能性があります (item {})", id);
            continue;
        }
        // A damaged item gives none of its gems and is named; the rest of the gear still counts.
        std::vector<SocketEffect> effects;
        try {
            effects = ReadSockets(dictionary);
        } catch (const std::exception& e) {
            Engine::Log::Warning("the gems of item {} cannot be read and give no effect: {}", id, e.what());
            continue;
        }
        for (const SocketEffect& socket : effects) AddEffect(hook.Owner(), socket);
    }
}

Json Gem::GenRandomGemItemDict() {
    const E effect = Utility::RandomChoice(WeaponEffectTypeList);
    return ItemGen::GenItemDictByName(std::string(ManastonePrefix) + std::string(Engine::EnumName(effect)));
}

}  // namespace Quarn::Item::Gems

void GemDeath::EffectMSG(std::int64_t itemID) {
    const auto info = Quarn::Item::Item::GetOwnItemInfoByID(itemID);
    Utility::Toast(info.name + Utility::Translate("etc/gem_death_msg", true), std::string(SpeakerPaths::darkSE));
}
