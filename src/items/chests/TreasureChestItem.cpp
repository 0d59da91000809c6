/*
 * Opens chest items: the owned item's name decides the kind, the rewards are built in one list,
 * and the scene's loot manager receives them. Use is the entry point, and both kinds pay only
 * after GetSpecificItems returns true, the dragon chest by losing one item and the pot by starting
 * its cool time. Dragon rewards are drawn one by one without regard to each other, so one chest
 * can give the same kind twice.
 */
#include "items/chests/TreasureChestItem.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "app/random/RandomFunctions.h"
#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SEPlayer.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "items/ItemGen.h"
#include "items/ItemNames.h"
#include "items/Storage.h"
#include "items/artifacts/MultidimensionalPot.h"
#include "items/generation/RingUtility.h"
#include "items/loot/LootManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "player/PlayerManager.h"

namespace Quarn::Item {

using Loot::HowGot;
using Loot::LootManager;

TreasureChestItem::ChestType TreasureChestItem::GetTypeByItemName(std::string_view itemName) {
    if (itemName == ItemNames::DragonChest) return ChestType::dragon_chest;
    if (itemName == ItemNames::MultidimensionalPot) return ChestType::multidimension_pot;
    throw std::out_of_range("itemName: not a chest item: " + std::string(itemName));
}

bool TreasureChestItem::CheckInventorySpace(ChestType chestType) {
    return Storage::HasEnoughInventorySpace(MaxDropDict.at(chestType));
}

ItemDict TreasureChestItem::GenDragonChestItemDict() {
    auto& random = Engine::Random::Global();
    // The bounds are cumulative and tested in rising order: 0 to 24 is money, 25 to 34 rare
    // stones, 35 to 69 a warp potion, 70 to 84 a ring, and anything higher dragon blood.
    const int d = random.Range(0, 100);
    if (d <= 24) return ItemGen::GenMoney(1000, 1.0f);
    if (d <= 34) return ItemGen::GenRareStone(5);
    if (d <= 69) return ItemGen::GenItemDictByName("warp_potion");
    if (d <= 84) {
        auto* player = Locator::GetPlayerManager();
        const int level = player ? player->PlayerLevel() : 1;
        // A further draw, made only for rings: above 0.65 gives rarity 5, and 0.65 or less gives
        // 4.
        const int rarity = random.Value() > 0.65f ? 5 : 4;
        return RingUtility::GenRing(level, rarity);
    }
    return ItemGen::GenItemDictByName("ancient_dragon_blood");
}

void TreasureChestItem::Use(std::int64_t itemID) {
    Utility::SetRandSeed(6);
    const auto info = Item::GetOwnItemInfoByID(itemID);
    // Throws for a name that is no chest, before rewards are drawn or storage changes.
    const ChestType type = GetTypeByItemName(info.name);
    auto* loot = LootManager::Instance();
    if (!loot) {
        Engine::Log::Error("Opening a chest item needs the scene's loot manager");
        return;
    }
    if (type == ChestType::dragon_chest) {
        const auto rewards = GenItemDicts(MaxDropDict.at(type), [] { return GenDragonChestItemDict(); });
        if (!loot->GetSpecificItems(rewards, HowGot::quest_reward, true)) return;
        Locator::GetSpeaker().PlaySound(SpeakerPaths::RareChestOpen, 0.4f);
        Storage::SubItemByID(itemID, 1);
        return;
    }
    if (!Artifacts::MultidimensionalPot::CanUse()) {
        Utility::TransToast("etc/cannot_use_yet");
        Quarn::Sound::SEPlayer::PlayCannotSound();
        return;
    }
    const auto rewards = GenItemDicts(MaxDropDict.at(type),
                                      [] { return Artifacts::MultidimensionalPot::GenMultidimensionalPotItemDict(); });
    if (loot->GetSpecificItems(rewards, HowGot::quest_reward, true)) Artifacts::MultidimensionalPot::SetCoolTime();
}

}  // namespace Quarn::Item
