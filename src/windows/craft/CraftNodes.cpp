/*
 * Fills and drives the two kinds of rows in a crafting window. A recipe button keeps its recipe
 * and ingredients from Init, and on a tap finds the window for its craft type and passes them to
 * LoadNeedItems. A needed-item row adds up what the bag and the house storage hold, keeps whether
 * that is enough, and later takes the items from both. The stored count serves the display and the
 * readiness test; taking the items counts afresh.
 */
#include "windows/craft/CraftNodes.h"

#include "app/db/DBHelper.h"
#include "app/db/DBTransaction.h"
#include "app/sound/SEPlayer.h"
#include "app/util/Utility.h"
#include "items/ItemDictExtractService.h"
#include "items/Storage.h"
#include "items/kinds/MMEProvider.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "windows/craft/AlchemyCraftUI.h"
#include "windows/craft/CraftUI.h"
#include "windows/craft/StationCraftUI.h"

// ---- the recipe button ----

void CraftRecipeNode::Init(std::string recipeName, TargetType type, RequireItems requireItem, CraftType craftType) {
    recipeName_ = std::move(recipeName);
    type_ = type;
    requireItem_ = std::move(requireItem);
    craftType_ = craftType;
    if (label) label->SetText(CraftUI::LocalizeRecipeName(recipeName_));
    if (!icon) return;
    // An item shows its own icon (the mana provider, which the catalogue lacks, its fixed one); an unlock, an open
    // padlock.
    std::string path = "Icons/craft_unlock";
    if (type_ == TargetType::item) {
        const auto cells =
            DBHelper::Read(DBHelper::ItemCatalogPath(), "select icon from item where name = ?", {recipeName_});
        if (!cells.empty())
            path = cells.front();
        else
            path = recipeName_ == MMEProvider::ItemName ? std::string(MMEProvider::ItemIcon) : std::string();
    }
    // With no path the icon keeps the picture its template gave it.
    if (path.empty()) return;
    if (auto sprite = Quarn::Item::ItemIconLoader(path).Load()) icon->SetSprite(*sprite);
}

void CraftRecipeNode::MoveNeedNodePanel() {
    Quarn::Sound::SEPlayer::PlaySelect();
    auto& world = Engine::World::Get();
    AbstractCraftUI* window = nullptr;
    switch (craftType_) {
        // Alchemy buttons carry the normal type too, so this case serves two windows. The
        // workbench is looked up first, and the alchemy list gets the tap only when there is none.
        case CraftType::normal:
            window = world.FindObjectOfType<CraftUI>();
            if (!window) window = world.FindObjectOfType<AlchemyCraftUI>();
            break;
        case CraftType::cooking:
            window = world.FindObjectOfType<CampfireCraftUI>();
            break;
        case CraftType::big_craft:
            window = world.FindObjectOfType<GeneralCraftUI>();
            break;
        case CraftType::alchemy:
            window = world.FindObjectOfType<AlchemyCraftUI>();
            break;
    }
    // No window for the type: the tap ends with the select sound alone.
    if (!window) return;
    if (window->NeedItemPanel()) window->NeedItemPanel()->SetActive(true);
    window->LoadNeedItems(requireItem_, recipeName_, type_);
}

// ---- a needed item ----

void CraftNeedItemNode::Init(std::string itemName, int needNum) {
    if (checkMark) checkMark->SetActive(false);
    itemName_ = std::move(itemName);
    needNum_ = needNum;
    if (nameText) nameText->SetText(Utility::Translate("Item/" + itemName_));
    if (countText) countText->SetText(std::to_string(needNum_));
    // Needs the name and the needed count set above. It comes before the icon, whose early return
    // would otherwise leave the row uncounted.
    CountOwnItem();
    const auto cells = DBHelper::Read(DBHelper::ItemCatalogPath(), "select icon from item where name = ?", {itemName_});
    if (!itemIcon || cells.empty() || cells.front().empty()) return;
    if (auto sprite = Quarn::Item::ItemIconLoader(cells.front()).Load()) itemIcon->SetSprite(*sprite);
}

// With 2 in the bag, 2 in the house and 5 needed, the row reads "4/5" in red and is not ready; one
// more makes it "5/5" in white. The readiness is settled even when the row has no count label.
void CraftNeedItemNode::CountOwnItem() {
    ownedNum_ = Storage::CountItemByName(itemName_, Storage::DefaultStoragePlace) +
                Storage::CountItemByName(itemName_, Storage::HouseStoragePlace);
    isReady_ = ownedNum_ >= needNum_;
    if (!countText) return;
    countText->SetText(std::to_string(ownedNum_) + "/" + std::to_string(needNum_));
    countText->SetColor(isReady_ ? ReadyColor : ShortColor);
}

bool CraftNeedItemNode::ConsumeItem() {
    // Both places in one transaction: a bag that lacks the rest leaves the house storage as it was.
    DBTransaction tx(DBHelper::StorageDBPath());
    // Read again inside the transaction instead of trusting ownedNum_, which is only as fresh as
    // the last CountOwnItem.
    const int inHouse = Storage::CountItemByName(itemName_, Storage::HouseStoragePlace);
    if (inHouse >= needNum_) {
        if (!Storage::SubItemByName(itemName_, Storage::HouseStoragePlace, needNum_)) return false;
    } else {
        // The bag must cover what the house lacks. Needing 5 with 3 in the house, it takes 3 there
        // and 2 from the bag; with only 1 in the bag it stops here, before any removal.
        if (Storage::CountItemByName(itemName_, Storage::DefaultStoragePlace) < needNum_ - inHouse) return false;
        if (inHouse > 0 && !Storage::SubItemByName(itemName_, Storage::HouseStoragePlace, inHouse)) return false;
        if (!Storage::SubItemByName(itemName_, Storage::DefaultStoragePlace, needNum_ - inHouse)) return false;
    }
    tx.Commit();
    return true;
}

void CraftNeedItemNode::OnClick() {
    Engine::Log::Info("Clicked");
}
