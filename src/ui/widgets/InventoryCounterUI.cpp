/*
 * Keeps two on-screen labels in step with stored numbers. The inventory counter is pushed: Start
 * subscribes to the player's inventory signal and to the storage signal, and both end in
 * UpdateInfo, which recounts before it writes the label. The heart-coin text is pulled: it reads
 * the balance when it is enabled or when UpdateUI is called.
 */
#include "ui/widgets/InventoryCounterUI.h"

#include "app/registry/Locator.h"
#include "app/status/RepositoryLocator.h"
#include "items/IInventoryCounter.h"
#include "items/Storage.h"
#include "items/heartcoins/HeartCoinRewardService.h"
#include "platform/core/World.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Label.h"
#include "player/PlayerManager.h"

namespace Quarn::UI {

InventoryCounterUI* InventoryCounterUI::Instance() {
    static Engine::Handle<InventoryCounterUI> cached;
    // The static handle outlives a scene, so a null or destroyed one starts a new search; the
    // result may still be null.
    if (!cached || cached->IsDestroyed())
        cached = Engine::Handle<InventoryCounterUI>(Engine::World::Get().FindObjectOfType<InventoryCounterUI>(true));
    return cached.Get();
}

std::string InventoryCounterUI::CountText(int current, int max) {
    return Engine::FormatText("{0}/{1}", current, max);
}

void InventoryCounterUI::UpdateInfo() {
    auto& counter = Locator::GetInventoryCounter();
    counter.CountAll();
    if (infoText) infoText->SetText(CountText(counter.Current(), counter.Max()));
}

void InventoryCounterUI::Start() {
    // With no player manager at this moment, later refreshes come from the storage signal alone.
    if (PlayerManager* pm = Locator::GetPlayerManager())
        changed_ = pm->Signals().inventoryCount.Connect([this] { UpdateInfo(); });
    // Whatever changes the inventory of the main storage shows at once.
    stored_ = Storage::OnPlaceChanged.Connect([this](std::string_view place, bool mainStorage) {
        if (mainStorage && place == Storage::DefaultStoragePlace) UpdateInfo();
    });
    UpdateInfo();
}

void HeartCoinText::UpdateUI() {
    using Quarn::Models::IntStatus::KeyName;
    const int coins = Quarn::ServiceLocator::RepositoryLocator::GetIntStatusRepository().Load(KeyName::heart_coin, 0);
    if (coinAmountText) coinAmountText->SetText(std::to_string(coins));
    if (todayLimitText)
        todayLimitText->SetEnabled(Quarn::Item::HeartCoins::HeartCoinRewardService().IsReachMaxRewardToday());
}

}  // namespace Quarn::UI
