/*
 * Shows the player's total damage and the raid dragon's gauge, and asks the server for the
 * dragon's remaining hit points once the gauge is full. The reply is kept in dragonHpInfo, and the
 * button that calls the dragon reads it together with the failure flag, so what that button does
 * depends on how far the request has come. Reactions that touch the window hold a handle to it and
 * do nothing once it is gone. RegisterEventScoreWindow describes the layout and ties its named
 * parts to the component's handles.
 */
#include "windows/events/EventScoreUI.h"

#include <fmt/format.h>

#include "app/config/ScreenLayers.h"
#include "app/net/EasyWebRequester.h"
#include "app/registry/Locator.h"
#include "app/sound/SEPlayer.h"
#include "app/sound/Speaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "battle/BattleManager.h"
#include "online/IPushAchieve.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/html/Browser.h"
#include "platform/render/TextureLoader.h"
#include "platform/text/Localization.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"
#include "story/events/TreasureHunterEvent.h"

using Raid = Quarn::GameEvent::DuvevaDerovaz2020;
using Contest = Quarn::GameEvent::TreasureHunterEvent;

namespace {

// Tells the player why with a translated toast and the refusal sound. It returns void, so a
// handler can give the reason and stop in one statement, as "return Refuse(...)".
void Refuse(std::string_view term) {
    Utility::TransToast(term, true, std::string(SpeakerPaths::ngSE1));
}

}  // namespace

// Callbacks capture this handle instead of a bare this: it tests false once the window is
// destroyed, so a late call is dropped.
Engine::Handle<EventScoreUI> EventScoreUI::Self() {
    return Engine::Handle<EventScoreUI>(this);
}

// Hit points kept from an earlier showing are dropped first, so the dragon is not called with old
// numbers. Below a gauge of 1.0 no request is made, as OnCreateEnemyBtn refuses before it looks at
// the reply.
void EventScoreUI::OnEnable() {
    dragonHpInfo.reset();
    Refresh();
    if (Raid::GetDragonGaugeRate() >= 1.0f) RequestHP();
}

void EventScoreUI::Start() {
    if (BattleManager* battle = Locator::GetBattleManager()) {
        battle->OnStartBattleNotify.Add(this, [self = Self()] {
            if (!self) return;
            Engine::Log::Info("EventScoreUI OnStartBattle");
            Engine::Object::Destroy(self->Owner());
        });
        // Set only once the listener is added, so OnDestroy has nothing to take away when Start
        // found no battle manager.
        subscribed_ = true;
    }
}

void EventScoreUI::OnDestroy() {
    if (!subscribed_) return;
    // The manager is looked up again, not kept from Start, because it may be gone before the
    // window is.
    if (BattleManager* battle = Locator::GetBattleManager()) battle->OnStartBattleNotify.Remove(this);
}

void EventScoreUI::Refresh() {
    if (scoreText)
        scoreText->SetText(
            fmt::format("{0}\n{1}", Utility::Translate("etc/total_damage_you_deal"), Raid::GetTotalDamage()));
    // The rate is capped for the picture: 0.4 fills two fifths of the bar, while 1.3 still fills
    // just the whole.
    if (coloredImage) coloredImage->SetFillAmount(std::min(1.0f, Raid::GetDragonGaugeRate()));
    // The hint to talk first is destroyed, not hidden, once the progress has left start; the
    // handle is tested because a later Refresh may find it already gone.
    if (Raid::GetProgress() != Raid::Progress::start)
        if (Engine::Object* arrow = eventGuideArrow.Get()) Engine::Object::Destroy(*arrow);
    if (Engine::Object* post = postScoreButton.Get()) post->SetActive(Contest::OnEvent());
}

// Clears the marks of an earlier request, so an old failure no longer blocks the dragon button.
// The plain failure and the one with a status both end in OnHPRequestFailed; a body goes to
// OnHPReply, which may still turn it into a failure.
void EventScoreUI::RequestHP() {
    isConnectionStart = true;
    isSucdessAccessHPInfo = false;
    isConectioFailed = false;
    auto& object = EasyWebRequester::CreateComponentedObject();
    auto* requester = object.GetComponent<EasyWebRequester>();
    // A reply that comes after the window has closed finds nobody to tell.
    requester->Init(
        Raid::RemainHPURL(), kHPRequestAttempts,
        [self = Self()](const std::string& body) {
            if (self) self->OnHPReply(body);
        },
        [self = Self()] {
            if (self) self->OnHPRequestFailed();
        },
        [self = Self()](std::int64_t status) {
            Engine::Log::Warning("the raid's hit points: status {}", status);
            if (self) self->OnHPRequestFailed();
        },
        true);
    requester->Request();
}

void EventScoreUI::OnHPReply(const std::string& body) {
    auto info = Raid::ParseHPInfo(body);
    if (!info) {
        // Whatever answered is not the raid's server: the same as no answer.
        Engine::Log::Error("the raid's hit points are no three whole numbers");
        OnHPRequestFailed();
        return;
    }
    dragonHpInfo = *info;
    isSucdessAccessHPInfo = true;
    // With 0 hit points or fewer left the raid is won. The stages are compared as numbers, so a
    // player already at win or beyond is not set back; this relies on the order in which Progress
    // declares them.
    if (info->remainHP <= 0 && static_cast<int>(Raid::GetProgress()) < static_cast<int>(Raid::Progress::win))
        Raid::SetProgress(Raid::Progress::win);
}

// The flag is what tells a failed request from one still under way, as dragonHpInfo is empty in
// both cases.
void EventScoreUI::OnHPRequestFailed() {
    isConectioFailed = true;
}

void EventScoreUI::OnTalkButton() {
    Raid::StartTalkMiniEvent();
    OnClose();
}

// The checks go from the player's own progress to the server's answer and then to the place, and
// the first that fails gives its reason. A refusal leaves the window open for another try.
void EventScoreUI::OnCreateEnemyBtn() {
    if (Raid::GetProgress() == Raid::Progress::start) return Refuse("Event/you_need_more_progress");
    if (Raid::GetDragonGaugeRate() < 1.0f) return Refuse("Event/you_need_more_battle");
    // Tested before the missing reply: a failed request leaves dragonHpInfo empty too, and in the
    // other order the player would be told to wait for an answer that is not coming.
    if (isConectioFailed) return Refuse("etc/server_connection_failed");
    if (!dragonHpInfo) return Refuse("etc/now_connecting_wait");
    // A beaten dragon is good news, not a refusal: at remainHP 0 the success toast and sound play,
    // no enemy is made and the window stays open.
    if (dragonHpInfo->remainHP <= 0) {
        Utility::TransToast("Event/success_defeat_dragon");
        Quarn::Sound::SEPlayer::PlayUseMagickItem();
        return;
    }
    if (!Raid::OnMap()) return Refuse("etc/check_at_map");
    // Over water the dragon finds nowhere to land; the player moves and calls again.
    if (!Raid::TryCreateEnemy(*dragonHpInfo)) return Refuse("Event/dragon_cannot_land");
    Utility::TransToast("Event/dragon_appeared");
    OnClose();
}

// The ranking needs progress past start, while the detail page below opens at any stage.
void EventScoreUI::OnCheckRankingButton() {
    if (Raid::GetProgress() == Raid::Progress::start) return Refuse("Event/you_need_more_progress");
    Engine::Browser::Open(Raid::RankingURL());
}

void EventScoreUI::OnEventDetailButton() {
    Engine::Browser::Open(Raid::EventDetailURL(Utility::IsJapaneseMode()));
}

void EventScoreUI::OnPostScoreButton() {
    Utility::TransToast("etc/posting");
    // Both reactions capture nothing, because OnClose destroys the window without waiting for the
    // reply; the toast still brings the outcome.
    Locator::GetPushAchieve().StartPushAchieve(
        Contest::ScoreMessage(Contest::GetHighScore()),
        [](const std::string&) {
            Utility::TransToast("etc/success2post", true, std::string(SpeakerPaths::successUnlockSE));
        },
        [] { Refuse("etc/fail2post"); });
    Speaker::Instance().PlaySound(SpeakerPaths::pageSE, 0.4f);
    OnClose();
}

// Unlike the contest's post button, this one leaves the window open, so the damage can be sent
// again.
void EventScoreUI::OnSubmitTotalDamageButton() {
    if (Raid::GetProgress() == Raid::Progress::start) return Refuse("Event/you_need_more_progress");
    Utility::TransToast("etc/posting");
    Raid::SubmitTotalDamage();
}

// Destroying the owner empties the handles held by callbacks and leads to OnDestroy, which removes
// the battle listener. Handlers call it as their last step, since the component must not be used
// afterwards.
void EventScoreUI::OnClose() {
    Engine::Object::Destroy(Owner());
}

namespace {

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;

Engine::Sprite Icon(const std::string& name, int pixels = 64) {
    return Engine::LoadIconSprite(name, pixels);
}

// The action is a member pointer because no EventScoreUI exists while the buttons are being
// described; After adds it later.
Build::ButtonNode Action(const char* name, const char* term, const char* icon, void (EventScoreUI::*action)(),
                         bool primary = true) {
    auto button = primary ? Build::Button(name, "") : Build::SecondaryButton(name, "");
    return button.Term(term).Icon(Icon(icon)).OnClick(action).PreferredHeight(120);
}

}  // namespace

void RegisterEventScoreWindow() {
    const Ui::Theme& theme = Ui::Theme::Get();
    Engine::Templates::Register(
        EventScoreUI::kTemplatePath,
        Build::Window("EventScoreCanvas")
            .Title("")
            .PanelSize(960, 0)
            .SortOrder(Quarn::Layer::kEventScore)
            .Closable([](Engine::Object& window) {
                // Looked up at the moment of closing, for the same reason: the component is not
                // there when this layout is written down.
                if (auto* ui = window.GetComponent<EventScoreUI>()) ui->OnClose();
            })
            .Children({
                Build::Image("DragonIcon").Sprite(Icon("event_dragon", 160)).Preferred(160, 160).PassPointers(),
                Build::Label("Lead").Term("Event/raid_lead").Align(Ui::Align::Center).Color("parchment"),
                Build::Image("ScorePlate")
                    .Box({theme.Color("slateDark"), theme.Color("goldDark"), 2, 18})
                    .PreferredHeight(150)
                    .Children({
                        Build::Label("scoreText")
                            .FontSize(40)
                            .Bold()
                            .Color("goldLight")
                            .Align(Ui::Align::Center)
                            .Stretch(16, 8, 16, 8),
                    }),
                Build::Label("GaugeCaption").Term("Event/dragon_gauge").Style(theme.caption).Color("goldLight"),
                Build::Image("GaugeTrack")
                    .Box(theme.slider.track)
                    .PreferredHeight(48)
                    .Children({
                        Build::Image("coloredImage")
                            .Color("danger")
                            .Rounded(14)
                            .Fill(Ui::FillMethod::Horizontal, 0.0f)
                            .Stretch(5, 5, 5, 5)
                            .PassPointers(),
                    }),
                Build::Label("eventGuideArrow").Term("Event/talk_first").Align(Ui::Align::Center).Color("goldLight"),
                Action("TalkButton", "Event/talk_to_soldier", "event_soldier", &EventScoreUI::OnTalkButton),
                Action("CreateEnemyButton", "Event/call_dragon", "event_call_dragon", &EventScoreUI::OnCreateEnemyBtn),
                Build::Row("Links")
                    .Fit(false, true)
                    .Children({
                        Action("RankingButton", "Event/ranking", "event_ranking", &EventScoreUI::OnCheckRankingButton,
                               false)
                            .Flexible(1, 0)
                            .PreferredWidth(0),
                        Action("DetailButton", "Event/detail", "event_detail", &EventScoreUI::OnEventDetailButton,
                               false)
                            .Flexible(1, 0)
                            .PreferredWidth(0),
                    }),
                Action("SubmitDamageButton", "Event/submit_total_damage", "event_submit",
                       &EventScoreUI::OnSubmitTotalDamageButton, false),
                Action("PostScoreButton", "Event/post_contest_score", "event_submit", &EventScoreUI::OnPostScoreButton,
                       false),
            })
            .After([](Engine::Object& root) {
                root.FindDeep("Title")->GetComponent<Ui::Label>()->SetTerm("Event/raid_title");
                // The handles are filled only after AddComponent, so Refresh has to bear empty
                // ones. The names searched for must match those of the nodes above exactly, as the
                // labels and the image are dereferenced as soon as they are found.
                auto& ui = root.AddComponent<EventScoreUI>();
                ui.scoreText = root.FindDeep("scoreText")->GetComponent<Ui::Label>();
                ui.coloredImage = root.FindDeep("coloredImage")->GetComponent<Ui::Image>();
                ui.eventGuideArrow = root.FindDeep("eventGuideArrow");
                ui.postScoreButton = root.FindDeep("PostScoreButton");
            }));
}
