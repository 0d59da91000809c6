/*
 * Gives recipes their titles and carries out what a made unlock opens at the workbench. Both tell
 * the numbered storage steps by the prefix of the recipe's name.
 */
#include "windows/craft/CraftUI.h"

#include "app/registry/Locator.h"
#include "app/util/Utility.h"
#include "items/Storage.h"
#include "platform/text/Localization.h"
#include "player/PlayerManager.h"
#include "windows/house/HouseStorageCounter.h"

using Quarn::Item::RecipeCatalog;

std::string CraftUI::LocalizeRecipeName(const std::string& recipeName) {
    // Only the last character of the name is added, so the prefix followed by 3 gives the
    // translated title ending in 3.
    if (recipeName.starts_with(RecipeCatalog::AdditionalInventoryPrefix))
        return Utility::Translate("Recipe/additional_inventory", true) + recipeName.back();
    if (recipeName.starts_with(RecipeCatalog::AdditionalHouseStoragePrefix))
        return Utility::Translate("Recipe/additional_hosue_storage", true) + recipeName.back();
    // Most recipes are named by what they make; only the unlocks have names of their own.
    auto own = Engine::Localization::Find("Recipe/" + recipeName);
    // An empty translation counts as none and falls through to the item's name.
    if (own && !own->empty()) return *own;
    return Utility::Translate("Item/" + recipeName, true);
}

void CraftUI::ApplyFlagEffects(const std::string& recipeName) {
    if (recipeName.starts_with(RecipeCatalog::AdditionalInventoryPrefix))
        if (PlayerManager* player = Locator::GetPlayerManager()) player->UpdateAdditionalInventoryNum();
    // The storage is updated before the counter, so that the counter shows the new size. A name
    // that matches no branch has no further effect.
    if (recipeName.starts_with(RecipeCatalog::AdditionalHouseStoragePrefix)) {
        Storage::UpdateAdditionalHouseStorage();
        if (HouseStorageCounter* counter = HouseStorageCounter::Instance()) counter->UpdateInfo();
    } else if (recipeName == RecipeCatalog::ItemStorageFlag || recipeName == RecipeCatalog::ManaCombinerFlag) {
        RecipeCatalog::HouseUnlockMade(recipeName);
    }
}
