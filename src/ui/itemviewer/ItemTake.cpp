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
#include "items/ItemText.h"
#include "items/Storage.h"
#include "platform/core/Enum.h"
#include "platform/core/Log.h"
#include "player/PlayerManager.h"

namespace Quarn::UI {

using Quarn::Item::Item;

namespace {

int Amount(const Quarn::Item::ItemDict& dict) {
    auto amount = Item::TextOf(dict, "amount");
    return amount ? Quarn::Item::Text::ParseInt(*amount, "amount") : 0;
}

}  // namespace

ItemTake::Result ItemTake::Take(const Quarn::Item::ItemDict& itemDict, bool canOwnInUnsafeDungeon) {
    const Item::ItemInfo info = Item::GenItemInfoFromItemDict(itemDict);
    const auto type = Engine::ParseEnum<G::ItemType>(info.type, true).value_or(G::ItemType::none);
    PlayerManager* player = PlayerManager::Instance();
    std::string logged;
    if (type == G::ItemType::rare_stone || type == G::ItemType::money) {
        Locator::GetSpeaker().PlaySound(SpeakerPaths::pickUpSE);
        const int amount = Amount(itemDict);
        if (!player) {
            Engine::Log::Error("a got {} was lost: the scene has no player status", info.type);
        } else if (type == G::ItemType::rare_stone) {
            player->AddRareStone(amount);
        } else {
            player->AddMoney(amount, true);
        }
        logged = fmt::format("{}{}", amount, type == G::ItemType::rare_stone ? "RS" : "G");
    } else {
        auto* field = Locator::GetFieldManager();
        // TODO(fields): the player's own dungeon counts as safe; until fields know their owner every dungeon is
        // another's.
        const bool unsafeDungeon = field && field->IsDungeon();
        const int count = unsafeDungeon ? 0 : Storage::SumCountableItem(Storage::DefaultStoragePlace);
        const int max = player ? player->MaxInventory() : PlayerManager::DefaultMAXInventory;
        if (info.rarity != 100 && Storage::IsCountableItemType(type) && count >= max) return Result::no_space;
        Locator::GetSpeaker().PlaySound(SpeakerPaths::pickUpSE);
        if (info.rarity == 100) {
            Storage::AddArtifact(info.name, Item::GenJsonFromitemDict(itemDict));
            // TODO(player effects): an attribute-resistance artifact updates the player's resistances.
        } else if (!unsafeDungeon || canOwnInUnsafeDungeon) {
            Storage::AddItem2Inventory(info.name, Item::GenJsonFromitemDict(itemDict));
            // TODO(story): the quests that count held items hear of one more.
        } else {
            // TODO(fields): into the field's own storage database, where a lost battle takes it.
            Storage::AddItem2Inventory(info.name, Item::GenJsonFromitemDict(itemDict));
        }
        logged = Item::GetTransLatedName(info.name);
    }
    GameLog::AddMessage(fmt::format("{}: {}", Utility::Translate("etc/log_got", true), logged));
    return Result::taken;
}

}  // namespace Quarn::UI
