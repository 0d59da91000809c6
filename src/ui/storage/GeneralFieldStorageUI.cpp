/*
 * Serves the storages that stand in a field, on top of the shared push and pull logic of the base
 * class. Init supplies the capacity, place, database and push filter, and has to run before a
 * transfer, because the capacity starts at 0 and leaves no room for a push.
 */
#include "ui/storage/GeneralFieldStorageUI.h"

#include "app/registry/Locator.h"
#include "items/IInventoryCounter.h"
#include "items/Storage.h"
#include "platform/core/Object.h"

namespace Quarn::UI {

void GeneralFieldStorageUI::Init(int capacity, std::string placeName, std::string dbFullPath,
                                 GeneralItemListUI::Filter itemIncFilter) {
    capacity_ = capacity;
    placeName_ = std::move(placeName);
    fieldDBFullPath_ = std::move(dbFullPath);
    itemIncFilter_ = std::move(itemIncFilter);
}

int GeneralFieldStorageUI::ItemNum() const {
    return Storage::SumCountableItem(placeName_, fieldDBFullPath_);
}

void GeneralFieldStorageUI::UpdateInfo4Push() {
    auto& bag = Locator::GetInventoryCounter();
    bag.CountAll();
    // CountAll runs first so that Current and Max are fresh. With no dialog open there is no line
    // to write to.
    if (auto* list = ItemListUI()) list->SetInfoText(PushInfo(bag.Current(), bag.Max(), ItemNum(), capacity_));
}

void GeneralFieldStorageUI::UpdateInfo4Pull() {
    auto& bag = Locator::GetInventoryCounter();
    bag.CountAll();
    if (auto* list = ItemListUI()) list->SetInfoText(PullInfo(bag.Current(), bag.Max(), ItemNum(), capacity_));
}

}  // namespace Quarn::UI

#include "platform/core/Templates.h"
#include "platform/ui/Builder.h"

namespace Quarn::UI {

void RegisterFieldStorageWindow() {
    // The devices' own windows come with the fields; this one serves any of them.
    Engine::Templates::Register(GeneralFieldStorageUI::PrefabPath,
                                StorageWindow("FieldStorageCanvas", "UI/field_storage").After([](Engine::Object& o) {
                                    // The counts go to the item-list dialog, so the shared
                                    // window's own Counter line stays hidden.
                                    o.FindDeep("Counter")->SetActive(false);
                                    o.AddComponent<GeneralFieldStorageUI>();
                                }));
}

}  // namespace Quarn::UI
