#include <string>

#include "app/config/ScreenLayers.h"
#include "dialogs/gauges/GaugeTemplates.h"
#include "dialogs/gauges/GeneralGaugeUI.h"
#include "dialogs/gauges/ImageGaugeAnimator.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/render/TextureLoader.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Canvas.h"
#include "ui/hud/HudParts.h"
#include "ui/hud/PlayerStatusUI.h"

namespace Quarn::UI::HudParts {
namespace {

// An icon, a bar and its number: one line of the player's panel.
Build::Node GaugeLine(std::string name, const std::string& icon) {
    // "Bar" and "Value" are the same names in each line, so a lookup has to start from the line.
    // The number keeps a preferred width of 132 and shrinks when it is longer, so a large value
    // does not take room from the bar.
    const Ui::Theme& theme = Ui::Theme::Get();
    return Build::Row(std::move(name))
        .Fit(false, true)
        .Spacing(16)
        .Children({
            Build::Image("Icon").Sprite(Icon(icon)).Size(44, 44).PassPointers(),
            GaugeBar("Bar", 34),
            Build::Label("Value", "0")
                .Style(theme.body)
                .Bold()
                .Wrap(false)
                .Overflow(Ui::Overflow::Shrink)
                .Align(Ui::Align::Right)
                .PreferredWidth(132),
        });
}

// A small gauge with its icon.
Build::Node SmallGauge(std::string name, const std::string& icon) {
    // Two of these share one row: a preferred width of 0 with equal flexible shares splits it in
    // half, whatever the contents ask for. There is no number as in GaugeLine, but the bar keeps
    // the name "Bar", so one gauge lookup serves both shapes.
    return Build::Row(std::move(name))
        .Fit(false, true)
        .Spacing(12)
        .Flexible(1, 0)
        .PreferredWidth(0)
        .Children({Build::Image("Icon").Sprite(Icon(icon)).Size(36, 36).PassPointers(), GaugeBar("Bar", 20)});
}

}  // namespace

// Registering only stores the builders under the paths that PlayerStatusUI declares; the objects
// are made when a template is instantiated, each time from the theme as it is then.
void RegisterPlayerStatus() {
    Engine::Templates::Register(PlayerStatusUI::kTemplatePath, [](Object& root) {
        // The panel's anchors span the full width, so the x of its size is a difference and not a
        // width: -2 * 24 = -48 leaves a margin of 24 on either side. The y anchors coincide, so
        // kStatusHeight is the plain height.
        const Ui::Theme& theme = Ui::Theme::Get();
        // The effect area is a point without size, at 232 + 24 = 256 above the bottom, which is
        // the upper edge of the map's main buttons. The effect window's DefaultStatusEffectYpos is
        // measured from that point, so the window follows when the bar's height or the margin
        // changes.
        HudCanvas("PlayerStatusCanvas", Quarn::Layer::kPlayerStatus)
            .Children({
                Build::Row("StatusPanel")
                    .Box(theme.panel)
                    .Padding(Ui::Padding{20, 24, 16, 16})
                    .Spacing(24)
                    .Fit(false, false)
                    .Align(Ui::Align::Left)
                    .Anchors({0, 1}, {1, 1})
                    .Pivot({0.5f, 1})
                    .Size(-2 * kMargin, kStatusHeight)
                    .Position(0, -PlayerStatusUI::kPanelTop)
                    .Children({
                        Build::SecondaryButton("StatusButton", "LV.1")
                            .Size(180, 180)
                            .Preferred(180, 180)
                            .OnClick(&PlayerStatusUI::OnPlayerStatusEffectButton)
                            .After([](Object& o) {
                                // The button builder makes this label itself, so it is found by
                                // its name "Text" and styled afterwards.
                                auto* label = o.Find("Text")->GetComponent<Ui::Label>();
                                label->SetFontSize(52);
                                label->SetBold(true);
                                label->SetColor(Ui::Theme::Get().Color("goldLight"));
                                // "LV.24" at most: one line, a little smaller where it is wide, never broken
                                // between the digits.
                                label->SetWrap(false);
                                label->SetOverflow(Ui::Overflow::Shrink);
                                label->SetAlignment(Ui::Align::Center);
                            }),
                        Build::Column("Figures").Spacing(4).StretchChildren().Flexible(1, 0).PreferredWidth(0).Children(
                            {
                                Build::Row("Top")
                                    .Fit(false, true)
                                    .Children({
                                        Build::Label("EXPText", "")
                                            .Style(theme.caption)
                                            .Wrap(false)
                                            .Overflow(Ui::Overflow::Shrink)
                                            .Align(Ui::Align::Left)
                                            .Flexible(1, 0)
                                            .PreferredWidth(0),
                                        Build::Image("MailIcon").Sprite(Icon("hud_mail")).Size(40, 40).PassPointers(),
                                    }),
                                GaugeLine("HP", "hud_hp"),
                                GaugeLine("WP", "hud_wp"),
                                Build::Row("Small")
                                    .Fit(false, true)
                                    .Spacing(24)
                                    .Children({SmallGauge("Fullness", "hud_fullness"), SmallGauge("Stun", "hud_stun")}),
                            }),
                    }),
                // The timed effects, one at a time, above the main buttons.
                Build::Empty("StatusEffectArea")
                    .Anchors({0.5f, 0}, {0.5f, 0})
                    .Pivot({0.5f, 0})
                    .Size(0, 0)
                    .Position(0, kBarHeight + kMargin)
                    .Child(Build::Row("StatusEffectWindow")
                               .Box(theme.panel)
                               .Padding(Ui::Padding{24, 24, 12, 12})
                               .Spacing(16)
                               .Fit(false, true)
                               .Anchors({0.5f, 0}, {0.5f, 0})
                               .Pivot({0.5f, 0})
                               .Size(720, 96)
                               .Position(0, PlayerStatusUI::DefaultStatusEffectYpos)
                               .Children({
                                   Build::Image("EffectIcon").Size(64, 64).PassPointers(),
                                   Build::Label("EffectName")
                                       .Rich(true)
                                       .Wrap(false)
                                       .Overflow(Ui::Overflow::Shrink)
                                       .Align(Ui::Align::Left)
                                       .Flexible(1, 0)
                                       .PreferredWidth(0),
                                   Build::Label("EffectLevel").Style(theme.caption).Wrap(false).PreferredWidth(96),
                                   Build::Label("EffectRemain")
                                       .Style(theme.caption)
                                       .Rich(true)
                                       .Wrap(false)
                                       .Overflow(Ui::Overflow::Shrink)
                                       .Align(Ui::Align::Right)
                                       .PreferredWidth(200),
                               })),
            })
            .After([](Object& o) {
                auto& ui = o.AddComponent<PlayerStatusUI>();
                // Serves names that occur once in the panel. LabelOf gives null for a name it
                // cannot find, so a renamed label leaves an empty handle here and does not stop
                // the build.
                auto label = [&o](std::string_view path) { return Engine::Handle<Ui::Label>(LabelOf(o, path)); };
                // Starts from the line because all four lines hold a "Bar/Gauge". Line and bar are
                // used without a test, so the names passed in must match the lines built above,
                // and the path must match what GaugeBar builds.
                auto gauge = [&o](std::string_view line) {
                    Object* bar = o.FindDeep(line)->Find("Bar/Gauge");
                    return bar->GetComponent<Animation::ImageGaugeAnimator>();
                };
                ui.playerLevelText =
                    Engine::Handle<Ui::Label>(o.FindDeep("StatusButton")->Find("Text")->GetComponent<Ui::Label>());
                ui.playerEXPText = label("EXPText");
                // Taken through the line, since both HP and WP have a child named "Value".
                ui.playerHPText = Engine::Handle<Ui::Label>(o.FindDeep("HP")->Find("Value")->GetComponent<Ui::Label>());
                ui.playerWPText = Engine::Handle<Ui::Label>(o.FindDeep("WP")->Find("Value")->GetComponent<Ui::Label>());
                const Ui::Theme& t = Ui::Theme::Get();
                auto* hp = gauge("HP");
                // The bars all come from the same GaugeBar, so each gauge gets its own three
                // colours here. HP goes from success through gold to danger.
                hp->Levels().colors = {t.Color("success"), t.Color("gold"), t.Color("danger")};
                // Kept as the abstract animator, so PlayerStatusUI's field does not name the image
                // gauge chosen here.
                ui.playerHpAnimator = Engine::Handle<Animation::AbstractImageGaugeAnimator>(hp);
                auto* wp = gauge("WP");
                // WP is walked, not lost: one cool colour however full.
                wp->Levels().colors = {Ui::Rgb(0x7FC8E8), Ui::Rgb(0x7FC8E8), Ui::Rgb(0x5A9CC0)};
                ui.playerWpAnimator = Engine::Handle<Animation::AbstractImageGaugeAnimator>(wp);
                ui.getEXPTextStartTrans = Engine::Handle<Object>(Part(o, "StatusPanel"));
                ui.statusEffectWindow = Engine::Handle<Object>(Part(o, "StatusEffectWindow"));
                ui.mailNotifyIcon = Engine::Handle<Ui::Image>(Part(o, "MailIcon")->GetComponent<Ui::Image>());
                // The image is disabled while its object stays active, so whatever shows the icon
                // has to enable the image; activating the object would change nothing.
                ui.mailNotifyIcon->SetEnabled(false);
                ui.statusEffectIcon1 = Engine::Handle<Ui::Image>(Part(o, "EffectIcon")->GetComponent<Ui::Image>());
                ui.statusEffectName1 = label("EffectName");
                ui.statusEffectLevel1 = label("EffectLevel");
                ui.statusEffectRemainTime1 = label("EffectRemain");
                // Hunger and stun have components that work their own gauges, so PlayerStatusUI is
                // given those components and not the animators, unlike HP and WP.
                auto& hunger = o.FindDeep("Fullness")->AddComponent<HungerUI>();
                auto* fullness = gauge("Fullness");
                fullness->Levels().colors = {Ui::Rgb(0xE8A060), Ui::Rgb(0xD08040), t.Color("danger")};
                hunger.SetGaugeAnimator(fullness);
                gauge("Stun")->Levels().colors = {t.Color("goldLight"), t.Color("gold"), t.Color("goldDark")};
                ui.hungerUI = Engine::Handle<HungerUI>(hunger);
                auto& stun = o.FindDeep("Stun")->AddComponent<GeneralGaugeUI>();
                // A small gauge consists of an icon and a bar only, so there is nothing to pass as
                // the second part.
                stun.SetParts(gauge("Stun"), nullptr);
                ui.stunUI = Engine::Handle<GeneralGaugeUI>(stun);
                // Switched off last, after the icon and the labels inside it have been looked up,
                // so none of those searches depends on finding objects in an inactive window.
                Part(o, "StatusEffectWindow")->SetActive(false);
            })(root);
    });

    Engine::Templates::Register(PlayerStatusUI::kGetEXPTextPath, [](Object& root) {
        // Anchored to the middle of its parent's bottom edge with the pivot at its own top, so the
        // text hangs centred, 8 units below that edge.
        Build::Label("GetEXPText", "")
            .FontSize(44)
            .Bold()
            .Color("goldLight")
            .Wrap(false)
            .Align(Ui::Align::Center)
            .Anchors({0.5f, 0}, {0.5f, 0})
            .Pivot({0.5f, 1})
            .Size(600, 60)
            .Position(0, -8)
            .After([](Object& o) {
                // The leading :: is needed: inside Quarn::UI a plain UI would name this namespace
                // and not the global one that holds GetEXPText.
                o.AddComponent<::UI::GetEXPText>().text = Engine::Handle<Ui::Label>(o.GetComponent<Ui::Label>());
            })(root);
    });

    Engine::Templates::Register(PlayerStatusUI::kDamagePopUpPath, [](Object& root) {
        // The attribute's text is a child of its badge, so hiding AttributeBG takes the text along
        // and leaves the prefix and the number in the row. The three labels accept rich text, so
        // markup in what they are given is rendered.
        const Ui::Theme& theme = Ui::Theme::Get();
        Build::Row("PlayerDamagePopUP")
            .Spacing(8)
            .Size(360, 72)
            .Children({
                Build::Image("AttributeBG")
                    .Box({theme.Color("slateDark"), theme.Color("gold"), 2, 28})
                    .Size(64, 64)
                    .PassPointers()
                    .Child(Build::Label("Attribute").Rich(true).Align(Ui::Align::Center).Stretch()),
                Build::Label("Prefix").Rich(true).Wrap(false),
                Build::Label("Damage").FontSize(56).Bold().Color("danger").Rich(true).Wrap(false),
            })
            .After([](Object& o) {
                auto& popUp = o.AddComponent<PlayerDamagePopUP>();
                // AttributeBG is a direct child of the row, while Attribute lies one level deeper;
                // LabelOf searches the whole tree and reaches it there.
                popUp.attributeBG = Engine::Handle<Object>(o.Find("AttributeBG"));
                popUp.attributeUGUIText = Engine::Handle<Ui::Label>(LabelOf(o, "Attribute"));
                popUp.prefixUGUIText = Engine::Handle<Ui::Label>(LabelOf(o, "Prefix"));
                popUp.playerDamageNumText = Engine::Handle<Ui::Label>(LabelOf(o, "Damage"));
            })(root);
    });
}

}  // namespace Quarn::UI::HudParts
