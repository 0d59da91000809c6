/*
 * Fills the player's status panel and the two short-lived labels that pop out of it. Start
 * subscribes to the player manager's signals, paints everything once and launches the routine that
 * pages through the timed effects. From then on signal handlers call the Update methods, which
 * fetch the manager through PM() and write into whichever labels and gauges are set. The
 * experience and damage labels come from templates, are filled right after creation by SetEXP or
 * Init, and schedule their own destruction in Start. The effect slot's position is shared by the
 * routine and the language-change handler.
 */
#include "ui/hud/PlayerStatusUI.h"

#include <algorithm>

#include "app/registry/Locator.h"
#include "app/sound/SEPlayer.h"
#include "app/util/Utility.h"
#include "dialogs/GameLog.h"
#include "dialogs/gauges/AbstractImageGaugeAnimator.h"
#include "dialogs/gauges/GeneralGaugeUI.h"
#include "items/ItemDictExtractService.h"
#include "platform/core/Log.h"
#include "platform/core/Templates.h"
#include "platform/text/Localization.h"
#include "platform/text/TextFormat.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "player/PlayerManager.h"
#include "player/effects/AbstractPlayerEffect2.h"
#include "player/effects/IPlayerEffectHook.h"

using Engine::Object;

namespace {

// An empty handle is skipped, so a panel built without one of its labels still updates the rest.
void SetText(const Engine::Handle<Engine::Ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

// Level 12 gives "LV.12", or "MAX" with "LV.12" on a second line once the level is the highest.
std::string PlayerStatusUI::LevelText(int level, bool isMax) {
    return (isMax ? "MAX\nLV." : "LV.") + std::to_string(level);
}

// At the highest level there is no next level to count towards, so the surplus is printed instead:
// 350 gives "350 ExEXP". The other pattern is translated at each call, which is why a redraw is
// enough after a language change.
std::string PlayerStatusUI::EXPText(bool isMax, int nextEXP, int exEXP) {
    return isMax ? Engine::FormatText("{0} ExEXP", exEXP)
                 : Engine::FormatText(Utility::Translate("UI/next_exp", true), nextEXP);
}

PlayerManager* PlayerStatusUI::PM() {
    // The cached handle is fetched again once it is empty or its object has been destroyed. The
    // locator may still have nothing to give, so callers test the result for null.
    if (!playerManager_ || playerManager_->IsDestroyed())
        playerManager_ = Engine::Handle<PlayerManager>(Locator::GetPlayerManager());
    return playerManager_.Get();
}

void PlayerStatusUI::Awake() {
    // The number of entries here is the number of effects shown at once; the paging and the step
    // back on a language change both follow the vector's size.
    statusEffectUis_.push_back({statusEffectIcon1, statusEffectName1, statusEffectLevel1, statusEffectRemainTime1});
}

void PlayerStatusUI::Start() {
    Connect();
    UpdateAllStatusInfo();
    StartRoutine(RotateEffects());
}

void PlayerStatusUI::OnDestroy() {
    connections_.clear();
}

// The panel redraws on the player manager's word; with no player manager it shows what it was built with.
void PlayerStatusUI::Connect() {
    PlayerManager* pm = PM();
    if (!pm) return;
    PlayerStatusSignals& s = pm->Signals();
    // HP and hunger have no handler of their own: this one redraws them, and ShowPlayerDamage also
    // redraws HP.
    connections_.push_back(s.allStatus.Connect([this] { UpdateAllStatusInfo(); }));
    connections_.push_back(s.wp.Connect([this] {
        UpdatePlayerWPText();
        UpdatePlayerWPBar();
    }));
    connections_.push_back(s.stun.Connect([this] { UpdateStunUI(); }));
    connections_.push_back(s.level.Connect([this] {
        UpdatePlayerLevelText();
        // The level decides which of the two experience texts applies, so both lines change
        // together.
        UpdatePlayerEXPText();
    }));
    // The experience line and the effects' names are words of the player's language; the effects shown stay.
    connections_.push_back(Engine::Localization::LanguageChanged().Connect([this] {
        UpdatePlayerEXPText();
        // The offset already points past the effects on show, so it goes back by one page before
        // the redraw. With one slot and effect 2 showing, the offset is 3; it becomes 2 and the
        // same effect is drawn again, now in the new language.
        showPlayerEffectOffset_ = std::max(0, showPlayerEffectOffset_ - static_cast<int>(statusEffectUis_.size()));
        UpdateEachStatusEffectUIs();
    }));
    // Kept apart from the other connections because this signal carries arguments, which gives its
    // connection a different type.
    expConnection_ = s.expGained.Connect([this](int exp, bool isExEXP) {
        UpdatePlayerEXPText();
        ShowGetEXP(exp, isExEXP);
    });
}

// The timed effects are left out here; RotateEffects refreshes them on its own clock.
void PlayerStatusUI::UpdateAllStatusInfo() {
    UpdatePlayerLevelText();
    UpdatePlayerEXPText();
    UpdatePlayerHPText();
    UpdatePlayerWPText();
    UpdatePlayerHPBar();
    UpdatePlayerWPBar();
    UpdateHungerUI();
    UpdateStunUI();
}

void PlayerStatusUI::UpdatePlayerLevelText() {
    if (PlayerManager* pm = PM()) {
        const int level = pm->PlayerLevel();
        SetText(playerLevelText, LevelText(level, PlayerManager::IsLevelMax(level)));
    }
}

void PlayerStatusUI::UpdatePlayerEXPText() {
    if (PlayerManager* pm = PM()) {
        const bool isMax = PlayerManager::IsLevelMax(pm->PlayerLevel());
        // Only the number that EXPText will print is asked for; the other is passed as 0.
        SetText(playerEXPText, EXPText(isMax, isMax ? 0 : pm->CalcNextEXP(false), isMax ? pm->ExEXP() : 0));
    }
}

void PlayerStatusUI::UpdatePlayerHPText() {
    if (PlayerManager* pm = PM()) SetText(playerHPText, std::to_string(pm->HP()));
}

void PlayerStatusUI::UpdatePlayerWPText() {
    if (PlayerManager* pm = PM()) SetText(playerWPText, std::to_string(pm->WP()));
}

void PlayerStatusUI::UpdatePlayerHPBar() {
    // Both values are cast before dividing: 30 of 120 fills 0.25 of the bar, where integer
    // division would give 0 for anything short of full.
    if (PlayerManager* pm = PM(); pm && playerHpAnimator)
        playerHpAnimator->StartFill(static_cast<float>(pm->HP()) / static_cast<float>(pm->MaxHP()));
}

void PlayerStatusUI::UpdatePlayerWPBar() {
    if (PlayerManager* pm = PM(); pm && playerWpAnimator)
        playerWpAnimator->StartFill(static_cast<float>(pm->WP()) / static_cast<float>(pm->MaxWP()));
}

void PlayerStatusUI::UpdateHungerUI() {
    if (PlayerManager* pm = PM(); pm && hungerUI)
        hungerUI->UpdateHunger(pm->Hunger(), PlayerManager::kDefaultMaxHunger);
}

void PlayerStatusUI::UpdateStunUI() {
    if (PlayerManager* pm = PM(); pm && stunUI) stunUI->UpdateValue(pm->Stun(), PlayerManager::DefaultMaxStun);
}

// The pop-up shows the argument, but the bar and the number are read from the manager, so the new
// HP must already be stored there when this is called. They are redrawn even if the pop-up cannot
// be created.
void PlayerStatusUI::ShowPlayerDamage(int damage, G::AttributeType attribute) {
    Object* label = Engine::Templates::Instantiate(kDamagePopUpPath, &Owner());
    if (label) {
        // Centred in the panel, at the height of the HP bar.
        float y = 0;
        if (playerHpAnimator) {
            const auto bar = Engine::Ui::Widget::Of(playerHpAnimator->Owner()).CanvasRect();
            const auto panel = Engine::Ui::Widget::Of(Owner()).CanvasRect();
            // The label is anchored to the panel's centre, so its height is the distance between
            // the two centres: a bar centred at 160 in a panel centred at 130 gives 30. Without a
            // bar it stays at the centre.
            y = bar.Center().y - panel.Center().y;
        }
        auto& w = Engine::Ui::Widget::Of(*label);
        w.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        w.SetAnchoredPosition({0, y});
        if (auto* popUp = label->GetComponent<PlayerDamagePopUP>()) popUp->Init(damage, attribute);
    }
    UpdatePlayerHPBar();
    UpdatePlayerHPText();
}

void PlayerStatusUI::ShowGetEXP(int exp, bool isExEXP) {
    Object* parent = getEXPTextStartTrans ? getEXPTextStartTrans.Get() : &Owner();
    if (Object* label = Engine::Templates::Instantiate(kGetEXPTextPath, parent))
        if (auto* text = label->GetComponent<UI::GetEXPText>()) text->SetEXP(exp, isExEXP);
}

void PlayerStatusUI::ShowMailNotifyIcon(bool b) {
    if (mailNotifyIcon) mailNotifyIcon->SetEnabled(b);
}

void PlayerStatusUI::SetStatusEffectUIYPos(float ypos, Object* rectTrans) {
    Object* target = rectTrans ? rectTrans : statusEffectWindow.Get();
    if (!target) return;
    auto& w = Engine::Ui::Widget::Of(*target);
    w.SetAnchoredPosition({w.AnchoredPosition().x, ypos});
}

void PlayerStatusUI::OnPlayerStatusEffectButton() {
    // The button sound plays whether or not the canvas has been registered.
    if (Engine::Templates::Has(kStatusEffectCanvasPath)) Engine::Templates::Instantiate(kStatusEffectCanvasPath);
    Quarn::Sound::SEPlayer::PlaySelect2();
}

Engine::Routine PlayerStatusUI::RotateEffects() {
    for (;;) {
        UpdateEachStatusEffectUIs();
        co_await Engine::Seconds(Wait1Sec);
        co_await Engine::Seconds(Wait1Sec);
    }
}

// Collects the non-permanent effects afresh on each run, fills the slots from the current offset
// and moves the offset on. With three effects and one slot, successive runs show 0, 1, 2 and then
// 0 again.
void PlayerStatusUI::UpdateEachStatusEffectUIs() {
    IPlayerEffectHook* hook = Locator::GetPlayerEffectHook();
    if (!hook) return;
    std::vector<AbstractPlayerEffect2*> timed;
    for (auto* effect : hook->MySceneObject().GetComponents<AbstractPlayerEffect2>())
        if (!effect->IsPermanent()) timed.push_back(effect);
    if (statusEffectWindow) statusEffectWindow->SetActive(!timed.empty());
    // The indexing below needs at least one entry.
    if (timed.empty()) return;
    for (StatusEffectUI& slot : statusEffectUis_) {
        // Wrapping happens just before use because effects may have ended since the last run,
        // leaving the offset beyond the shorter list.
        if (showPlayerEffectOffset_ >= static_cast<int>(timed.size())) showPlayerEffectOffset_ = 0;
        try {
            AbstractPlayerEffect2& effect = *timed[static_cast<std::size_t>(showPlayerEffectOffset_)];
            if (slot.icon) slot.icon->SetSprite(Quarn::Item::ItemIconLoader(effect.IconPath()).Load());
            SetText(slot.name, effect.GetLocalizedName());
            const auto level = effect.Level();
            // An effect without a level writes an empty text, which clears what the previous
            // effect left in the slot.
            SetText(slot.level, level ? Engine::FormatText("LV{0}", *level) : std::string());
            SetText(slot.remainTime, effect.GetLocalizedRemainTime().value_or(std::string()));
        } catch (const std::exception& e) {
            Engine::Log::Error("UpdateStatusEffectUI, PlayerSttusUI Class, Error: {}", e.what());
        }
        // Stands outside the try block, so an effect that throws is logged and passed over instead
        // of holding up the rotation.
        ++showPlayerEffectOffset_;
    }
}

// ---- the experience label ----

std::string UI::GetEXPText::EXPGainText(int exp, bool isExEXP) {
    // A negative number brings its own minus sign, so only the others get a plus: 50 gives "EXP
    // +50", -20 gives "EXP -20".
    return std::string(isExEXP ? "EX EXP" : "EXP") + (exp >= 0 ? " +" : " ") + std::to_string(exp);
}

void UI::GetEXPText::SetEXP(int exp, bool isExEXP) {
    if (text) text->SetText(EXPGainText(exp, isExEXP));
}

void UI::GetEXPText::Start() {
    if (text) {
        // The log takes the text from the label itself, so SetEXP has to come before Start.
        GameLog::AddMessage(text->GetText());
        Engine::Tweens::Fade(text->Owner(), 0, 1).SetDelay(DESTROY_TIME - 1);
    }
    Object::Destroy(Owner(), DESTROY_TIME);
}

// ---- the damage label ----

void PlayerDamagePopUP::Init(int damage, G::AttributeType attribute) {
    if (playerDamageNumText) {
        // The amount is shown without its sign, -15 as "15", and green marks the heal. Widening to
        // long long first keeps the negation of the smallest int from overflowing.
        playerDamageNumText->SetText(std::to_string(damage < 0 ? -static_cast<long long>(damage) : damage));
        if (damage < 0) playerDamageNumText->SetColor({0, 1, 0, 1});
    }
    // Attributes without a sprite hide the whole background object. The others get a sprite tag
    // made from the enum's name, and the background image is switched on just for those that need
    // it.
    if (IsNoSpriteAttribute(attribute)) {
        if (attributeBG) attributeBG->SetActive(false);
    } else {
        if (attributeUGUIText)
            attributeUGUIText->SetText(Engine::FormatText("<sprite name={0}>", Engine::EnumName(attribute)));
        if (attributeBG)
            if (auto* bg = attributeBG->GetComponent<Engine::Ui::Image>())
                bg->SetEnabled(NeedBackgroundAttribute(attribute));
    }
    if (prefixUGUIText) prefixUGUIText->SetText("");
}

void PlayerDamagePopUP::Start() {
    Object::Destroy(Owner(), lifetime);
}
