/*
 * Counts what the house storage holds against its capacity and shows both on the storage window.
 * Changes to the storage arrive through a signal, so the label follows them without being asked.
 */
#include "windows/house/HouseStorageCounter.h"

#include <exception>

#include "items/Storage.h"
#include "platform/core/Log.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Label.h"
#include "player/PlayerManager.h"
#include "ui/storage/HouseStorageUI.h"

// Searches the world again once the kept counter was destroyed with its window; callers must
// expect null when there is none.
HouseStorageCounter* HouseStorageCounter::Instance() {
    static Engine::Handle<HouseStorageCounter> cached;
    if (!cached || cached->IsDestroyed())
        cached = Engine::Handle<HouseStorageCounter>(Engine::World::Get().FindObjectOfType<HouseStorageCounter>(true));
    return cached.Get();
}

// Without a player nothing is counted. A throw from either count is logged and leaves the label's
// last text standing.
void HouseStorageCounter::UpdateInfo() {
    if (!PlayerManager::Instance()) return;
    try {
        currentNum_ = Storage::SumCountableItem(Quarn::UI::HouseStorageUI::placeName);
        maxNum_ = Storage::GetMaxHouseStorage(false);
    } catch (const std::exception& e) {
        Engine::Log::Error("{}", e.what());
        return;
    }
    if (infoText) infoText->SetText(Engine::FormatText("{0}/{1}", currentNum_, maxNum_));
}

void HouseStorageCounter::Start() {
    // Changes to other places, or with mainStorage false, do not touch this count.
    stored_ = Storage::OnPlaceChanged.Connect([this](std::string_view place, bool mainStorage) {
        if (mainStorage && place == Quarn::UI::HouseStorageUI::placeName) UpdateInfo();
    });
    UpdateInfo();
}

void RegisterHouseStorageWindow() {
    Engine::Templates::Register(
        Quarn::UI::HouseStorageUI::PrefabPath,
        Quarn::UI::StorageWindow("HouseStorageCanvas", "UI/house_storage").After([](Engine::Object& o) {
            auto& counter = o.FindDeep("Counter")->AddComponent<HouseStorageCounter>();
            counter.infoText =
                Engine::Handle<Engine::Ui::Label>(o.FindDeep("Counter")->GetComponent<Engine::Ui::Label>());
            // infoText is set by now, so this count reaches the label.
            counter.UpdateInfo();
            o.AddComponent<Quarn::UI::HouseStorageUI>();
        }));
}
