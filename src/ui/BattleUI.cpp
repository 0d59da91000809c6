/*
 * Builds the battle screen as a registered template and connects it to a running battle. The
 * template's last step adds the component and fills its handles from the finished tree by object
 * name, so the names in the tree and in the lookups must agree. InitBattleUI then connects the
 * signals of the battle's view to the widgets and resets what an earlier battle left. Button
 * presses go the other way, through Locator to BattleManager, while the view's commandsOpen signal
 * decides whether the buttons stand at full size or shrink away.
 */
#include "ui/BattleUI.h"

#include <algorithm>
#include <memory>

#include "app/config/ScreenLayers.h"
#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "battle/BattleManager.h"
#include "dialogs/gauges/GaugeTemplates.h"
#include "dialogs/gauges/GeneralGaugeUI.h"
#include "dialogs/gauges/ImageGaugeAnimator.h"
#include "items/gems/Gem.h"
#include "items/gems/GemEffects.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/render/TextureLoader.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTree.h"
#include "ui/UIManager.h"
#include "ui/hud/PlayerStatusUI.h"

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;
using Engine::Object;

namespace {

// Enters kButtonWidth as well as the panels' places, so a wider margin also narrows the buttons:
// 1080 - 2 * 24 - 2 * 22 - 2 * 24 leaves 940, about 313 for each of three.
constexpr float kMargin = 24;
// Below the player's panel, which stands along the top.
constexpr float kEnemyPanelTop = PlayerStatusUI::kPanelTop + PlayerStatusUI::kPanelHeight + 16;
// Between the enemy's panel and the defences below it.
constexpr float kEnemyInfoGap = 16;
// Two rows of this height go into the command bar's fixed height, and the target part's label is
// placed above that.
constexpr float kButtonHeight = 150;
constexpr float kBarPadding = 22;
// Three to a row, with the theme's spacing between them.
constexpr float kButtonWidth = (1080 - 2 * kMargin - 2 * kBarPadding - 2 * 24) / 3;

Engine::Sprite Icon(const std::string& name, int pixels = 96) {
    return Engine::LoadIconSprite(name, pixels);
}

// Gives null both when no object has the name and when the one found has no label. The methods
// test the handles made from it before they write.
Ui::Label* LabelOf(Object& root, std::string_view name) {
    Object* o = root.FindDeep(name);
    return o ? o->GetComponent<Ui::Label>() : nullptr;
}

// A command: its icon on the left, its word beside it.
Build::Node Command(std::string name, const std::string& icon, const std::string& term, void (BattleUI::*action)()) {
    // The text stays empty here because the word comes from the term; the After step then restyles
    // the button's own child, found by the name "Text".
    return Build::SecondaryButton(std::move(name), "")
        .Preferred(kButtonWidth, kButtonHeight)
        .Term(term)
        .OnClick(action)
        .Child(Build::Image("Icon").Sprite(Icon(icon)).Size(84, 84).Dock(Ui::Align::Left, 22).PassPointers())
        .After([](Object& o) {
            // The word starts at 118, past the icon, which ends at 22 + 84 = 106, so the two keep
            // 12 apart.
            Ui::Widget::Of(*o.Find("Text")).Stretch(118, 8, 14, 8);
            auto* label = o.Find("Text")->GetComponent<Ui::Label>();
            label->SetFontSize(42);
            // One line that shrinks: a long translation gets smaller letters instead of a second
            // line.
            label->SetWrap(false);
            label->SetOverflow(Ui::Overflow::Shrink);
            label->SetAlignment(Ui::Align::Left);
        });
}

// Three commands side by side, centred.
Build::Node CommandRow(std::string name, std::initializer_list<Build::Node> commands) {
    // The gap comes from the theme while kButtonWidth counts 24 for each of its two gaps, so the
    // two must agree for three buttons to fill the bar exactly.
    return Build::Row(std::move(name))
        .Spacing(Ui::Theme::Get().spacing)
        .Align(Ui::Align::Center)
        .Fit(false, true)
        .Children(commands);
}

template <class S, class F>
std::shared_ptr<void> Keep(S& signal, F&& f) {
    // Signals with different arguments have different connection types. Holding each as
    // shared_ptr<void> lets one vector keep them all, and the right destructor still runs when an
    // entry is dropped.
    return std::make_shared<typename S::Connection>(signal.Connect(std::forward<F>(f)));
}

}  // namespace

void BattleUI::RegisterTemplate() {
    Engine::Templates::Register(kTemplatePath, [](Object& root) {
        const Ui::Theme& theme = Ui::Theme::Get();
        // Two rows, the gap between them and the padding above and below: with a spacing of 24
        // this is 300 + 24 + 44 = 368. The bar doesn't fit itself to its content, so a third row
        // would need this sum changed.
        const float barHeight = 2 * kButtonHeight + theme.spacing + 2 * kBarPadding;
        Build::Empty("BattleCanvas")
            .Stretch()
            .With([](Object& o) {
                auto& canvas = o.AddComponent<Ui::Canvas>();
                canvas.SetSortOrder(Quarn::Layer::kBattleHud);
                canvas.SetBlocksBelow(false);
            })
            .Children({
                Build::Column("EnemyPanel")
                    .Box(theme.panel)
                    .Padding(Ui::Padding{28, 28, 18, 20})
                    .Spacing(12)
                    .StretchChildren()
                    .Fit(false, true)
                    .Anchors({0, 1}, {1, 1})
                    .Pivot({0.5f, 1})
                    .Size(-2 * kMargin, 0)
                    .Position(0, -kEnemyPanelTop)
                    .Children({
                        Build::Label("EnemyName", "")
                            .FontSize(42)
                            .Bold()
                            .Color("goldLight")
                            .Rich(true)
                            .Wrap(true)
                            .Align(Ui::Align::Center),
                        Build::Row("EnemyHP")
                            .Fit(false, true)
                            .Spacing(16)
                            .Children({
                                Build::Image("Icon").Sprite(Icon("battle_enemy_hp")).Size(56, 56).PassPointers(),
                                Quarn::UI::GaugeBar("HPBar", 44),
                                Build::Label("EnemyHPText", "")
                                    .Style(theme.body)
                                    .Bold()
                                    .Rich(true)
                                    .Wrap(false)
                                    .Overflow(Ui::Overflow::Shrink)
                                    .Align(Ui::Align::Right)
                                    .PreferredWidth(220),
                                Build::Label("HPGaugeNumText", "")
                                    .FontSize(40)
                                    .Bold()
                                    .Color("danger")
                                    .Rich(true)
                                    .Wrap(false)
                                    .PreferredWidth(96),
                            }),
                        Build::Row("EnemyStun")
                            .Fit(false, true)
                            .Spacing(16)
                            .Children({
                                Build::Image("Icon").Sprite(Icon("hud_stun")).Size(44, 44).PassPointers(),
                                Quarn::UI::GaugeBar("StunBar", 24),
                            }),
                    }),
                Build::Column("EnemyInfo")
                    .Box(theme.panel)
                    .Padding(Ui::Padding{22, 22, 14, 16})
                    .StretchChildren()
                    .Fit(false, true)
                    .Anchors({0, 1}, {0, 1})
                    .Pivot({0, 1})
                    .Size(440, 0)
                    .Position(kMargin, -(kEnemyPanelTop + 252))
                    .Child(Build::Label("EnemyAttributeText", "")
                               .Style(theme.caption)
                               .Rich(true)
                               .Wrap(true)
                               .LineSpacing(1.15f)
                               .Align(Ui::Align::TopLeft)),
                Build::Label("TargetPartText", "")
                    .FontSize(40)
                    .Bold()
                    .Color("goldLight")
                    .Rich(true)
                    .Wrap(true)
                    .Align(Ui::Align::Center)
                    .Anchors({0, 0}, {1, 0})
                    .Pivot({0.5f, 0})
                    .Size(-2 * kMargin, 110)
                    .Position(0, kMargin + barHeight + 12),
                Build::Column("CommandBar")
                    .Box(theme.panel)
                    .Padding(Ui::Padding{kBarPadding, kBarPadding, kBarPadding, kBarPadding})
                    .Spacing(theme.spacing)
                    .Fit(false, false)
                    .Anchors({0, 0}, {1, 0})
                    .Pivot({0.5f, 0})
                    .Size(-2 * kMargin, barHeight)
                    .Position(0, kMargin)
                    .Children({
                        CommandRow("Commands", {Command("AttackButton", "battle_attack", "Battle/command_attack",
                                                        &BattleUI::OnAttackButton),
                                                Command("SkillButton", "battle_skill", "Battle/command_skill",
                                                        &BattleUI::OnSkillButton),
                                                Command("EscapeButton", "battle_escape", "Battle/command_escape",
                                                        &BattleUI::OnEscapeButton)}),
                        // The target switch shows only against enemies with parts; the others close up round it.
                        CommandRow(
                            "MoreCommands",
                            {Command("GuardButton", "battle_guard", "Battle/command_guard", &BattleUI::OnGuardButton),
                             Command("ItemButton", "battle_item", "Battle/command_item", &BattleUI::OnItemButton),
                             Command("TargetButton", "battle_target", "Battle/command_target",
                                     &BattleUI::OnTargetButton)}),
                    }),
            })
            .After([](Object& o) {
                // The builder's callbacks capture nothing, so the theme is fetched again here.
                const Ui::Theme& t = Ui::Theme::Get();
                // The escape's chance sits in the escape button's corner.
                Build::Node rate = Build::Image("EscapeRate")
                                       .Box({t.Color("slateDark"), t.Color("gold"), 2, 18})
                                       .PassPointers()
                                       .Dock(Ui::Align::TopRight, 8)
                                       .Size(108, 44)
                                       .Child(Build::Label(Quarn::Battle::PlayerEscape::kRateTextName, "")
                                                  .FontSize(28)
                                                  .Bold()
                                                  .Color("goldLight")
                                                  .Wrap(false)
                                                  .Overflow(Ui::Overflow::Shrink)
                                                  .Align(Ui::Align::Center)
                                                  .Stretch(6, 2, 6, 2));
                // Made only now because its parent, the escape button, has to exist first. The
                // label's name is taken from PlayerEscape, so both sides share one string.
                rate.Make(o.FindDeep("EscapeButton"));

                auto& ui = o.AddComponent<BattleUI>();
                auto label = [&o](std::string_view name) { return Engine::Handle<Ui::Label>(LabelOf(o, name)); };
                ui.enemyName = label("EnemyName");
                ui.enemyAttributeText = label("EnemyAttributeText");
                ui.targePartText = label("TargetPartText");
                ui.enemyHPText = label("EnemyHPText");
                ui.hpGaugeNumLabel = label("HPGaugeNumText");
                // The same object as hpGaugeNumLabel's: the label handle changes the text, this
                // one switches the whole object on and off.
                ui.hpGaugeNumText = Engine::Handle<Object>(o.FindDeep("HPGaugeNumText"));
                ui.targetButton = Engine::Handle<Object>(o.FindDeep("TargetButton"));
                ui.commandBar = Engine::Handle<Object>(o.FindDeep("CommandBar"));
                ui.enemyPanel = Engine::Handle<Object>(o.FindDeep("EnemyPanel"));
                ui.enemyInfo = Engine::Handle<Object>(o.FindDeep("EnemyInfo"));

                // These lookups aren't tested for null: GaugeBar has to give its bar a child
                // "Gauge" that carries an ImageGaugeAnimator.
                auto* hpBar =
                    o.FindDeep("HPBar")->Find("Gauge")->GetComponent<Quarn::UI::Animation::ImageGaugeAnimator>();
                // All three levels get the same colour, so the enemy's bar doesn't change colour
                // as it empties; the stun bar below gets three different golds.
                hpBar->Levels().colors = {t.Color("danger"), t.Color("danger"), t.Color("danger")};
                auto& gauge = o.FindDeep("EnemyHP")->AddComponent<Quarn::UI::GeneralGaugeUI>();
                // The gauge drives only the bar. The HP figures are written separately, through
                // SetEnemyHPText.
                gauge.SetParts(hpBar, nullptr);
                ui.enemyHpGauge = Engine::Handle<Quarn::UI::GeneralGaugeUI>(gauge);
                auto* stun =
                    o.FindDeep("StunBar")->Find("Gauge")->GetComponent<Quarn::UI::Animation::ImageGaugeAnimator>();
                stun->Levels().colors = {t.Color("goldLight"), t.Color("gold"), t.Color("goldDark")};
                ui.enemyStunBar = Engine::Handle<Quarn::UI::Animation::AbstractImageGaugeAnimator>(stun);
                // The order fixes the indices the press handlers use, such as battleButtons[3] for
                // guard. A new button belongs at the end, or the handlers' indices must move with
                // it.
                for (std::string_view name :
                     {"AttackButton", "SkillButton", "EscapeButton", "GuardButton", "ItemButton", "TargetButton"})
                    ui.battleButtons.emplace_back(*o.FindDeep(name));
                // Both start hidden: the number appears through SetHPGaugeNumText, the part's
                // label once UpdateTargetPartText gets a text that isn't empty.
                o.FindDeep("HPGaugeNumText")->SetActive(false);
                o.FindDeep("TargetPartText")->SetActive(false);
            })(root);
    });
}

// ---- the buttons ----

void BattleUI::PlaceEnemyInfo() {
    if (!enemyPanel || !enemyInfo) return;
    // The panel fits its height to its content, so the height is read from the layout. A height of
    // 236 puts the defences 236 + 16 = 252 below the panel's top, which is also where the template
    // first places them.
    const float height = Ui::Widget::Of(*enemyPanel).LayoutRect().h;
    // Before the first layout there is no height yet; the template's position stands until a later
    // call finds one.
    if (height <= 0.0f) return;
    Ui::Widget::Of(*enemyInfo).SetAnchoredPosition({kMargin, -(kEnemyPanelTop + height + kEnemyInfoGap)});
}

void BattleUI::Hop(Object* button) {
    // While the buttons are shrunk or shrinking, a hop would scale them up again against the
    // shrink.
    if (shrinked_ || !button) return;
    // Two loops with Yoyo go up to double size and back to the starting scale, 0.1 s each way, so
    // the whole hop takes 0.2 s.
    Engine::Tweens::Scale(*button, kHopScale, kHopSeconds)
        .SetEase(Engine::Ease::InSine)
        .SetLoops(2, Engine::LoopType::Yoyo);
}

void BattleUI::OnAttackButton() {
    // Hop goes before the call to the battle: if the battle closes the commands during that call,
    // shrinked_ is set and a later Hop would do nothing. The index relies on the template having
    // filled battleButtons. Without a battle the button still hops, but no command is given.
    Hop(battleButtons[0].Get());
    if (BattleManager* battle = Locator::GetBattleManager()) battle->Attack2EnemyButton();
}

void BattleUI::OnSkillButton() {
    Hop(battleButtons[1].Get());
    if (BattleManager* battle = Locator::GetBattleManager()) battle->OnSkillButtonInBattle();
}

void BattleUI::OnEscapeButton() {
    Hop(battleButtons[2].Get());
    if (BattleManager* battle = Locator::GetBattleManager()) battle->OnEscapeButton();
}

void BattleUI::OnGuardButton() {
    Hop(battleButtons[3].Get());
    if (BattleManager* battle = Locator::GetBattleManager()) battle->GuardButton();
}

void BattleUI::OnItemButton() {
    Hop(battleButtons[4].Get());
    if (BattleManager* battle = Locator::GetBattleManager()) battle->OnItemButton();
}

void BattleUI::OnTargetButton() {
    Hop(battleButtons[5].Get());
    if (BattleManager* battle = Locator::GetBattleManager()) battle->TargetButtonAction();
}

void BattleUI::ShrinkButtons() {
    // A second run would read the panel's alpha after it had begun to fade, and ResizeButtons
    // would then restore that lower value.
    if (shrinked_) return;
    shrinkTweens_.clear();
    // The delay lets a pressed button's hop reach full size at 0.1 s before the shrink starts at
    // 0.15 s; the buttons are gone at 0.25 s.
    for (auto& button : battleButtons)
        if (Object* b = button.Get())
            shrinkTweens_.push_back(Engine::Tweens::Scale(*b, 0.0f, kShrinkSeconds).SetDelay(kShrinkDelay));
    // The bar's panel goes with its buttons, so that no empty box stands over the battle.
    if (Object* bar = commandBar.Get()) {
        if (auto* panel = bar->GetComponent<Ui::Image>()) commandBarAlpha_ = panel->Color().a;
        shrinkTweens_.push_back(Engine::Tweens::Fade(*bar, 0.0f, kShrinkSeconds).SetDelay(kShrinkDelay));
    }
    // Set at once, not when the tweens end, so Hop and a repeated shrink are refused during the
    // delay too.
    shrinked_ = true;
}

void BattleUI::ResizeButtons() {
    shrinked_ = false;
    // A shrink still waiting for its delay would otherwise hide the buttons the player is to press.
    for (auto& tween : shrinkTweens_) tween.Kill();
    shrinkTweens_.clear();
    for (auto& button : battleButtons)
        if (Object* b = button.Get()) {
            // Also ends a hop still in progress, which would otherwise go on changing the scale
            // after it is set to 1 below.
            Engine::Tweens::Kill(*b);
            b->SetLocalScale(1.0f);
        }
    if (Object* bar = commandBar.Get()) {
        Engine::Tweens::Kill(*bar);
        if (auto* panel = bar->GetComponent<Ui::Image>()) {
            glm::vec4 colour = panel->Color();
            // Only the alpha is put back; the panel's other colour channels stay as they are.
            colour.a = commandBarAlpha_;
            panel->SetColor(colour);
        }
    }
}

// ---- what the battle shows ----

void BattleUI::InitBattleUI(BattleManager& battle) {
    // Connects before the resets, so that signals the battle raises from here on reach the bar.
    // The resets below run even when the bar already listens to this battle.
    Listen(battle);
    OnStartBattle();
    HideHPGaugeNumText();
    ResizeButtons();
    UpdateTargetPartText("", false);
    if (targePartText) targePartText->Owner().SetActive(false);
    if (enemyAttributeText) enemyAttributeText->SetText("");
}

void BattleUI::Listen(BattleManager& battle) {
    // Starting again with the same battle keeps the existing connections; connecting twice would
    // handle each signal twice.
    if (listening_.Get() == &battle) return;
    // Lets go of the earlier battle's connections, so its signals no longer draw on this bar.
    connections_.clear();
    listening_ = Engine::Handle<BattleManager>(battle);
    Quarn::Battle::BattleView& view = battle.View();
    // The callbacks hold a handle and not a plain pointer, and test it before use, because a
    // signal may come after the bar is gone.
    Engine::Handle<BattleUI> self(*this);
    connections_.push_back(Keep(view.commandsOpen, [self](bool open) {
        if (!self) return;
        if (open)
            self->ResizeButtons();
        else
            self->ShrinkButtons();
    }));
    connections_.push_back(Keep(view.enemyHP, [self](int hp, int maxHP) {
        if (!self) return;
        // A last blow may take the enemy below 0; the bar shows it beaten.
        hp = std::max(hp, 0);
        // With -12 of 80 both the bar and the text get 0, and the text reads "0/80". A maximum of
        // 0 leaves the bar alone but still writes the text.
        self->UpdateEnemyHpGauge(hp, maxHP);
        self->SetEnemyHPText(Engine::FormatText("{0}/{1}", std::to_string(hp), std::to_string(maxHP)));
    }));
    connections_.push_back(Keep(view.enemyStun, [self](int stun, int maxStun) {
        // The test keeps the division from a zero maximum, and the casts keep the fraction: 30 of
        // 120 fills 0.25, where whole numbers would give 0.
        if (self && self->enemyStunBar && maxStun > 0)
            self->enemyStunBar->StartFill(static_cast<float>(stun) / static_cast<float>(maxStun));
    }));
    connections_.push_back(Keep(view.enemyName, [self](const std::string& text) {
        if (!self || !self->enemyName) return;
        self->enemyName->SetText(text);
        // The caption's lines decide the panel's height: the defences move under it at once.
        Ui::UpdateLayout();
        // Reads the height that the layout just computed; without that update it would still use
        // the old caption's height.
        self->PlaceEnemyInfo();
    }));
    connections_.push_back(Keep(view.enemyInfo, [self](const std::string& text) {
        // Without effects the text ends in an empty line.
        const std::size_t end = text.find_last_not_of('\n');
        // Cuts every line break at the end and keeps those inside: "A\nB\n\n" becomes "A\nB". A
        // text that is empty or holds nothing but line breaks gives npos and clears the label.
        if (self && self->enemyAttributeText)
            self->enemyAttributeText->SetText(end == std::string::npos ? std::string() : text.substr(0, end + 1));
    }));
    connections_.push_back(Keep(view.targetLabel, [self](const std::string& text) {
        if (self) self->UpdateTargetPartText(text, true);
    }));
    connections_.push_back(Keep(view.targetButtonShown, [self](bool shown) {
        if (self) self->EnableTargetButton(shown);
    }));
    connections_.push_back(Keep(view.playerDamage, [](const Quarn::Battle::FinalDamage& damage) {
        // Damage to the player is drawn on the player's own status canvas, not on this bar, so the
        // callback needs no handle to it. If the manager, the canvas or the component is absent,
        // nothing is drawn.
        UIManager* ui = UIManager::Instance();
        Object* canvas = ui ? ui->PlayerStatusCanvas() : nullptr;
        if (auto* status = canvas ? canvas->GetComponent<PlayerStatusUI>() : nullptr) {
            status->ShowPlayerDamage(damage);
            status->UpdatePlayerHPText();
            status->UpdatePlayerHPBar();
        }
    }));
}

void BattleUI::OnStartBattle() {
    // The gem is looked up when this runs, so a change of gems later in the battle shows only
    // after another call.
    ShowEnemyHPText(Quarn::Item::Gems::Gem::HasGemEfefct<GemScouter>());
}

void BattleUI::UpdateEnemyHpGauge(int value, int maxValue) {
    // A maximum of 0 or less gives no meaningful fill, so the gauge keeps its last value.
    if (enemyHpGauge && maxValue > 0) enemyHpGauge->UpdateValue(value, maxValue);
}

void BattleUI::SetEnemyHPText(const std::string& s) {
    if (enemyHPText) enemyHPText->SetText(s);
}

void BattleUI::ShowEnemyHPText(bool b) {
    // Remembered apart from the label, so EnemyHPTextShown answers even when the label's handle is
    // empty.
    enemyHPTextShown_ = b;
    if (enemyHPText) enemyHPText->Owner().SetActive(b);
}

void BattleUI::UpdateTargetPartText(const std::string& s, bool withSound) {
    if (targePartText) {
        targePartText->SetText(s);
        // An empty text hides the label, which is how InitBattleUI clears it, without the sound.
        targePartText->Owner().SetActive(!s.empty());
    }
    if (withSound) Locator::GetSpeaker().PlaySound(SpeakerPaths::OpenConfig, 0.4f);
}

void BattleUI::EnableTargetButton(bool b) {
    if (targetButton) targetButton->SetActive(b);
}

void BattleUI::SetHPGaugeNumText(const std::string& s) {
    // Setting a text also shows the number; SetActiveHPGaugeNumText(false) or HideHPGaugeNumText
    // takes it away again.
    SetActiveHPGaugeNumText(true);
    if (hpGaugeNumLabel) hpGaugeNumLabel->SetText(s);
}

void BattleUI::SetActiveHPGaugeNumText(bool b) {
    if (hpGaugeNumText) hpGaugeNumText->SetActive(b);
}

void BattleUI::HideHPGaugeNumText() {
    // Static, so callers need no pointer to the bar: it is looked up in the world, and nothing
    // happens when none is found.
    if (auto* ui = Engine::World::Get().FindObjectOfType<BattleUI>(true)) ui->SetActiveHPGaugeNumText(false);
}
