/*
 * Makes packs that hold a number of one item, describes them and lets the player withdraw part of
 * the contents. Use remembers the pack in static fields and opens a slider panel; the panel calls
 * GenInfoText for its label and GetInputValue on confirmation, and both work from those fields. A
 * withdrawal first shrinks or removes the pack, then adds the items to storage. The count lives as
 * text in the pack's JSON.
 */
#include "items/kinds/ItemPack.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SEPlayer.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "dialogs/GeneralSliderInputPanel.h"
#include "items/ItemCatalog.h"
#include "items/ItemGen.h"
#include "items/Storage.h"
#include "items/kinds/ItemUseWindow.h"
#include "platform/core/Log.h"
#include "platform/core/Templates.h"
#include "ui/UIManager.h"

using Quarn::Item::Item;
using Quarn::Item::ItemDict;

namespace {

std::string Replace0(std::string pattern, const std::string& value) {
    auto at = pattern.find("{0}");
    // Replaces only the first {0}, three characters long; a text without one comes back unchanged.
    if (at != std::string::npos) pattern.replace(at, 3, value);
    return pattern;
}

}  // namespace

ItemDict ItemPack::GenItemDict(std::string_view itemName, int num) {
    const ItemDict packed = ItemGen::GenItemDictByName(itemName);
    ItemDict item = ItemDict::object();
    item["name"] = std::string(Name);
    // The pack takes over the rarity of its contents, or "0" when they have none.
    item["rarity"] = packed.value("rarity", "0");
    item["type"] = "item_pack";
    item["model"] = "Prefabs/Field/FieldBigPurse";
    item["icon"] = std::string(IconResourcePath);
    item["packed_item_name"] = std::string(itemName);
    item["packed_item_num"] = std::to_string(num);
    item["view_fov"] = "15.4";
    item["view_rot_x"] = "13.3";
    item["view_rot_y"] = "-92.1";
    item["view_rot_z"] = "-8.42";
    return item;
}

std::pair<std::string, int> ItemPack::GetPackedIteminfoFromItemInfo(const Item::ItemInfo& itemInfo) {
    const auto name = Item::GetFieldFromItemInfoJson(itemInfo, "packed_item_name");
    const auto num = Item::GetFieldFromItemInfoJson(itemInfo, "packed_item_num");
    // Both fields are required, as a pack can't be opened without them. A count that isn't a
    // number throws from stoi as well.
    if (!name || !num) throw std::invalid_argument("a pack without its packed item: " + itemInfo.json);
    return {*name, std::stoi(*num)};
}

std::string ItemPack::GetPackedItemNameFromitemInfo(const Item::ItemInfo& itemInfo, bool localize) {
    std::string packed = GetPackedIteminfoFromItemInfo(itemInfo).first;
    if (!localize) return packed;
    return Replace0(Utility::Translate("Item/pack_of_x", true), Utility::Translate("Item/" + packed, true));
}

std::string ItemPack::GenItemDetail(const ItemDict& itemD) {
    // More lenient than GetPackedIteminfoFromItemInfo: a missing name or count falls back to a
    // default here, so a description can still be built.
    const std::string packed = Item::TextOf(itemD, "packed_item_name").value_or("");
    return Replace0(Utility::Translate("ItemDesc/pack_of_x", true), Utility::Translate("Item/" + packed, true)) +
           "\n\n" + Utility::Translate("etc/remain", true) + " " + Item::TextOf(itemD, "packed_item_num").value_or("0");
}

void ItemPack::Use(std::int64_t itemID) {
    Engine::Log::Info("Use Item Pack");
    const auto info = Item::GetOwnItemInfoByID(itemID);
    const auto [name, num] = GetPackedIteminfoFromItemInfo(info);
    // The panel's callbacks receive only the slider value, so the pack is kept here for them.
    // Using another pack replaces these values.
    targetItemID = itemID;
    targetItemName = name;
    targetItemNum = num;
    UIManager* ui = UIManager::Instance();
    Engine::Object* panel =
        Engine::Templates::Instantiate(GeneralSliderInputPanel::PrefabPath, ui ? &ui->InventoryCanvas() : nullptr);
    // Without a panel nothing has been withdrawn yet, so the pack stays as it was.
    if (!panel) return;
    panel->GetComponent<GeneralSliderInputPanel>()->Init(Utility::Translate("etc/how_many_items_do_you_want2withdraw"),
                                                         GenInfoText(0), Utility::Translate("UI/confirm"), GenInfoText,
                                                         GetInputValue);
}

std::string ItemPack::GenInfoText(float value) {
    // The slider value is a share of the contents, rounded down: half of 7 shows 3. GetInputValue
    // uses the same formula, so the number shown is the number withdrawn; change both together.
    return std::to_string(static_cast<int>(static_cast<float>(targetItemNum) * value));
}

void ItemPack::GetInputValue(float value) {
    const int num = static_cast<int>(static_cast<float>(targetItemNum) * value);
    // A small share of a small pack can round down to 0. This is refused and the inventory stays
    // open.
    if (num <= 0) {
        Locator::GetSpeaker().PlaySound(SpeakerPaths::ngSE1, 0.4f);
        return;
    }
    // Tested before the pack is touched, so a refusal loses nothing. The pack still takes up its
    // own place at this point, even if it is about to be emptied.
    if (!Storage::HasEnoughInventorySpace(num)) {
        Utility::TransToast("etc/no_inventory_space");
        Quarn::Sound::SEPlayer::PlayCannotSound();
        return;
    }
    Locator::GetSpeaker().PlaySound(SpeakerPaths::pickUpSE, 0.4f);
    // Taking everything removes the pack itself; taking 3 of 7 keeps it with "4" as its count.
    if (targetItemNum - num <= 0) {
        Storage::SubItemByID(targetItemID, 1);
    } else {
        const auto row = Storage::GetSQLDataByID(targetItemID);
        ItemDict pack = ItemDict::parse(row ? row->Json : "", nullptr, false);
        // With exceptions turned off, parse returns a discarded value for broken text. This test
        // catches that as well as valid JSON of another kind, and throws before any item is handed
        // out.
        if (!pack.is_object()) throw Quarn::Item::DamagedItemError(targetItemID, "a pack whose JSON is damaged");
        pack["packed_item_num"] = std::to_string(targetItemNum - num);
        Storage::UpdateItemJsonByID(targetItemID, pack.dump());
    }
    const ItemDict packed = ItemGen::GenItemDictByName(targetItemName);
    // A packed item the catalogue does not describe keeps the dictionary it is made with, or it could not be read.
    const std::string json = Quarn::Item::ItemCatalog::Has(targetItemName) ? std::string{} : packed.dump();
    // Rarity is text in the dictionary, so it is compared with "100" as a string. That rarity is
    // stored as an artifact, the others go to the ordinary inventory.
    if (packed.value("rarity", "") == "100")
        Storage::AddArtifact(targetItemName, json, num);
    else
        Storage::AddItem2Inventory(targetItemName, json, num);
    Quarn::Item::ItemUseWindow::CloseInventoryOnUseItem();
}
