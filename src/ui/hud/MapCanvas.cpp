/*
 * Keeps the labels, badges and buttons of the map panel in step with the player's data. OnEnable
 * looks up the player manager, pulls the current figures once and connects to the signals that
 * push later changes, while two routines poll the rest on a timer: distance and calories, and the
 * event button. Start fits the panel to the scene it stands in. OnDisable drops the connections,
 * so each enabling sets them up afresh. Most button handlers only pass the press on to the
 * UIManager, and do nothing while there is none.
 */
#include "ui/hud/MapCanvas.h"

#include <cmath>

#include "app/cipher/DeviceFiles.h"
#include "app/config/G.h"
#include "app/config/GameConfig.h"
#include "app/config/GameSettings.h"
#include "app/registry/Locator.h"
#include "app/sound/SEPlayer.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "field/FieldManager.h"
#include "online/ads/ADRewardManager.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/io/Settings.h"
#include "platform/text/TextFormat.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "player/PlayerManager.h"
#include "story/GameEvent.h"
#include "story/quests/QuestManager.h"
#include "ui/UIManager.h"
#include "worldmap/location/MoveTester.h"

using Engine::Object;

namespace {

void SetText(const Engine::Handle<Engine::Ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// A badge shows its number, or hides at 0 and below.
void ShowBadge(Object* badge, const char* textName, int count) {
    if (!badge) return;
    badge->SetActive(count > 0);
    if (count > 0)
        if (Object* text = badge->FindDeep(textName))
            if (auto* label = text->GetComponent<Engine::Ui::Label>()) label->SetText(std::to_string(count));
}

// A press swells the button a little and lets it go.
void AddPressAnimation(Engine::Ui::Button& button) {
    Object* o = &button.Owner();
    Engine::Handle<Object> h(*o);
    button.Clicked.Add([h] {
        if (!h) return;
        // Ends a swell still running before the scale is read, because the target is built from
        // the current scale. From a scale of 1 the button grows to 1.3 in 0.1 s, and the second
        // yoyo loop takes it back to 1.
        Engine::Tweens::Kill(*h, true);
        const glm::vec3 scale = h->LocalScale();
        Engine::Tweens::Scale(*h, scale + glm::vec3(0.3f), 0.1f)
            .SetLoops(2, Engine::LoopType::Yoyo)
            .SetEase(Engine::Ease::InCubic);
    });
}

UIManager* UI() {
    return UIManager::Instance();
}

}  // namespace

// Start passes an empty developer nickname when the setting is not declared; without the first
// test it would match a player whose nickname is empty.
bool MapCanvas::IsDeveloper(std::string_view nickname, std::string_view developerNickname) {
    return !developerNickname.empty() && nickname == developerNickname;
}

std::string MapCanvas::SpeedText(float metresPerSecond) {
    // Cuts the fraction off instead of rounding: a converted speed of 5.9 reads 5 km/h.
    return Engine::FormatText(
        "{0} km/h", static_cast<int>(std::trunc(Quarn::Location::SpeedChecker::Convert2KmHour(metresPerSecond))));
}

void MapCanvas::HideChild(std::string_view name) {
    if (Object* child = Owner().FindDeep(name)) child->SetActive(false);
}

void MapCanvas::RaiseSideButtons() {
    Object* side = Owner().FindDeep("SideButtons");
    Object* time = Owner().FindDeep("TimeWindow");
    if (!side || !time) return;
    // In the house Start hides the clock's window before this runs, so only its layout is
    // borrowed. Anchors and pivot are copied along with the position, since the same offset
    // measured from another corner would land elsewhere.
    const auto& from = Engine::Ui::Widget::Of(*time);
    auto& to = Engine::Ui::Widget::Of(*side);
    to.SetAnchors(from.AnchorMin(), from.AnchorMax());
    to.SetPivot(from.Pivot());
    to.SetAnchoredPosition(from.AnchoredPosition());
}

void MapCanvas::Start() {
    const auto nickname = Utility::GetNickname();
    const std::string developer = Engine::Settings::Get().IsDeclared(GameSettings::DeveloperNickname)
                                      ? Engine::Settings::Get().String(GameSettings::DeveloperNickname)
                                      : std::string();
    if (debugButton && !(nickname && IsDeveloper(*nickname, developer))) Object::Destroy(*debugButton);

    const std::string scene = Utility::SceneName();
    if (scene == G::MapSceneName) HideChild("BackButton");
    if (scene == G::HouseSceneName) {
        for (std::string_view name : kHiddenInHouse) HideChild(name);
        RaiseSideButtons();
    } else if (!Owner().GetComponent<ADRewardManager>())
        Owner().AddComponent<ADRewardManager>();

    // Called with false too, since that call is what hides the speed window.
    ShowSpeedMeter(scene == G::MapSceneName && GameConfig::ShowSpeed());

    // Runs once over the buttons present now; a button made later, such as an info window, gets no
    // press animation.
    for (auto* button : Owner().GetComponentsInChildren<Engine::Ui::Button>(true)) AddPressAnimation(*button);
}

void MapCanvas::OnEnable() {
    pm_ = Engine::Handle<PlayerManager>(Utility::GetManager() ? Utility::GetManager()->GetComponent<PlayerManager>()
                                                              : nullptr);
    StartRoutine(WalkLoop());
    UpdateMoneyInfo();
    if (pm_) UpdateRareStoneInfo(pm_->RareStone());
    UpdateSkillCount();
    UpdateNoteCount();
    if (hasEventLoop_) StopRoutine(eventCheckLoop_);
    eventCheckLoop_ = StartRoutine(EventButtonLoop());
    hasEventLoop_ = true;
    // The signals only tell of later changes, hence the direct updates above. Money and stones
    // have connection members of their own because their signals carry an int, a different type
    // from those in connections_.
    if (pm_) {
        PlayerStatusSignals& s = pm_->Signals();
        moneyConnection_ = s.money.Connect([this](int money) { UpdateMoneyInfo(money); });
        stoneConnection_ = s.rareStone.Connect([this](int coin) { UpdateRareStoneInfo(coin); });
        connections_.push_back(s.skillCount.Connect([this] { UpdateSkillCount(); }));
    }
    // Quest counts do not come from the player manager, so this connection is made even when pm_
    // is empty.
    connections_.push_back(Quarn::Quest::QuestManager::QuestCountChanged.Connect([this] { UpdateNoteCount(); }));
}

void MapCanvas::OnDisable() {
    connections_.clear();
    moneyConnection_ = {};
    stoneConnection_ = {};
    hasEventLoop_ = false;
}

Engine::Routine MapCanvas::WalkLoop() {
    for (;;) {
        if (pm_) {
            SetText(meterText, std::to_string(static_cast<long long>(std::trunc(pm_->Movedistance()))));
            SetText(kcalText, std::to_string(static_cast<long long>(std::trunc(pm_->KCal()))));
        }
        co_await Engine::Seconds(kWalkRefreshSec);
    }
}

Engine::Routine MapCanvas::EventButtonLoop() {
    // In the house the routine hides the button and ends. Elsewhere the first check comes at once
    // and the next after 60 seconds, so the button can lag up to a minute behind an event's start
    // or end.
    if (Utility::SceneName() == G::HouseSceneName) {
        if (eventButton) eventButton->SetActive(false);
        co_return;
    }
    for (;;) {
        if (eventButton) eventButton->SetActive(GameEvent::ExistMapCanvasEventButtonEvent());
        co_await Engine::Seconds(kEventCheckSec);
    }
}

void MapCanvas::ShowMapObjInfoWindow(const std::string& msg) {
    Object* window = Engine::Templates::Instantiate(kInfoWindowPath, &Owner());
    if (!window) return;
    if (Object* text = window->FindDeep("Text"))
        if (auto* label = text->GetComponent<Engine::Ui::Label>()) label->SetText(msg);
    // The old window goes only once the new one exists, so a failed instantiation leaves it
    // standing. Its timer or a press may have removed it already, hence the tests.
    if (shownInfoWindow_ && !shownInfoWindow_->IsDestroyed()) Object::Destroy(*shownInfoWindow_);
    shownInfoWindow_ = Engine::Handle<Object>(*window);
    Object::Destroy(*window, kInfoWindowSec);
}

void MapCanvas::UpdateSkillCount() {
    ShowBadge(skillCountobj.Get(), "SkillCountText", pm_ ? pm_->GetRemainSkillPoint() : 0);
}

void MapCanvas::UpdateNoteCount() {
    ShowBadge(noteCountObj.Get(), "NoteCountText", Quarn::Quest::QuestManager::CountActiveQuest());
}

void MapCanvas::UpdateMoneyInfo() {
    if (pm_) UpdateMoneyInfo(pm_->Money());
}

void MapCanvas::UpdateMoneyInfo(int money) {
    SetText(moneyText, std::to_string(money));
}

void MapCanvas::UpdateRareStoneInfo(int coin) {
    SetText(coinText, std::to_string(coin));
}

void MapCanvas::OnStartBattle() {
    if (eventButton) eventButton->SetActive(false);
}

void MapCanvas::ShowSpeedMeter(bool on) {
    // A false argument and a missing meter take the same path: meter is null, the label's parent
    // panel is hidden and no callback is set.
    auto* meter = on ? Engine::World::Get().FindObjectOfType<Quarn::Location::SpeedChecker>(true) : nullptr;
    if (speedText && speedText->Owner().Parent()) speedText->Owner().Parent()->SetActive(meter != nullptr);
    if (!meter) return;
    // The meter keeps this callback and may outlive the panel, so it holds a handle and tests it
    // instead of capturing this.
    Engine::Handle<MapCanvas> self(this);
    meter->NotifySpeedChange = [self](float metresPerSecond) {
        if (self) self->UpdateSpeedText(metresPerSecond);
    };
    UpdateSpeedText(0.0f);
}

void MapCanvas::UpdateSpeedText(float msec) {
    SetText(speedText, SpeedText(msec));
}

void MapCanvas::OnExitButton() {
    if (auto* ui = UI()) ui->OnExitButton();
}
void MapCanvas::OnSkillButton() {
    if (auto* ui = UI()) ui->OnSkillButton();
}
void MapCanvas::OnAdButton() {
    auto* field = Locator::GetFieldManager();
    // In a dungeon the press ends in a toast and does not reach the UIManager; with no field
    // manager it goes through.
    if (field && field->CurrentFieldType() == Quarn::Field::FieldManager::FieldType::dungeon) {
        Utility::TransToast("etc/cannot_use_now", false, std::string(SpeakerPaths::ngSE1));
        return;
    }
    if (auto* ui = UI()) ui->OnDaiaButton();
}
void MapCanvas::OnNoteButton() {
    if (auto* ui = UI()) ui->OnNoteButton();
}
void MapCanvas::OnConfigButton() {
    if (auto* ui = UI()) ui->OnConfigButton();
}
void MapCanvas::OnInventoryButton() {
    if (auto* ui = UI()) ui->OnInventoryButton(true);
}
void MapCanvas::OnDebugUIButton() {
    if (auto* ui = UI()) ui->OnClickDebugUIOpenButton();
}
void MapCanvas::OnBackButton() {
    if (auto* ui = UI()) ui->OnBackButton();
}
void MapCanvas::OnGameEventButton() {
    if (Utility::SceneName() == G::MapSceneName) {
        GameEvent::ShowEventUI();
        return;
    }
    Utility::TransToast("Event/available_only_worldmap", false);
    Quarn::Sound::SEPlayer::PlayCannotSound();
}
