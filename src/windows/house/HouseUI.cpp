/*
 * Drives the player's house: its buttons open shops, storage, crafting and the mana combiner or
 * lead to other scenes, and the bed heals the player. Start hides what is not yet unlocked and
 * listens for unlocks crafted while the house is open. A routine checks once a second whether the
 * bed is free, and a second one runs the fade of a sleep; they share isSleepable_ and fading_.
 * Materials in the bag can be moved into the house storage after the player confirms.
 */
#include "windows/house/HouseUI.h"

#include <algorithm>
#include <exception>
#include <glm/vec4.hpp>

#include "app/config/G.h"
#include "app/flags/Flag.h"
#include "app/registry/Locator.h"
#include "app/registry/SceneChangeService.h"
#include "app/sound/ContextBGM.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SEPlayer.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "dialogs/ConfirmUI.h"
#include "items/Item.h"
#include "items/Storage.h"
#include "items/gems/GemEffectHook.h"
#include "items/recipes/RecipeCatalog.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "player/PlayerManager.h"
#include "player/activity/PlayerActivityManager.h"
#include "player/effects/PlayerEffectHook.h"
#include "player/heal/HealHPService.h"
#include "ui/UIManager.h"
#include "ui/storage/HouseStorageUI.h"
#include "ui/widgets/InventoryCounterUI.h"
#include "windows/house/HouseStorageCounter.h"
#include "windows/shops/HeartCoinShop.h"

using Engine::Object;

namespace {

// From clear to dark takes about 1.0 / 0.05 = 20 steps of 0.1 seconds, so some two seconds each
// way.
constexpr float kFadeStep = 0.05f;
constexpr double kFadeWait = 0.1;
constexpr double kSleepCheckSec = 1.0;

// The place's music; a place without a tune of its own keeps the house working, with the fault logged.
void PlayPlaceMusic() {
    try {
        ContextBGM::Play();
    } catch (const std::exception& e) {
        Engine::Log::Error("{}", e.what());
    }
}

bool IsMaterialLike(const std::string& type) {
    return type == "material" || type == "manastone";
}

}  // namespace

HouseUI* HouseUI::Instance() {
    return Engine::World::Get().FindObjectOfType<HouseUI>(true);
}

// The manager is searched by name until it is found, then kept in a handle. The result may be
// null, for which callers must test.
PlayerManager* HouseUI::PM() {
    if (!pm_)
        if (Object* manager = Engine::World::Get().Find("Manager"))
            pm_ = Engine::Handle<PlayerManager>(manager->GetComponent<PlayerManager>());
    return pm_.Get();
}

Object* HouseUI::MakeUnderCanvases(const std::string& path) {
    return Engine::Templates::Instantiate(path, Engine::World::Get().Find("Canvases"));
}

// The effect holders are put in place here, ahead of Start, so the rest of the house can count on
// them.
void HouseUI::Awake() {
    // Both holders come with the scene; a scene started on its own in the editor may lack them.
    if (!PlayerEffectHook::Instance()) {
        Engine::Log::Warning(
            "PlayerEffectHookが見つかりませんでした。Houseシーンから開始した場合このメッセージを無視して下さい");
        Object& hook = Object::Create(PlayerEffectHook::kTag);
        hook.SetTag(PlayerEffectHook::kTag);
        hook.AddComponent<PlayerEffectHook>();
    }
    if (!Engine::World::Get().FindObjectOfType<GemEffectHook>(true)) {
        Engine::Log::Warning(
            "GemEffectHookが見つかりませんでした。Houseシーンから開始した場合このメッセージを無視して下さい");
        GemEffectHook::Instance();
    }
}

void HouseUI::Start() {
    PlayPlaceMusic();
    if (!houseHUDPrefab.empty()) MakeUnderCanvases(houseHUDPrefab);
    if (auto* activity = PlayerActivityManager::Instance())
        activity->TryTutorial(PlayerActivityManager::Tutorial::house, "house2");
    StartRoutine(SleepCheckLoop());
    // The workbench tells of a crafted unlock while the hub stands.
    unlockMade_ = Quarn::Item::RecipeCatalog::HouseUnlockMade.Connect([this](std::string_view flag) {
        if (flag == Quarn::Item::RecipeCatalog::ItemStorageFlag) EnableHouseStorage();
        if (flag == Quarn::Item::RecipeCatalog::ManaCombinerFlag) EnableManaCombiner();
    });
    if (Flag::Check("item_storage")) {
        EnableHouseStorage();
        // The offer to store materials is made on entering the house, and only with the storage
        // unlocked, since they would have nowhere to go otherwise.
        ConfirmPushMaterial2Storage();
    } else if (houseStorageButton) {
        houseStorageButton->SetActive(false);
    }
    if (!Flag::Check("mana_combiner") && manaCombineButton) manaCombineButton->SetActive(false);
    // Without a player manager, or with ExEXP at 0, the shop stays hidden.
    if (exEXPShopButton) exEXPShopButton->SetActive(PM() && PM()->ExEXP() > 0);
}

void HouseUI::EnableHouseStorage() {
    if (houseStorageButton) houseStorageButton->SetActive(true);
}

void HouseUI::EnableManaCombiner() {
    if (manaCombineButton) manaCombineButton->SetActive(true);
}

// ---- sleeping ----

void HouseUI::SleepCheck() {
    PlayerManager* pm = PM();
    if (!pm) return;
    // The text follows the clock alone: with 12 left it shows "12", and from 0 down the word for a
    // free bed, even during a fade, when the bed itself is still refused.
    remainTime_ = SleepRemain(pm->LastSleepUnixTime(), Engine::Clock::UnixTime());
    // A fade under way keeps the bed taken, whatever the clock says.
    isSleepable_ = remainTime_ <= 0 && !fading_;
    if (sleepTextObj)
        sleepTextObj->SetText(remainTime_ <= 0 ? Utility::Translate("House/sleepable", true)
                                               : std::to_string(remainTime_));
}

// Has no end of its own; it also brings the countdown text up to date.
Engine::Routine HouseUI::SleepCheckLoop() {
    for (;;) {
        SleepCheck();
        co_await Engine::Seconds(kSleepCheckSec);
    }
}

void HouseUI::OnSleepButton() {
    PlayerManager* pm = PM();
    if (!isSleepable_ || !pm) {
        Locator::GetSpeaker().PlaySound(SpeakerPaths::ngSE1, 0.4f);
        return;
    }
    // Both marks are set before the fade starts, so a second press is refused at once.
    // isSleepable_ alone would not do, as SleepCheck works it out anew each second while the fade
    // runs.
    isSleepable_ = false;
    fading_ = true;
    Locator::GetSpeaker().PlayBGM(SpeakerPaths::pathSleepBGM1, false, true, 0.05f);
    // The time of sleep is recorded at the press, not after the fade, so the wait for the next
    // sleep counts from here.
    pm->SetLastSleepUnixTime(Engine::Clock::UnixTime());
    pm->UpdateLastSleepRecord();
    StartRoutine(SleepFade());
}

// Each sleep heals up to MaxHP, but WP comes only when the deep sleep's wait is over. The flag
// holds the time at which that wait ends, and 0 when there was no deep sleep yet. Each charm adds
// one point: with three charms the gain is DefaultDeepSleepWPRecover + 3.
void HouseUI::Rest() {
    PlayerManager* pm = PM();
    if (!pm) return;
    Quarn::Player::HealHPService(pm->MaxHP()).HealPlayer(*pm);
    const std::int64_t now = Engine::Clock::UnixTime();
    if (DeepSleepRemain(Flag::TryGetValue(DeepSleepFlagName, 0), now) == 0) {
        const int charms = Storage::CountItemByName("charm_of_good_sleep", Storage::ArtifactPlace);
        pm->AddWP(DefaultDeepSleepWPRecover + charms);
        Flag::UpdateOrInsertValue(DeepSleepFlagName, static_cast<int>(now + DefaultDeepSleepIntervalSec));
        Utility::TransToast("etc/deep_sleeped", true);
    }
}

Engine::Routine HouseUI::SleepFade() {
    Engine::Ui::Image* panel = fadePanelObj ? fadePanelObj->GetComponentInChildren<Engine::Ui::Image>(true) : nullptr;
    if (fadePanelObj) fadePanelObj->SetActive(true);
    // With no panel the fade counts from clear black and shows nothing, yet the waits, the rest
    // and the release of the bed still take place.
    glm::vec4 colour = panel ? panel->Color() : glm::vec4(0, 0, 0, 0);
    while (colour.a <= 1.0f) {
        colour.a += kFadeStep;
        // The running alpha can step past 1.0, which is what ends the loop, so the panel gets a
        // capped value.
        if (panel) panel->SetColor({colour.r, colour.g, colour.b, std::min(colour.a, 1.0f)});
        co_await Engine::Seconds(kFadeWait);
    }
    // Healing happens at full darkness, between the two fades.
    Rest();
    while (colour.a > 0.0f) {
        colour.a -= kFadeStep;
        if (panel) panel->SetColor({colour.r, colour.g, colour.b, std::max(colour.a, 0.0f)});
        co_await Engine::Seconds(kFadeWait);
    }
    if (panel) panel->SetColor({colour.r, colour.g, colour.b, 0.0f});
    PlayPlaceMusic();
    if (fadePanelObj) fadePanelObj->SetActive(false);
    // Cleared before SleepCheck, which would otherwise keep the bed taken until the next round of
    // the loop.
    fading_ = false;
    SleepCheck();
}

// ---- materials into the house storage ----

void HouseUI::ConfirmPushMaterial2Storage() {
    // No question is asked when the bag holds neither materials nor manastones.
    const auto infos = Quarn::Item::Item::GetAllOwnItemInfo(Storage::DefaultStoragePlace);
    if (std::none_of(infos.begin(), infos.end(), [](const auto& info) { return IsMaterialLike(info.type); })) return;
    ConfirmUI* confirm = nullptr;
    if (confirmCanvas) confirm = confirmCanvas->GetComponent<ConfirmUI>();
    // The scene's own dialog comes first and the UIManager's is the fallback; with neither,
    // nothing is moved.
    if (!confirm)
        if (UIManager* ui = UIManager::Instance()) confirm = &ui->ConfirmCanvas();
    if (!confirm) return;
    // The dialog may be answered after the house is gone, so the reaction holds a handle and tests
    // it.
    Engine::Handle<HouseUI> self(*this);
    confirm->Init(
        Utility::Translate("etc/confirm_push_all_materials", true),
        [self] {
            if (self) self->PushMaterial2Storage();
        },
        nullptr);
}

// Moves the full count of each material and manastone in the bag. The bag is read anew, as it may
// have changed while the question was open. Both counters are refreshed if present; the storage's
// exists only with its window.
void HouseUI::PushMaterial2Storage() {
    for (const auto& info : Quarn::Item::Item::GetAllOwnItemInfo(Storage::DefaultStoragePlace))
        if (IsMaterialLike(info.type) && info.num > 0)
            Storage::MoveItem(info.id, info.num, Quarn::UI::HouseStorageUI::placeName);
    if (auto* counter = Quarn::UI::InventoryCounterUI::Instance()) counter->UpdateInfo();
    if (auto* counter = HouseStorageCounter::Instance()) counter->UpdateInfo();
}

// ---- the other buttons ----

void HouseUI::OnRSShopButton() {
    MakeUnderCanvases(rsShopPrefab);
}

void HouseUI::OnExEXPShopButton() {
    Engine::Log::Info("OnExEXPShopButton");
    MakeUnderCanvases(exEXPShopPrefab);
}

void HouseUI::OnBackButton() {
    Quarn::Scene::SceneChangeService(std::string(G::MapSceneName)).CahangeScene();
}

void HouseUI::OnStorageButton() {
    // Only an unlocked storage opens, even should its button be shown by mistake.
    if (!Flag::Check("item_storage")) return;
    Quarn::Sound::SEPlayer::PlayOpenInventory();
    MakeUnderCanvases(Quarn::UI::HouseStorageUI::PrefabPath);
}

void HouseUI::OnCraftButton() {
    Quarn::Sound::SEPlayer::PlayOnCraftButton();
    MakeUnderCanvases("Prefabs/UI/CraftCanvas");
}

void HouseUI::OnManaCombineButton() {
    // The flag is checked here too, so the combiner stays shut even if its button is visible too
    // early.
    if (!Flag::Check("mana_combiner")) return;
    MakeUnderCanvases("Prefabs/UI/ManaCombienrCanvas");
}

void HouseUI::OnGoFarmButton() {
    Quarn::Scene::SceneChangeService(std::string(G::FarmSceneName)).CahangeScene();
    Locator::GetSpeaker().PlaySound(SpeakerPaths::walkSE, 0.4f);
}

void HouseUI::OnHeartShopButton() {
    Engine::Log::Info("OnHeartShopButton");
    Quarn::Shops::HeartCoinShopApplication().Start();
}

void HouseUI::OnNoteButton() {
    if (UIManager* ui = UIManager::Instance()) ui->OnNoteButton();
}
