/*
 * Dispatches the use of a few special items by name and refreshes the effects of worn equipment.
 * Use reads the owned item, runs its action and closes the inventory window, except when an
 * unknown name throws. The gem remover finishes later: its own window stays open and the item is
 * consumed only when that window reports a removal. PlayerEquipEffectUpdater is independent of
 * this and hands each refresh to the gem and resistance classes.
 */
#include "items/kinds/GeneralItemUseService.h"

#include <stdexcept>
#include <string>

#include "app/sound/SEPlayer.h"
#include "app/util/Utility.h"
#include "items/Item.h"
#include "items/Storage.h"
#include "items/artifacts/AreaOverwriteItem.h"
#include "items/artifacts/UsableArtifacts.h"
#include "items/gems/Gem.h"
#include "items/kinds/ItemUseWindow.h"
#include "items/storages/PlayerInventoryService.h"
#include "items/weapons/GemRemoveService.h"
#include "platform/core/Log.h"
#include "player/resistance/PlayerAttributeResistance.h"

namespace UI {

using Quarn::Sound::SEPlayer;

void GeneralItemUseService::Use(std::int64_t itemID) {
    Engine::Log::Info("Use");
    const auto info = Quarn::Item::Item::GetOwnItemInfoByID(itemID);
    if (info.name == "gem_remover") {
        UseGemRemover(itemID);
    } else if (info.name == "bell_of_botanizer") {
        UseBellOfBotanizer(itemID);
    } else if (info.name == Quarn::Item::Artifacts::AreaOverwriteItem::SnowMountainOrb ||
               info.name == Quarn::Item::Artifacts::AreaOverwriteItem::PlainOrb) {
        Quarn::Item::Artifacts::AreaOverwriteItem(itemID).Use();
        CloseCanvas();
    } else {
        throw std::invalid_argument("invalid name: " + info.name);
    }
}

void GeneralItemUseService::UseGemRemover(std::int64_t itemID) {
    Engine::Log::Info("use gem remover");
    const int weaponID = Storage::GetWeaponID();
    // -1 means no weapon is equipped. The remover needs one to work on, so the player gets a
    // message and keeps the item.
    if (weaponID == -1) {
        Utility::TransToast("etc/need_equip_weapon");
        SEPlayer::PlayCannotSound();
    } else {
        Quarn::Item::Weapons::GemRemoveService remover(weaponID);
        // The window outlives this service: the row is consumed by its id alone.
        remover.OnUsedAction().Add([itemID] {
            Quarn::Item::Storages::PlayerInventoryService(itemID).Consume();
            SEPlayer::PlayUseMagickItem();
        });
        remover.ShowGemRemoveUI();
    }
    CloseCanvas();
}

void GeneralItemUseService::UseBellOfBotanizer(std::int64_t itemID) {
    (void)itemID;
    // The bell is made without the item's id, unlike the orbs, which receive theirs.
    Quarn::Item::Artifacts::BellOfBotanizer().Use();
    CloseCanvas();
}

void GeneralItemUseService::ConsumeUsedItem(std::int64_t itemID) {
    Quarn::Item::Storages::PlayerInventoryService(itemID).Consume();
}

void GeneralItemUseService::CloseCanvas() {
    Quarn::Item::ItemUseWindow::CloseInventoryOnUseItem();
}

}  // namespace UI

namespace Quarn::Item {

void PlayerEquipEffectUpdater::UpdateAll() {
    // Equipment changes should go through here so that gem hooks and resistances are refreshed
    // together.
    UpdateGemEffect();
    UpdateAttributeResistance();
}

void PlayerEquipEffectUpdater::UpdateGemEffect() {
    Gems::Gem::UpdateGemHook();
}

void PlayerEquipEffectUpdater::UpdateAttributeResistance() {
    PlayerAttributeResistance::UpdateEquip(true);
}

}  // namespace Quarn::Item
