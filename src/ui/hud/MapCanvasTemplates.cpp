/*
 * Registers the builders of the map HUD, of the note window and of the compass. Each one lays out
 * a tree of named objects first and attaches the components in an After step, when the children
 * can be found by name and handed over as handles. MapCanvas looks up some of the same objects by
 * name at run time, so the names here are shared with kHiddenInHouse, RaiseSideButtons and the
 * badge updates and have to change together with them. Vertical places are added up from the
 * panels above, starting with the player's panel, which belongs to another canvas.
 */
#include <string>

#include "app/config/ScreenLayers.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/render/TextureLoader.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "ui/UIManager.h"
#include "ui/fields/MapCompassUI.h"
#include "ui/hud/HudParts.h"
#include "ui/hud/MapCanvas.h"
#include "ui/hud/PlayerStatusUI.h"
#include "ui/widgets/GameTimeUI.h"
#include "ui/widgets/InventoryCounterUI.h"

namespace Quarn::UI::HudParts {
namespace {

// One of the main buttons along the bottom: its icon over its words.
Build::Node MainButton(std::string name, const std::string& icon, const std::string& term,
                       void (MapCanvas::*action)()) {
    // On the map five buttons at their preferred width need 5 * 188 + 4 * 16 + 44 of padding =
    // 1048 units of bar. The sixth raises that to 1252, and the minimum width of 140 lets all six
    // fit into as little as 964.
    return Build::SecondaryButton(std::move(name), "")
        .Size(kMainButton, kMainButton)
        .Preferred(kMainButton, kMainButton)
        // Away from the map the back button joins the row, and the buttons narrow to share it.
        .Flexible(1, 0)
        .MinSize(140, kMainButton)
        .Term(term)
        .OnClick(action)
        .Child(Build::Image("Icon").Sprite(Icon(icon)).Size(96, 96).Dock(Ui::Align::Top, 20).PassPointers())
        .After([](Object& o) {
            // The icon starts 20 below the button's top edge and is 96 high, so it ends at 116;
            // the inset of 124 keeps the words 8 units clear of it.
            Ui::Widget::Of(*o.Find("Text")).Stretch(8, 12, 8, 124);
            auto* label = o.Find("Text")->GetComponent<Ui::Label>();
            label->SetFontSize(34);
        });
}

// A number badge on a button's corner.
Build::Node Badge(std::string name, std::string textName) {
    // The text starts empty and is looked up again by ShowBadge on each update with a positive
    // count, so textName must be the name that the matching MapCanvas update passes. The label
    // shrinks instead of wrapping, which keeps a longer number inside the 60-unit badge. Pointers
    // pass through, so a press on the badge still reaches the button under it.
    const Ui::Theme& theme = Ui::Theme::Get();
    return Build::Image(std::move(name))
        .Box({theme.Color("danger"), theme.Color("parchment"), 3, 30})
        .PassPointers()
        .Dock(Ui::Align::TopRight, -10)
        .Size(60, 60)
        .Child(Build::Label(std::move(textName), "")
                   .FontSize(34)
                   .Bold()
                   .Wrap(false)
                   .Overflow(Ui::Overflow::Shrink)
                   .Align(Ui::Align::Center)
                   .Stretch(4, 4, 4, 4));
}

Build::Node SideButton(std::string name, const std::string& icon, void (MapCanvas::*action)()) {
    const Ui::Theme& theme = Ui::Theme::Get();
    // Half the side as corner radius, 64 of 128, turns the square into a circle. The button's
    // words stay empty, and the centred icon alone tells what it does.
    return Build::SecondaryButton(std::move(name), "")
        .Size(kSideButton, kSideButton)
        .Preferred(kSideButton, kSideButton)
        .OnClick(action)
        .With([&theme](Object& o) { o.GetComponent<Ui::Image>()->SetCornerRadius(kSideButton / 2); })
        .Child(Build::Image("Icon").Sprite(Icon(icon)).Size(80, 80).Dock(Ui::Align::Center).PassPointers());
}

// A figure of the map panel: its icon, its number and its unit.
Build::Node Figure(std::string name, const std::string& icon, const std::string& unitTerm) {
    // The row is found by its own name and the number inside it by "Value", which the four figures
    // share. A preferred width of 0 with equal flexible shares gives them the same width whatever
    // they show, so a growing sum of money does not push its neighbours aside. Money and rare
    // stones pass no unit term, and their unit label stays empty.
    const Ui::Theme& theme = Ui::Theme::Get();
    auto unit = Build::Label("Unit").Style(theme.caption).Wrap(false);
    if (!unitTerm.empty()) unit.Term(unitTerm);
    return Build::Row(name)
        .Fit(false, true)
        .Spacing(8)
        .Align(Ui::Align::Left)
        .Flexible(1, 0)
        .PreferredWidth(0)
        .Children({
            Build::Image("Icon").Sprite(Icon(icon)).Size(48, 48).PassPointers(),
            Build::Label("Value", "0").Bold().Wrap(false).Align(Ui::Align::Left),
            unit,
        });
}

}  // namespace

void RegisterMapCanvas() {
    Engine::Templates::Register(MapCanvas::kTemplatePath, [](Object& root) {
        const Ui::Theme& theme = Ui::Theme::Get();
        // What hangs below the player's panel starts from this sum. The figures begin 12 units
        // under that panel, and the clock, the field's name and the speed window another 88 + 12 =
        // 100 lower. The offsets are negated in Position because they lead down from a top anchor.
        const float figuresTop = PlayerStatusUI::kPanelTop + kStatusHeight + 12;
        // The bar of main buttons is as high as a button with its padding, 188 + 2 * 22 = 232, and
        // stands 24 above the bottom, so its upper edge is at 256. The side buttons begin at 232 +
        // 2 * 24 = 280, one margin higher. That place holds on the map; in the house
        // RaiseSideButtons gives them the clock's anchors, pivot and position.
        HudCanvas("MapCanvas", Quarn::Layer::kHud)
            .Children({
                Build::Row("FiguresPanel")
                    .Box(theme.panel)
                    .Padding(Ui::Padding{24, 24, 8, 8})
                    .Spacing(16)
                    .Fit(false, false)
                    .Anchors({0, 1}, {1, 1})
                    .Pivot({0.5f, 1})
                    .Size(-2 * kMargin, kFiguresHeight)
                    .Position(0, -figuresTop)
                    .Children({
                        Figure("Money", "hud_money", ""),
                        Figure("RareStone", "hud_rare_stone", ""),
                        Figure("Meter", "hud_walk", "hud/metre"),
                        Figure("Kcal", "hud_kcal", "hud/kcal"),
                    }),
                Build::Row("TimeWindow")
                    .Box(theme.panel)
                    .Padding(Ui::Padding{20, 24, 6, 6})
                    .Spacing(16)
                    .Fit(false, true)
                    .Align(Ui::Align::Left)
                    .Anchors({1, 1}, {1, 1})
                    .Pivot({1, 1})
                    .Size(520, 150)
                    .Position(-kMargin, -(figuresTop + kFiguresHeight + 12))
                    .Children({
                        Build::Image("ClockIcon").Sprite(Icon("hud_clock")).Size(60, 60).PassPointers(),
                        Build::Column("Times").Spacing(0).StretchChildren().Flexible(1, 0).PreferredWidth(0).Children({
                            Build::Label("GameTimeText", "")
                                .FontSize(34)
                                .Wrap(false)
                                .Overflow(Ui::Overflow::Shrink)
                                .Align(Ui::Align::Left),
                            Build::Label(std::string(UIManager::kClockTextName), "")
                                .Style(theme.caption)
                                .Wrap(false)
                                .Align(Ui::Align::Left),
                        }),
                    }),
                // The field's name, shown by the field manager in fields that have one.
                Build::Row("FieldNameWindow")
                    .Box(theme.panel)
                    .Padding(Ui::Padding{24, 24, 10, 10})
                    .Fit(false, true)
                    .Anchors({0, 1}, {0, 1})
                    .Pivot({0, 1})
                    .Size(480, 80)
                    .Position(kMargin, -(figuresTop + kFiguresHeight + 12))
                    .Child(Build::Label("FieldName", "")
                               .FontSize(34)
                               .Color("goldLight")
                               .Wrap(false)
                               .Overflow(Ui::Overflow::Shrink)
                               .Align(Ui::Align::Left)
                               .Flexible(1, 0))
                    .After([](Object& o) { o.SetActive(false); }),
                // On a panel of its own, readable over light roads as over dark ones.
                Build::Image("SpeedWindow")
                    .Box(theme.panel)
                    .PassPointers()
                    .Anchors({0, 1}, {0, 1})
                    .Pivot({0, 1})
                    .Size(240, 60)
                    .Position(kMargin, -(figuresTop + kFiguresHeight + 12))
                    .Child(Build::Label("SpeedText", "")
                               .Style(theme.caption)
                               .Wrap(false)
                               .Overflow(Ui::Overflow::Shrink)
                               .Align(Ui::Align::Center)
                               .Stretch(16, 4, 16, 4)),
                Build::Column("SideButtons")
                    .Spacing(theme.spacing)
                    .Fit(true, true)
                    .Anchors({1, 0}, {1, 0})
                    .Pivot({1, 0})
                    .Position(-kMargin, kBarHeight + 2 * kMargin)
                    .Children({
                        SideButton("EventButton", "hud_event", &MapCanvas::OnGameEventButton),
                        SideButton("Button (Daimond)", "hud_ad", &MapCanvas::OnAdButton),
                        SideButton("DebugButton", "hud_debug", &MapCanvas::OnDebugUIButton),
                    }),
                Build::Row("MainButtons")
                    .Box(theme.panel)
                    .Padding(Ui::Padding{22, 22, 22, 22})
                    .Spacing(16)
                    .Fit(false, false)
                    .Anchors({0, 0}, {1, 0})
                    .Pivot({0.5f, 0})
                    .Size(-2 * kMargin, kBarHeight)
                    .Position(0, kMargin)
                    .Children({
                        MainButton("InventoryButton", "hud_inventory", "hud/inventory", &MapCanvas::OnInventoryButton),
                        MainButton("SkillButton", "hud_skills", "hud/skills", &MapCanvas::OnSkillButton),
                        MainButton("NoteButton", "hud_notebook", "hud/notebook", &MapCanvas::OnNoteButton),
                        MainButton("ConfigButton", "hud_settings", "hud/settings", &MapCanvas::OnConfigButton),
                        MainButton("ExitButton", "hud_exit", "hud/exit", &MapCanvas::OnExitButton),
                        MainButton("BackButton", "hud_back", "hud/back", &MapCanvas::OnBackButton),
                    }),
            })
            .After([](Object& o) {
                // The badges and the inventory's fill lie over their buttons' corners.
                Build::Node skill = Badge("SkillCount", "SkillCountText");
                Build::Node note = Badge("NoteCount", "NoteCountText");
                // The badges are made only now because each needs its button as parent, and the
                // buttons exist once the children are built. Being children of the buttons, they
                // disappear with them when the house hides the row.
                Object& skillBadge = skill.Make(o.FindDeep("SkillButton"));
                Object& noteBadge = note.Make(o.FindDeep("NoteButton"));
                // A tab on the button's top edge, clear of its icon.
                const Ui::Theme& t = Ui::Theme::Get();
                // It starts 24 above the button's top edge and is 44 high, so it reaches 20 below
                // that edge, exactly where the icon begins. A taller tab or a smaller offset would
                // cover the icon.
                Build::Node tab = Build::Image("InventoryTab")
                                      .Box({t.Color("slateDark"), t.Color("gold"), 2, 20})
                                      .PassPointers()
                                      .Dock(Ui::Align::Top, -24)
                                      .Size(132, 44)
                                      .Child(Build::Label("InventoryCount", "")
                                                 .FontSize(28)
                                                 .Bold()
                                                 .Color("goldLight")
                                                 .Wrap(false)
                                                 .Overflow(Ui::Overflow::Shrink)
                                                 .Align(Ui::Align::Center)
                                                 .Stretch(8, 2, 8, 2));
                // The counter component sits on the label's own object and is given that same
                // label to write to.
                Object& count = *tab.Make(o.FindDeep("InventoryButton")).Find("InventoryCount");
                auto& counterUI = count.AddComponent<InventoryCounterUI>();
                counterUI.infoText = Engine::Handle<Ui::Label>(count.GetComponent<Ui::Label>());

                // The component goes on the canvas's root object, so its searches from Owner()
                // cover the whole panel, the badges and side buttons included.
                auto& map = o.AddComponent<MapCanvas>();
                // Goes to the figure first and then to its "Value", since a search for "Value"
                // from the root could not tell the four apart. The results are used without a
                // test, so the names passed below must match rows of the figures panel.
                auto value = [&o](std::string_view figure) {
                    return Engine::Handle<Ui::Label>(o.FindDeep(figure)->Find("Value")->GetComponent<Ui::Label>());
                };
                map.moneyText = value("Money");
                map.coinText = value("RareStone");
                map.meterText = value("Meter");
                map.kcalText = value("Kcal");
                // ShowSpeedMeter switches this label's parent on and off, so the label has to stay
                // a direct child of SpeedWindow for the background to come and go with it.
                map.speedText = Engine::Handle<Ui::Label>(LabelOf(o, "SpeedText"));
                map.skillCountobj = Engine::Handle<Object>(skillBadge);
                map.noteCountObj = Engine::Handle<Object>(noteBadge);
                map.debugButton = Engine::Handle<Object>(o.FindDeep("DebugButton"));
                map.eventButton = Engine::Handle<Object>(o.FindDeep("EventButton"));

                auto& gameTime = o.FindDeep("TimeWindow")->AddComponent<GameTimeUI>();
                gameTime.dateText = Engine::Handle<Ui::Label>(LabelOf(o, "GameTimeText"));
            })(root);
    });

    // The window as a whole is a button, so a press anywhere on it closes it before the timer set
    // by ShowMapObjInfoWindow runs out. The message goes into the button's own "Text" label, which
    // is restyled here from a short caption to running text: plain weight, wrapped and with rich
    // text on.
    Engine::Templates::Register(MapCanvas::kInfoWindowPath, [](Object& root) {
        const Ui::Theme& theme = Ui::Theme::Get();
        Build::Button("MapObjInfoWindow", "")
            .With([&theme](Object& o) { Build::ApplyBox(*o.GetComponent<Ui::Image>(), theme.panel); })
            .Anchors({0.5f, 0.5f}, {0.5f, 0.5f})
            .Size(900, 200)
            .Position(0, -200)
            .After([](Object& o) {
                auto* label = o.Find("Text")->GetComponent<Ui::Label>();
                label->SetColor(Ui::Theme::Get().Color("parchment"));
                label->SetBold(false);
                label->SetWrap(true);
                label->SetRichText(true);
                // A press, the timer or the next message can each destroy the window, so the
                // callback holds a handle and tests it.
                Engine::Handle<Object> h(o);
                o.GetComponent<Ui::Button>()->Clicked.Add([h] {
                    if (h) Object::Destroy(*h);
                });
            })(root);
    });
}

// The compass: a dial under the speed line whose rose turns with the map camera, so that its north points north.
void RegisterCompass() {
    Engine::Templates::Register(MapCompassUI::kTemplatePath, [](Object& root) {
        const Ui::Theme& theme = Ui::Theme::Get();
        // Repeats the map canvas's figuresTop and adds the figures' height of 88, a gap of 12, the
        // speed window's 60 and 8 more, so the dial begins 12 + 88 + 12 + 60 + 8 = 180 units under
        // the player's panel. The dial stands on a canvas of its own and no layout ties the two
        // together: a change to the speed window's height or place has to be repeated here.
        const float top = PlayerStatusUI::kPanelTop + kStatusHeight + 12 + kFiguresHeight + 12 + 60 + 8;
        // The needle measures 132 - 24 = 108, which is the room left inside the dial by a padding
        // of 12 on each side.
        HudCanvas("MapCompassCanvas", Quarn::Layer::kHud)
            .Children({
                Build::Column("Dial")
                    .Box(theme.panel)
                    .Padding(Ui::Padding{12, 12, 12, 12})
                    .Fit(false, false)
                    .Anchors({0, 1}, {0, 1})
                    .Pivot({0, 1})
                    .Size(kCompassSize, kCompassSize)
                    .Position(kMargin, -top)
                    .Children({Build::Image("Needle")
                                   .Sprite(Icon("hud_compass", 128))
                                   .Size(kCompassSize - 24, kCompassSize - 24)
                                   .PassPointers()}),
            })
            .After([](Object& o) {
                auto& compass = o.AddComponent<MapCompassUI>();
                // Only the needle is handed over, so the dial's panel is not part of what the
                // compass component turns.
                if (Object* needle = o.FindDeep("Needle")) compass.compassImg = Engine::Handle<Object>(*needle);
            })(root);
    });
}

}  // namespace Quarn::UI::HudParts
