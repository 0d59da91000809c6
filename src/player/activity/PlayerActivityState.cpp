/*
 * Answers each question by asking the live managers, the item window or the scene, and stores
 * nothing itself. A manager or window that is absent counts as "no", so the checks can be called
 * in scenes that lack them.
 */
#include "player/activity/PlayerActivityState.h"

#include "app/registry/Locator.h"
#include "battle/BattleManager.h"
#include "items/loot/LootManager.h"
#include "platform/core/World.h"
#include "player/PlayerManager.h"
#include "story/OnFinishEventDeleter.h"
#include "ui/IVCanvas.h"

namespace {

// The item window while it shows.
IVCanvas* ShownItemWindow() {
    // Folds "no window" and "window not showing an item" into one null result for both viewing
    // checks.
    IVCanvas* viewer = IVCanvas::Instance();
    return viewer && viewer->IsViewingItem() ? viewer : nullptr;
}

}  // namespace

bool PlayerActivityState::IsBattle() {
    BattleManager* battle = Locator::GetBattleManager();
    return battle && battle->BattleMode();
}

bool PlayerActivityState::IsNoHP() {
    PlayerManager* player = Locator::GetPlayerManager();
    // Without a player manager the answer is false, not "no HP".
    return player && player->HP() <= 0;
}

bool PlayerActivityState::IsGettingItem() {
    Quarn::Item::Loot::LootManager* loot = Locator::GetLootManager();
    // Loot still waiting answers at once; the window is consulted only when there is none.
    return (loot && loot->OnCheckItemDictList()) || IsViewingGotItem();
}

bool PlayerActivityState::IsViewingGotItem() {
    IVCanvas* viewer = ShownItemWindow();
    return viewer && viewer->CurrentItemViewerMode() == IVCanvas::ItemViewerMode::pick;
}

bool PlayerActivityState::IsViewingItem() {
    return ShownItemWindow() != nullptr;
}

bool PlayerActivityState::IsMiniEvent() {
    return Engine::World::Get().FindObjectOfType<OnFinishEventDeleter>() != nullptr;
}
