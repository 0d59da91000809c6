#include "ui/itemviewer/ItemTake.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "dialogs/GameLog.h"
#include "field/FieldManager.h"
#include "items/Storage.h"
#include "items/loot/LootTaker.h"
#include "platform/core/Enum.h"
#include "player/PlayerManager.h"
#include "story/quests/QuestManager.h"

namespace Quarn::UI {

using Quarn::Item::Item;

ItemTake::Result ItemTake::Take(const Quarn::Item::ItemDict& itemDict, Quarn::Item::Loot::HowGot howGot) {
    const Item::ItemInfo info = Item::GenItemInfoFromItemDict(itemDict);
    const auto type = Engine::ParseEnum<G::ItemType>(info.type, true).value_or(G::ItemType::none);
    const bool resource = type == G::ItemType::rare_stone || type == G::ItemType::money;
    if (!resource && info.rarity != 100 && Storage::IsCountableItemType(type)) {
        auto* field = Locator::GetFieldManager();
        // Inside another's dungeon what is got is carried in the field, not in the bag.
        const bool unsafeDungeon = field && field->IsNotOwnDungeon();
        const int count = unsafeDungeon ? 0 : Storage::SumCountableItem(Storage::DefaultStoragePlace);
        PlayerManager* player = PlayerManager::Instance();
        const int max = player ? player->MaxInventory() : PlayerManager::DefaultMAXInventory;
        if (count >= max) return Result::no_space;
    }
    Locator::GetSpeaker().PlaySound(SpeakerPaths::pickUpSE);
    using Quarn::Item::Loot::LootTaker;
    // Only a piece that lands in the bag counts towards a quest that asks the player to hold it; what is carried in
    // another's dungeon counts once it comes out with the player.
    if (LootTaker::Take(Quarn::Item::Loot::GotItemLootInfo(itemDict, howGot)) == LootTaker::Placed::inventory)
        Quarn::Quest::QuestManager::AddMonitorTargetInventoryItemNum(info.name, 1);
    std::string logged;
    if (resource) {
        logged = Item::TextOf(itemDict, "amount").value_or("0") + (type == G::ItemType::rare_stone ? "RS" : "G");
    } else {
        logged = Item::GetTransLatedName(info.name);
    }
    GameLog::AddMessage(fmt::format("{}: {}", Utility::Translate("etc/log_got", true), logged));
    return Result::taken;
}

}  // namespace Quarn::UI
