/*
 * Finds, makes, shows and hides the screens of a scene, and answers the main buttons of the map.
 * Each screen has a cached handle that is filled on first use and looked up again once its object
 * is gone; some getters only search, while others make a missing screen from its template, which
 * must be registered by then. OnEnable puts the screens into their map state, and the battle
 * methods hide what a fight does not need and bring part of it back. Start ties the battle's
 * signals to pop-ups and move panels. The main button handlers do nothing while IsStoryTalking is
 * set.
 */
#include "ui/UIManager.h"

#include <cmath>

#include "app/registry/Locator.h"
#include "app/registry/SceneChangeService.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SEPlayer.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "battle/BattleManager.h"
#include "dialogs/ConfirmUI.h"
#include "dialogs/ModalNotifyUI.h"
#include "field/FieldManager.h"
#include "field/PlayerFieldLocationSaver.h"
#include "items/loot/GotItemInfoQueue.h"
#include "online/ads/ADHandler.h"
#include "platform/app/App.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/dialogue/Flowchart.h"
#include "platform/dialogue/MenuDialog.h"
#include "platform/render/Camera.h"
#include "platform/render/OrbitCamera.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Label.h"
#include "player/PlayerManager.h"
#include "player/activity/PlayerActivityManager.h"
#include "ui/BattleUI.h"
#include "ui/EntityHUD.h"
#include "ui/GameOverUI.h"
#include "ui/IVCanvas.h"
#include "ui/battle/DamagePopUP.h"
#include "ui/battle/EnemyMovePanel.h"
#include "ui/fields/DungeonEscapeUI.h"
#include "ui/fields/InteractiveContextUI.h"
#include "ui/fields/MagickMapUI.h"
#include "ui/fields/MapCompassUI.h"
#include "ui/fields/MapFieldUI.h"
#include "ui/hud/MapCanvas.h"
#include "ui/hud/PlayerStatusUI.h"
#include "ui/hud/UITemplates.h"
#include "ui/itemlist/GeneralItemListUI.h"
#include "ui/itemlist/ShopItemListLikeUI.h"
#include "ui/itemlist/SimpleItemListLikeUI.h"
#include "ui/labels/PopUpItemName.h"
#include "ui/status/PlayerStatusEffectUI.h"
#include "ui/storage/GeneralFieldStorageUI.h"
#include "ui/unlock/UnlockUI.h"
#include "windows/communication/CommunicationUI.h"
#include "windows/config/ConfigUI.h"
#include "windows/notebook/NoteUI.h"
#include "windows/shop/ShopUI.h"
#include "windows/shops/RSShopUI.h"
#include "windows/skills/SkillGetUI.h"
#include "windows/skills/SkillUI.h"
#include "worldmap/WalkingLoggerComp.h"

using Engine::Object;
using Engine::World;

namespace {

// Set by Awake, or by Instance when it has to search, and emptied by OnDestroy of the manager it
// points to.
Engine::Handle<UIManager> gInstance;

constexpr float kClockSeconds = 1.0f;

// An object marked as destroyed counts as gone even while its handle still resolves, so no caller
// shows or reuses a dying screen.
bool Empty(const Engine::Handle<Object>& h) {
    return !h || h->IsDestroyed();
}

// The object of the first component of kind T in the scene, inactive ones included.
template <class T>
Object* ByComponent(Engine::Handle<Object>& cache) {
    // The scene is searched only when the cache holds nothing usable. A miss is not remembered, so
    // each call searches again while the screen is absent, and one that appears later is picked
    // up.
    if (Empty(cache))
        if (T* found = World::Get().FindObjectOfType<T>(true)) cache = Engine::Handle<Object>(found->Owner());
    return Empty(cache) ? nullptr : cache.Get();
}

// An active object of that name.
Object* ByName(Engine::Handle<Object>& cache, std::string_view name) {
    // An object that is inactive at its first lookup is not found. Once cached it is returned even
    // while hidden, which is what lets a caller switch it off and on again.
    if (Empty(cache))
        if (Object* found = World::Get().Find(name)) cache = Engine::Handle<Object>(*found);
    return Empty(cache) ? nullptr : cache.Get();
}

// The scene's window of kind T, made hidden from its template when the scene has none; the scene keeps it.
template <class T>
Object* ByComponentOrMade(Engine::Handle<Object>& cache) {
    // Unlike ByComponent this can add a window to the scene, so code that merely wants to hide one
    // should call ByComponent instead.
    if (Object* found = ByComponent<T>(cache)) return found;
    Object* made = Engine::Templates::Instantiate(T::kTemplatePath);
    if (!made) return nullptr;
    made->SetActive(false);
    cache = Engine::Handle<Object>(*made);
    return made;
}

// Takes null, so that the result of a lookup can be passed straight in and a missing screen is
// skipped.
void Show(Object* o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace

// The search covers a call that comes before Awake has run or after the cached manager was
// destroyed. The result is null when the scene has no manager.
UIManager* UIManager::Instance() {
    if (gInstance && !gInstance->IsDestroyed()) return gInstance.Get();
    gInstance = Engine::Handle<UIManager>(World::Get().FindObjectOfType<UIManager>(true));
    return gInstance.Get();
}

// Has to run before the getters and pop-ups below instantiate these templates. InventoryCanvas in
// particular uses its new canvas without a null test.
void UIManager::RegisterTemplates() {
    Quarn::UI::RegisterHudTemplates();
    DamagePopUP::RegisterTemplate();
    Quarn::UI::EnemyMovePanel::RegisterTemplate();
    Quarn::UI::GameOverUI::RegisterTemplate();
    IVCanvas::RegisterTemplates();
    GeneralItemListUI::RegisterTemplates();
    Quarn::UI::ItemList::SimpleItemListLikeUI::RegisterTemplate();
    Quarn::UI::ItemList::ShopItemListLikeUI::RegisterTemplate();
    Quarn::UI::RegisterFieldStorageWindow();
    UI::PlayerStatusEffectUI::RegisterTemplate();
    BattleUI::RegisterTemplate();
    MapFieldUI::RegisterTemplate();
    MagickMapUI::RegisterTemplate();
    DungeonEscapeUI::RegisterTemplate();
    GeneralFieldLoadUI::RegisterTemplate();
    InteractiveContextUI::RegisterTemplate();
    Engine::Templates::Register(kIVCameraPath, [](Object& root) {
        // IVCamera() searches for this very name, so the two must change together.
        root.SetName("IVCamera");
        // Renders the turning model of the item window; on only while an item shows.
        root.AddComponent<Engine::Camera>().SetEnabled(false);
    });
}

// ---- screens ----

Object* UIManager::IVCamera() {
    // A camera made below is cached straight away. Once OnEnable has hidden it, a search by name
    // would no longer find it, and without the cache another one would be made.
    if (Object* found = ByName(ivCamera_, "IVCamera")) return found;
    Engine::Log::Warning("とりあえず作っときますね！");
    if (Object* made = Engine::Templates::Instantiate(kIVCameraPath)) ivCamera_ = Engine::Handle<Object>(*made);
    return ivCamera_.Get();
}

// Returns a canvas in every case, made hidden if the scene has none, and therefore depends on the
// IVCanvas template being registered. To close the inventory, look it up with ByComponent, which
// makes nothing.
Object& UIManager::InventoryCanvas() {
    if (Object* found = ByComponent<IVCanvas>(inventory_)) return *found;
    Object& canvas = *Engine::Templates::Instantiate(IVCanvas::kTemplatePath);
    canvas.SetActive(false);
    inventory_ = Engine::Handle<Object>(canvas);
    return canvas;
}

// Differs from the other getters in that the window comes back shown, ready for the caller's Init.
// A closed window that still exists is found again, because the search includes inactive objects.
ConfirmUI& UIManager::ConfirmCanvas() {
    if (!ByComponent<ConfirmUI>(confirm_))
        confirm_ = Engine::Handle<Object>(Engine::Templates::Instantiate(ConfirmUI::kTemplatePath));
    confirm_->SetActive(true);
    return *confirm_->GetComponent<ConfirmUI>();
}

// The developer's panel: the scene's, else made hidden from its template where the game registers one.
Object* UIManager::DebugCanvas() {
    if (Object* found = ByName(debug_, "DebugCanvas")) return found;
    if (!Engine::Templates::Has(kDebugCanvasPath)) return nullptr;
    Object* made = Engine::Templates::Instantiate(kDebugCanvasPath);
    if (made) debug_ = Engine::Handle<Object>(*made);
    return made;
}
Object* UIManager::BattleCanvas() {
    return ByComponent<BattleUI>(battle_);
}
Object* UIManager::PlayerStatusCanvas() {
    return ByComponent<PlayerStatusUI>(playerStatus_);
}
// The leading :: is needed because inside this class the plain name means this method, not the
// component type. MapCanvas below has the same clash.
Object* UIManager::EntityHUDCanvas() {
    return ByComponent<::EntityHUDCanvas>(entityHUD_);
}
Object* UIManager::ToastCanvas() {
    return ByName(toast_, "ToastCanvas");
}
// Searches by object name, while MapCanvas searches by component. The two keep separate caches and
// need not return the same object.
Object* UIManager::MapMainCanvas() {
    return ByName(mapMain_, "MapCanvas");
}
Object* UIManager::MapCanvas() {
    return ByComponent<::MapCanvas>(mapCanvas_);
}
Object* UIManager::MapMainCamera() {
    return ByName(mainCamera_, "Main Camera");
}
Object* UIManager::MapCompassCanvas() {
    return ByComponent<MapCompassUI>(compass_);
}
// The notebook is made hidden on first use; the scene keeps it.
Object* UIManager::NoteCanvas() {
    return ByComponentOrMade<NoteUI>(note_);
}
// Only searches. OnConfigButton makes the window when it is missing, so hiding it through this
// getter does not create one.
Object* UIManager::ConfigCanvas() {
    return ByComponent<ConfigUI>(config_);
}
// Both skill windows are made hidden on first use; the scene keeps them.
Object* UIManager::SkillCanvas() {
    return ByComponentOrMade<SkillUI>(skill_);
}
Object* UIManager::SkillGetCanvas() {
    return ByComponentOrMade<SkillGetUI>(skillGet_);
}
// Made hidden on first use; the scene keeps it.
Object* UIManager::ShopCanvas() {
    return ByComponentOrMade<ShopUI>(shop_);
}
Object* UIManager::RSShopCanvas() {
    return ByComponent<RSShopUI>(rsShop_);
}
// Made hidden on first use; the scene keeps it.
Object* UIManager::UnlockCanvas() {
    return ByComponentOrMade<UnlockUI>(unlock_);
}
Object* UIManager::CraftCanvas() {
    return ByName(craft_, "CraftCanvas");
}

// ---- life cycle ----

void UIManager::Awake() {
    gInstance = Engine::Handle<UIManager>(*this);
    // An item stored at once without the item window still shows its floating name.
    quickGot_ = Quarn::Item::Loot::GotItemInfoQueue::OnQuickGot.Connect(
        [](const Quarn::Item::Item::ItemInfo& info) { Quarn::UI::PopUpItemNameGen(info).Generate(); });
}

// Without a battle manager nothing is connected and the rest of the manager works as usual. The
// callbacks hold a handle, because a signal may still fire after this manager is gone.
void UIManager::Start() {
    BattleManager* battle = Locator::GetBattleManager();
    if (!battle) return;
    Engine::Handle<UIManager> self(*this);
    battlePopUp_ = battle->View().popUp.Connect(
        [self](const std::string& text, Quarn::Battle::BattleView::Colour c, Object* target) {
            if (!self || !target) return;
            // Packs the colour with red in the top byte and alpha in the lowest: 255, 128, 0, 255
            // becomes 0xFF8000FF. The masks keep each channel to 8 bits, so an oversized value
            // cannot spill into its neighbour.
            const std::uint32_t rgba =
                (static_cast<std::uint32_t>(c.r & 0xFF) << 24) | (static_cast<std::uint32_t>(c.g & 0xFF) << 16) |
                (static_cast<std::uint32_t>(c.b & 0xFF) << 8) | static_cast<std::uint32_t>(c.a & 0xFF);
            self->SetBattlePopUP(text, rgba, *target);
        });
    // The panel runs its own Show routine, so the routine belongs to the panel and not to this
    // manager.
    movePanel_ =
        battle->View().movePanel.Connect([self](const std::string& text, Quarn::Battle::BattleView::MoveType type) {
            if (!self) return;
            if (auto* panel = Quarn::UI::EnemyMovePanel::MakeMovePanel(self->BattleCanvas(), text, type))
                panel->StartRoutine(panel->Show());
        });
}

// When scenes change, the next manager may have registered itself in Awake already; the test keeps
// the old one from wiping it out.
void UIManager::OnDestroy() {
    if (gInstance.Get() == this) gInstance = {};
}

// Resets the screens for the map: windows hidden, map canvases and status shown. The item camera
// and the inventory are made here if the scene lacks them.
void UIManager::OnEnable() {
    if (locationManagerCanvas) locationManagerCanvas->SetActive(true);
    Show(IVCamera(), false);
    InventoryCanvas().SetActive(false);
    Show(DebugCanvas(), false);
    Show(BattleCanvas(), false);
    Show(EntityHUDCanvas(), true);
    Show(ToastCanvas(), true);
    Show(MapMainCanvas(), true);
    Show(PlayerStatusCanvas(), true);
    // NoteCanvas() would make a notebook just to hide it, so only an existing one is looked up.
    Show(ByComponent<NoteUI>(note_), false);
    Show(ConfigCanvas(), false);
    StartRoutine(ClockLoop());
}

// Each part is padded to two digits: 9, 5, 3 gives "09:05:03".
std::string UIManager::WallClockText(int hour, int minute, int second) {
    return Engine::FormatText("{0:D2}:{1:D2}:{2:D2}", hour, minute, second);
}

// The clock label is looked up once per run. If it is missing the routine ends, and a label added
// later is picked up only when OnEnable starts the routine again.
Engine::Routine UIManager::ClockLoop() {
    Object* clock = World::Get().Find(kClockTextName);
    if (!clock) co_return;
    Engine::Handle<Engine::Ui::Label> label(clock->GetComponent<Engine::Ui::Label>());
    if (!label) co_return;
    for (;;) {
        // Tested on every round because the label may have been destroyed during the wait.
        if (!label) co_return;
        const Engine::LocalDateTime now = Engine::Clock::Local();
        label->SetText(WallClockText(now.hour, now.minute, now.second));
        co_await Engine::Seconds(kClockSeconds);
    }
}

// ---- layout ----

void UIManager::RegisterOnBattleDestroy(Object& go) {
    // Kept as a handle, so the object may be destroyed earlier by someone else;
    // OnStartBattleSetting then skips it.
    onBattleDestroyObjects_.emplace_back(go);
}

// The list is emptied afterwards, so a registration counts for one battle and has to be repeated
// for the next.
void UIManager::OnStartBattleSetting() {
    if (gameDateCanvas) gameDateCanvas->SetActive(false);
    for (auto& h : onBattleDestroyObjects_)
        if (!Empty(h)) Object::Destroy(*h);
    onBattleDestroyObjects_.clear();
}

// Hides the windows that may be open on the map when a battle begins. It looks them up with
// ByComponent rather than through InventoryCanvas, NoteCanvas, ShopCanvas and ConfirmCanvas, since
// those would make a missing window, and the last would even show it.
void UIManager::HideUnNeedUI4Battle() {
    UIManager* ui = Instance();
    if (!ui) return;
    if (ui->communicationCanvas) ui->communicationCanvas->SetActive(false);
    if (Object* iv = ByComponent<IVCanvas>(ui->inventory_)) iv->SetActive(false);
    Show(ByComponent<NoteUI>(ui->note_), false);
    Show(ui->MapCompassCanvas(), false);
    Show(ui->ConfigCanvas(), false);
    // Only those already looked up: the battle makes neither of them.
    if (!Empty(ui->skill_)) ui->skill_->SetActive(false);
    if (!Empty(ui->skillGet_)) ui->skillGet_->SetActive(false);
    if (Object* shop = ByComponent<ShopUI>(ui->shop_)) shop->SetActive(false);
    if (Object* confirm = ByComponent<ConfirmUI>(ui->confirm_)) confirm->SetActive(false);
    // A battle ends every story dialogue: each chart's blocks and each menu end, raising their end signals, so that
    // nothing is left waiting for a tap.
    for (auto* chart : Engine::World::Get().FindObjectsOfType<Engine::Dialogue::Flowchart>(true))
        chart->StopAllBlocks();
    for (auto* menu : Engine::World::Get().FindObjectsOfType<Engine::Dialogue::MenuDialog>(true)) menu->Clear();
}

// Brings back only the date and the compass. The windows closed by HideUnNeedUI4Battle stay closed
// until the player opens them again.
void UIManager::OnEndBattleSetting() {
    if (gameDateCanvas) gameDateCanvas->SetActive(true);
    Show(MapCompassCanvas(), true);
}

// One talk window serves every partner: each call shows it and points it at npcObj.
void UIManager::StartCommucation(Object& npcObj) {
    // A scene that sets no talk window of its own gets one, made hidden on first use.
    Object* talk = ByComponentOrMade<CommunicationUI>(communicationCanvas);
    if (!talk) return;
    talk->SetActive(true);
    if (auto* ui = talk->GetComponent<CommunicationUI>()) ui->SetTargetMapObj(npcObj);
}

// Every call makes a new notice and caches none, so several can exist at once. The caller gets the
// object even when it has no label to fill.
Object* UIManager::ShowModalNotify(const std::string& msg) {
    Object* notice = Engine::Templates::Instantiate(ModalNotifyUI::kTemplatePath);
    if (!notice) return nullptr;
    if (auto* ui = notice->GetComponent<ModalNotifyUI>())
        if (auto* text = ui->ModalText()) text->SetText(msg);
    return notice;
}

// Each call makes its own pop-up under the battle canvas, so numbers from quick hits do not
// overwrite each other. The colour is expected in the byte order that Start packs.
void UIManager::SetBattlePopUP(const std::string& txt, std::uint32_t colour, Object& target, glm::vec2 initOffset) {
    Object* popUp = Engine::Templates::Instantiate(damagePopUP, BattleCanvas());
    if (!popUp) return;
    if (auto* number = popUp->GetComponent<DamagePopUP>()) number->Init(txt, colour, target, initOffset);
}

// Switching the camera back on relies on the cached handle, as a search by name sees active
// objects only.
void UIManager::SetActiveMapMainCamera(bool b) {
    Show(MapMainCamera(), b);
}

void UIManager::SetActiveMapMainCanvas(bool b) {
    Show(MapMainCanvas(), b);
}

void UIManager::LockMapOrbit(bool isLock) {
    if (auto* orbit = World::Get().FindObjectOfType<Engine::OrbitCamera>()) orbit->SetLockOverInterface(isLock);
}

// A scene without an orbit camera counts as unlocked.
bool UIManager::MapOrbitLocked() {
    auto* orbit = World::Get().FindObjectOfType<Engine::OrbitCamera>();
    return orbit && orbit->LockOverInterface();
}

// Refreshes the level and HP display, then hides the item camera and the inventory. The lookup at
// the end makes no canvas when there is none to close.
void UIManager::OnCloseInventoryButton(bool withSound) {
    if (withSound) Quarn::Sound::SEPlayer::PlayCancel();
    if (Object* status = PlayerStatusCanvas())
        if (auto* ui = status->GetComponent<PlayerStatusUI>()) {
            ui->UpdatePlayerLevelText();
            ui->UpdatePlayerHPBar();
            ui->UpdatePlayerHPText();
        }
    Show(IVCamera(), false);
    if (Object* iv = ByComponent<IVCanvas>(inventory_)) iv->SetActive(false);
}

// The item window is closed before the screen that holds it. Both calls pass false for the sound,
// so closing stays silent.
void UIManager::CloseInventoryOnUseItem() {
    if (auto* iv = IVCanvas::Instance()) iv->CloseItemWindow(false);
    OnCloseInventoryButton(false);
}

void UIManager::OnClickDebugUIOpenButton() {
    Show(DebugCanvas(), true);
}

void UIManager::OnClickDebugUICloseButton() {
    Show(DebugCanvas(), false);
}

// ---- main buttons ----

void UIManager::OnInventoryButton(bool withSound) {
    if (IsStoryTalking) return;
    if (withSound) Quarn::Sound::SEPlayer::PlayOpenInventory();
    Object& canvas = InventoryCanvas();
    // Shown again, the list builds afresh.
    if (canvas.ActiveSelf()) canvas.SetActive(false);
    canvas.SetActive(true);
    // The item window can be opened alone with the list left closed, as for shops, so showing the
    // canvas is not enough and the list is switched on explicitly.
    if (auto* iv = canvas.GetComponent<IVCanvas>()) iv->SetActiveItemListUI(true);
}

// The sound plays even when no window could be made; the player then gets a toast instead.
void UIManager::OnSkillButton() {
    if (IsStoryTalking) return;
    Object* skills = SkillCanvas();
    Show(skills, true);
    Quarn::Sound::SEPlayer::PlaySkillButton(Locator::GetSpeaker());
    if (!skills) {
        Utility::TransToast("etc/cannot_use_now", false);
        return;
    }
    // The window is reused, so it is set to the active skills on every opening, whatever it listed
    // before.
    if (auto* list = skills->GetComponent<SkillUI>()) list->UpdateSkillNodes(SkillUI::ActivateType::active);
}

void UIManager::OnNoteButton() {
    if (IsStoryTalking) return;
    Locator::GetSpeaker().PlaySound(SpeakerPaths::pageSE, 0.4f);
    Object* note = NoteCanvas();
    Show(note, true);
    if (!note) Utility::TransToast("etc/cannot_use_now", false);
}

void UIManager::OnConfigButton() {
    if (IsStoryTalking) return;
    Object* config = ConfigCanvas();
    if (!config) {
        // Made here and not in ConfigCanvas(), which OnEnable and the battle use just to hide the
        // window.
        config = Engine::Templates::Instantiate(ConfigUI::kTemplatePath);
        if (config) config_ = Engine::Handle<Object>(*config);
    }
    Show(config, true);
    Locator::GetSpeaker().PlaySound(SpeakerPaths::OpenConfig, 0.4f);
}

// Quits only after the player confirms. The handle covers the manager being destroyed while the
// question is open, and declining has no action of its own.
void UIManager::OnExitButton() {
    if (IsStoryTalking) return;
    Locator::GetSpeaker().PlaySound(SpeakerPaths::notifySE, 0.4f);
    Engine::Handle<UIManager> self(*this);
    ConfirmCanvas().Init(
        Utility::Translate("Comfirm_Exit", false),
        [self] {
            if (self) self->ExitApp();
        },
        nullptr);
}

// Writes the status records and the walked distance before asking the app to quit. The distance is
// cut to whole units, 1234.9 becoming 1234. Without a manager object or player the saving is
// skipped, but the app still quits.
void UIManager::ExitApp() {
    if (Object* manager = Utility::GetManager())
        if (auto* player = manager->GetComponent<PlayerManager>()) {
            player->UpdateIntStatusRecords();
            if (WalkingLoggerComp* logger = WalkingLoggerComp::Instance())
                logger->UpdateMeterInDB(static_cast<int>(std::trunc(player->Movedistance())));
        }
    if (Engine::App* app = Engine::App::Current()) app->RequestQuit();
}

// On the farm this leaves for the house scene at once, while in a dungeon it opens the escape
// window, which asks first. In other fields the button does nothing.
void UIManager::OnBackButton() {
    if (IsStoryTalking) return;
    auto* field = Locator::GetFieldManager();
    if (!field) return;
    if (field->CurrentFieldType() == Quarn::Field::FieldManager::FieldType::farm) {
        Quarn::Field::FieldManager::ForgetLocation();
        Quarn::Scene::SceneChangeService(std::string(G::HouseSceneName)).CahangeScene();
        return;
    }
    if (field->IsDungeon())
        DungeonEscapeUI::Open(DungeonEscapeUI::Mode::escape,
                              Utility::Translate("etc/would_you_like_to_escape_from_dungeon", true));
}

// The tutorial is tried first, even when no ad is ready. Without a loaded reward ad a toast says
// so and the question is not asked; otherwise the ad starts only on a yes.
void UIManager::OnDaiaButton() {
    if (IsStoryTalking) return;
    if (auto* activity = PlayerActivityManager::Instance())
        activity->TryTutorial(PlayerActivityManager::Tutorial::ad, "ad", false);
    if (!ADHandler::IsRewardAdLoaded()) {
        Utility::TransToast("etc/preparing_ad", true);
        return;
    }
    ConfirmCanvas().Init(
        Utility::Translate("etc/would_you_like_to_play_ad", true), [] { ADHandler::StartDiaMovie(); }, [] {});
}
