/*
 * Routes one got item to its store. The item dictionary is turned into item info, then the type,
 * the rarity and the kind of dungeon are tested in that order, and the first match decides. Money
 * and rare stones leave at the first test, so they never reach the item storage. The returned
 * place tells the caller which branch ran.
 */
#include "items/loot/LootTaker.h"

#include <string>

#include "app/registry/Locator.h"
#include "field/FieldManager.h"
#include "items/Storage.h"
#include "items/artifacts/ArtifactUtil.h"
#include "platform/core/Log.h"
#include "player/PlayerManager.h"
#include "player/resistance/PlayerAttributeResistance.h"

namespace Quarn::Item::Loot {

namespace {

// A missing amount counts as 0; a text that does not begin with a number makes std::stoi throw.
int AmountOf(const ItemDict& dict) {
    auto amount = Item::TextOf(dict, "amount");
    return amount ? std::stoi(*amount) : 0;
}

}  // namespace

LootTaker::Placed LootTaker::Take(const GotItemLootInfo& gotItemLootInfo) {
    const auto info = Item::GenItemInfoFromItemDict(gotItemLootInfo.itemInfo);
    if (info.type == "money" || info.type == "rare_stone") {
        auto* player = Locator::GetPlayerManager();
        if (!player) {
            Engine::Log::Error("A got {} was lost: the scene has no player status", info.type);
            return Placed::lost;
        }
        if (info.type == "money")
            player->AddMoney(AmountOf(gotItemLootInfo.itemInfo), true);
        else
            player->AddRareStone(AmountOf(gotItemLootInfo.itemInfo));
        return Placed::status;
    }
    if (info.rarity == 100) {
        Storage::AddArtifact(info.name, info.json);
        if (ArtifactUtil::IsAttributeResistanceAF(info.name)) PlayerAttributeResistance::UpdateItem(true);
        return Placed::artifact;
    }
    auto* field = Locator::GetFieldManager();
    // Without a field manager this test fails, and the item goes to the inventory as in the
    // player's own dungeon.
    if (field && field->IsNotOwnDungeon() && !gotItemLootInfo.CanOwnInUnsafeDungeon()) {
        Storage::AddItem(info.name, info.json, 1, false, Storage::DefaultStoragePlace,
                         Quarn::Field::FieldManager::GetFullPath4AccessFieldStorageDB(false));
        return Placed::field;
    }
    Storage::AddItem2Inventory(info.name, info.json);
    return Placed::inventory;
}

}  // namespace Quarn::Item::Loot
