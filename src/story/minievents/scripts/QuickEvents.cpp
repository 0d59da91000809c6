/*
 * Runs the talks whose outcome hangs on the player's choices. Each Run fills the chart's variables
 * before the talk and registers a function that settles the result when the controller is
 * destroyed. The choices come back through chart variables, while the weapon and the maps picked
 * at the start wait in the script's members, so the script must still be alive when its function
 * runs. The ring, smith and map trades hand over the goods before they take payment, so a failed
 * handover costs nothing; the peddler's potion is taken first.
 */
#include "story/minievents/scripts/QuickEvents.h"

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "app/random/MyRandom.h"
#include "app/random/RandomFunctions.h"
#include "app/registry/Locator.h"
#include "items/Item.h"
#include "items/ItemGen.h"
#include "items/Storage.h"
#include "items/generation/RingUtility.h"
#include "items/kinds/MagickMap.h"
#include "items/loot/LootManager.h"
#include "items/weapons/WeaponUtility.h"
#include "platform/core/Log.h"
#include "platform/dialogue/Flowchart.h"
#include "player/PlayerManager.h"
#include "player/effects/IPlayerEffectHook.h"
#include "player/effects/timed/EventEffects.h"
#include "story/minievents/MiniEventFlowChartController.h"
#include "worldmap/EnemyMapObject.h"

namespace MiniEvent {

using Quarn::Item::Loot::HowGot;
using Quarn::Item::Loot::LootManager;

namespace {

// Falls back to level 1 without a player manager, so the smith's limit and the map rewards still
// have a level to work with.
int PlayerLevel() {
    PlayerManager* player = Locator::GetPlayerManager();
    return player ? player->PlayerLevel() : 1;
}

}  // namespace

void PickRingEvent::Run() {
    PlayerManager* player = Locator::GetPlayerManager();
    if (auto* chart = Controller().GetFlowchart()) {
        chart->SetIntegerVariable("cost", Cost);
        chart->SetIntegerVariable("wp", player ? player->WP() : 0);
        chart->SetFloatVariable("SuccessRate", SuccessRate);
    }
    Controller().SetOnDestroyFunc([this] {
        auto* chart = Controller().GetFlowchart();
        PlayerManager* pm = Locator::GetPlayerManager();
        if (!chart || !pm) return;
        const int rings = chart->GetIntegerVariable("rings");
        if (rings > 0) {
            // All rings go over in one call, so a single result decides whether the tries are
            // paid.
            std::vector<nlohmann::ordered_json> won;
            for (int i = 0; i < rings; ++i) won.push_back(RingUtility::GenRing(pm->PlayerLevel(), 5));
            LootManager* loot = Locator::GetLootManager();
            // The tries are paid only once the rings are really handed over.
            if (!loot || !loot->GetSpecificItems(won, HowGot::chest, false)) {
                Engine::Log::Warning("the ring game's {} rings could not be handed over; its WP stays", rings);
                return;
            }
        }
        // The chart holds a total and AddWP takes a change: with 14 on the chart and 20 on the
        // player, -6 is added. This is also reached when no ring was won, so lost tries cost their
        // WP too.
        pm->AddWP(chart->GetIntegerVariable("wp") - pm->WP());
    });
}

// Three bands with jumps between them: level 5 costs 1000, level 6 costs 30000 and level 10 costs
// 50000. The last band subtracts a million so that it starts at 100000 for level 11 and rises by
// 100000 a level, giving 200000 for level 12.
int EncountBlacksmithEvent::LevelUpPrice(int weaponLevel) {
    if (weaponLevel <= 5) return weaponLevel * 200;
    if (weaponLevel <= 10) return weaponLevel * 5000;
    return weaponLevel * 100000 - 1000000;
}

void EncountBlacksmithEvent::Run() {
    auto* chart = Controller().GetFlowchart();
    PlayerManager* player = Locator::GetPlayerManager();
    // Kept until the talk ends, so the weapon that was priced is the one raised, even if another
    // is equipped by then.
    weaponID_ = Storage::GetWeaponID();
    if (chart) chart->SetBooleanVariable("isEquip", weaponID_ != -1);
    int price = 0;
    // Without a weapon the price stays 0 and cost is not set; the chart has to look at isEquip
    // first, because haveEnoughGold is then true for a player with no money at all.
    if (weaponID_ >= 0) {
        const int level = WeaponUtility::GetWeaponInfo(weaponID_).level;
        price = LevelUpPrice(level);
        if (chart) {
            chart->SetIntegerVariable("cost", price);
            // The limit is the player's own level: at player level 12 a level 11 weapon is still
            // below it, a level 12 weapon has reached it.
            chart->SetBooleanVariable("isLevelMax", level >= PlayerLevel());
        }
    }
    if (chart) chart->SetBooleanVariable("haveEnoughGold", player && player->Money() >= price);
    Controller().SetOnDestroyFunc([this] {
        auto* flow = Controller().GetFlowchart();
        PlayerManager* pm = Locator::GetPlayerManager();
        if (!flow || !pm || !flow->GetBooleanVariable("success") || weaponID_ < 0) return;
        // The smith is paid for a weapon that really grew.
        try {
            WeaponUtility::LevelUPWeapon(weaponID_);
        } catch (const std::exception& e) {
            Engine::Log::Error("the smith could not raise the weapon {}: {}", weaponID_, e.what());
            return;
        }
        // The price is not kept in the script; it is read back from the chart variable that Run
        // set.
        pm->AddMoney(-flow->GetIntegerVariable("cost"), true);
    });
}

void BarkOfIcewolfEvent::Run() {
    if (auto* chart = Controller().GetFlowchart())
        chart->SetBooleanVariable("hasReqItem",
                                  RingUtility::IsEquipedSpecificEffectRing(RingUtility::EffectType::silent_move));
    Controller().SetOnDestroyFunc([this] {
        auto* chart = Controller().GetFlowchart();
        PlayerManager* pm = Locator::GetPlayerManager();
        if (!chart || !pm || !chart->GetBooleanVariable("noticed")) return;
        // The one number fills x, y and z, so the reach is 300 on each axis.
        for (EnemyMapObject* enemy : pm->GetNearEnemies(glm::vec3(NoticeHalfSize))) enemy->NoticePlayer();
    });
}

void CrouchingFigure::Run() {
    if (auto* chart = Controller().GetFlowchart())
        chart->SetBooleanVariable("havePotion",
                                  Storage::CountItemByName("hp_potion", Storage::DefaultStoragePlace) >= 1);
    Controller().SetOnDestroyFunc([this] {
        auto* chart = Controller().GetFlowchart();
        if (!chart || !chart->GetBooleanVariable("gavePotion")) return;
        // The count in Run was taken before the talk, so the removal decides here: if no potion
        // can be taken, the extra room is not given.
        if (!Storage::SubItemByName("hp_potion", Storage::DefaultStoragePlace, 1)) return;
        if (IPlayerEffectHook* hook = Locator::GetPlayerEffectHook())
            hook->MySceneObject().AddComponent<InventoryLimitUP>().Init(
                InventoryUp, InventoryLimitUP::How::event_cart_of_peddler, Duration);
        // Comes after the effect is attached, since an earlier update could not count the new
        // room.
        if (PlayerManager* pm = Locator::GetPlayerManager()) pm->UpdateAdditionalInventoryNum();
    });
}

// One value picks the reward, and the bounds are running totals, so the order of the tests
// matters: 0.4 fails the three ring tests and lands on the stones. The shares are 35% rings (15,
// 15 and 5 for rarities 3, 4 and 5), 15% stones, 25% money, 10% each for the next two potions and
// 5% for the last. The stones take a second draw for their number, so a reward uses up one or two
// numbers of the stream.
nlohmann::ordered_json EncountMapManiaEvent::DrawReward(Quarn::MyRandom& random, int playerLevel) {
    const float v = random.Value();
    if (v <= 0.15f) return RingUtility::GenRing(playerLevel, 3);
    if (v <= 0.3f) return RingUtility::GenRing(playerLevel, 4);
    if (v <= 0.35f) return RingUtility::GenRing(playerLevel, 5);
    if (v <= 0.5f) {
        const int stones = random.Range(1, 6);
        return ItemGen::GenRareStone(stones);
    }
    if (v <= 0.75f) return ItemGen::GenMoney(playerLevel, 5, 1.0f);
    if (v <= 0.85f) return ItemGen::GenItemDictByName("amnesia_potion");
    if (v <= 0.95f) return ItemGen::GenItemDictByName("paddler_elixir");
    return ItemGen::GenItemDictByName("perception_potion");
}

std::vector<std::int64_t> EncountMapManiaEvent::CollectMaps() const {
    std::vector<std::int64_t> ids;
    for (const auto& info : Quarn::Item::Item::GetAllOwnItemInfo(Storage::DefaultStoragePlace)) {
        if (info.type != MagickMap::Name) continue;
        // The item's dictionary is rebuilt from its info because the usability test reads the
        // dictionary; an item that yields none is passed over.
        const auto dict = Quarn::Item::Item::GenItemDictFromItemInfo(info);
        if (dict && !MagickMap::IsAvailableMap(*dict)) ids.push_back(info.id);
    }
    return ids;
}

void EncountMapManiaEvent::Run() {
    // The call is virtual, so a variant changes only which maps are taken. The ids are kept so
    // that the maps counted for the chart are the ones rewarded and removed at the end.
    mapIDs_ = CollectMaps();
    if (auto* chart = Controller().GetFlowchart())
        chart->SetIntegerVariable("mapNum", static_cast<int>(mapIDs_.size()));
    Controller().SetOnDestroyFunc([this] {
        auto* chart = Controller().GetFlowchart();
        if (!chart || mapIDs_.empty() || !chart->GetBooleanVariable("gaveMap")) return;
        Quarn::MyRandom random;
        // The seed is taken as the talk ends, so the rewards do not follow from the event's
        // record.
        random.InitState(Utility::TimeAndFrameSeed());
        std::vector<nlohmann::ordered_json> rewards;
        // Each map has its own draw: three maps give three rewards, which may be alike.
        for (std::size_t i = 0; i < mapIDs_.size(); ++i) rewards.push_back(DrawReward(random, PlayerLevel()));
        LootManager* loot = Locator::GetLootManager();
        // The maps change hands only once the rewards have been taken on.
        if (!loot || !loot->GetSpecificItems(rewards, HowGot::quest_reward, false)) {
            Engine::Log::Warning("the map trade's rewards could not be handed over; the maps stay");
            return;
        }
        for (std::int64_t id : mapIDs_) Storage::SubItemByID(id, 1);
    });
}

// Gives one id at most, so the chart's mapNum is 0 or 1 and the trade inherited from the base
// draws a single reward.
std::vector<std::int64_t> MiniEventTestEvent::CollectMaps() const {
    for (const auto& info : Quarn::Item::Item::GetAllOwnItemInfo(Storage::DefaultStoragePlace))
        if (info.type == MagickMap::Name) return {info.id};
    return {};
}

}  // namespace MiniEvent
