/*
 * Ties the shared push and pull logic to the house storage, with its own room test, count line and
 * cancel sound on closing. The base class calls the two update methods after opening a dialog and
 * after a move, and both end in UpdateInfo.
 */
#include "ui/storage/HouseStorageUI.h"

#include "app/registry/Locator.h"
#include "app/sound/SEPlayer.h"
#include "items/IInventoryCounter.h"
#include "items/Storage.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "ui/widgets/InventoryCounterUI.h"
#include "windows/house/HouseStorageCounter.h"

namespace Quarn::UI {

void HouseStorageUI::OnClose() {
    Quarn::Sound::SEPlayer::PlayCancel();
    Engine::Object::Destroy(Owner());
}

Engine::Object* HouseStorageUI::DialogParent() const {
    return Engine::World::Get().Find("Canvases");
}

bool HouseStorageUI::StorageHasRoomFor(int amount) const {
    return Storage::SumCountableItem(placeName) + amount <= Storage::GetMaxHouseStorage(false);
}

// Both counters have to exist, or the old text stays and a warning is logged. CountAll and
// house->UpdateInfo run before their numbers are read, so the line shows the state after the move.
void HouseStorageUI::UpdateInfo(bool push) {
    HouseStorageCounter* house = HouseStorageCounter::Instance();
    if (!house || !InventoryCounterUI::Instance()) {
        Engine::Log::Warning("Counter Instanceが見つかりません");
        return;
    }
    auto& bag = Locator::GetInventoryCounter();
    bag.CountAll();
    const int current = bag.Current(), max = bag.Max();
    house->UpdateInfo();
    UpdateInfoTest(push ? PushInfo(current, max, house->CurrentNum(), house->MaxNum())
                        : PullInfo(current, max, house->CurrentNum(), house->MaxNum()));
}

void HouseStorageUI::UpdateInfo4Push() {
    UpdateInfo(true);
}

void HouseStorageUI::UpdateInfo4Pull() {
    UpdateInfo(false);
}

void HouseStorageUI::UpdateInfoTest(const std::string& txt) {
    if (auto* list = ItemListUI()) list->SetInfoText(txt);
}

}  // namespace Quarn::UI
