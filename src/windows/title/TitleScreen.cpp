/*
 * Builds the title screen as two separate object trees, the title canvas and the language panel.
 * Small helpers return nested builder nodes, and BuildTitleScreen joins them and turns them into
 * objects with Make. StartUI is added to the canvas only after that, so handlers meant for it name
 * a method or look the component up when the event comes, while the other buttons run the
 * callbacks of TitleActions. Widgets needed later are found by the names given in the builders, so
 * those strings are a contract between the helpers and the lookups at the end. The caller gets
 * handles to the parts it shows, hides or writes.
 */
#include "windows/title/TitleScreen.h"

#include <string>

#include "app/config/ScreenLayers.h"
#include "online/dlc/StartSceneConfigUI.h"
#include "platform/core/Templates.h"
#include "platform/render/TextureLoader.h"
#include "platform/text/Localization.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"
#include "windows/config/LanguageChoice.h"
#include "windows/title/RandomTips.h"
#include "windows/title/StartUI.h"
#include "windows/title/TextMeshRotation.h"

namespace {

using Engine::Object;
namespace Build = Engine::Build;
namespace Ui = Engine::Ui;

// pixels is the size asked of the loader, not the size on screen: the spinner asks for 96 and is
// laid out at 88 by 88.
Engine::Sprite Icon(std::string_view name, int pixels = 128) {
    return Engine::LoadIconSprite(name, pixels);
}

// Hangs from the middle of the screen's top edge: anchors and pivot are both at height 1, so the
// position of -72 leaves a gap of 72 above the box. The theme colour is taken apart only to give
// the box an opacity of its own, 0.72, which lets the scene show through.
Build::Node Heading() {
    const Ui::Theme& theme = Ui::Theme::Get();
    return Build::Column("Heading")
        .Box({glm::vec4(theme.Color("slateDark").r, theme.Color("slateDark").g, theme.Color("slateDark").b, 0.72f),
              theme.Color("goldDark"), 2, theme.cornerRadius})
        .Padding(Ui::Padding{40, 40, 24, 28})
        .Spacing(4)
        .Align(Ui::Align::Top)
        .Fit(true, true)
        .Anchors({0.5f, 1}, {0.5f, 1})
        .Pivot({0.5f, 1})
        .Position(0, -72)
        .Children({
            Build::Image("Emblem").Sprite(Icon("castle", 128)).Size(128, 128).PassPointers(),
            Build::Label("GameName")
                .Term("title/game_name")
                .Style(theme.title)
                .FontSize(112)
                .Wrap(false)
                .Align(Ui::Align::Center)
                .PreferredWidth(840),
            Build::Label("Tagline")
                .Term("title/tagline")
                .Color("parchment")
                .FontSize(40)
                .Align(Ui::Align::Center)
                .PreferredWidth(840),
        });
}

// Takes a method of StartUI without an object, because no StartUI exists yet while the nodes are
// put together. A preferred width of 0 with a flexible share of 1 makes the tabs split the row
// evenly, however long their translated texts are.
Build::ButtonNode Tab(const char* name, const char* term, const char* icon, void (StartUI::*method)()) {
    return Build::SecondaryButton(name, "")
        .Term(term)
        .Icon(Icon(icon, 64))
        .OnClick(method)
        .Flexible(1, 0)
        .PreferredWidth(0);
}

// Stands on the upper edge of the shade: its foot is at 660, the shade's height, and its top at
// 660 + 520 = 1180. The size is fixed, so a long notice scrolls instead of growing the panel; the
// scroll view prefers no height and takes what the tabs leave. BuildTitleScreen looks up
// "ServerInfo" and "InfoText" by name, so a new name here has to be changed there too.
Build::Node InfoPanel() {
    const Ui::Theme& theme = Ui::Theme::Get();
    return Build::Column("InfoPanel")
        .Box({theme.Color("slate"), theme.Color("gold"), 3, theme.cornerRadius})
        .Padding(24)
        .Spacing(20)
        .StretchChildren()
        .Fit(false, false)
        .Anchors({0.5f, 0}, {0.5f, 0})
        .Pivot({0.5f, 0})
        .Position(0, 660)
        .Size(960, 520)
        .Children({
            Build::Row("Tabs")
                .Fit(false, true)
                .Children({
                    Tab("NoticeTab", "title/notices", "notice", &StartUI::OnNoticeButton),
                    Tab("UpdateTab", "title/release_notes", "release_notes", &StartUI::OnUpdateInfoButton),
                }),
            Build::ScrollView("ServerInfo",
                              Build::Column().Padding(16).StretchChildren().Children({
                                  Build::Label("InfoText").Term("title/fetching_notices").LineSpacing(1.25f),
                              }))
                .Flexible(0, 1)
                .PreferredHeight(0),
        });
}

Build::ButtonNode LinkButton(const char* name, const char* term, const char* icon, std::function<void()> action) {
    auto button = Build::SecondaryButton(name, "").Term(term).Icon(Icon(icon, 64)).Flexible(1, 0).PreferredWidth(0);
    // An empty action adds no handler, which leaves the caller free to chain its own: the settings
    // button passes {} and then sets a StartUI method. A callback left empty in TitleActions
    // likewise gives a button that is shown but does nothing when pressed.
    if (action) button.OnClick(std::move(action));
    return button;
}

// Opens the start scene's own settings: the downloaded content. The panel closes itself.
void OpenContentConfig() {
    Engine::Templates::Instantiate(Quarn::UI::StartSceneConfigUI::kTemplatePath);
}

// The language buttons and the OK button only run the callbacks of the start sequence; nothing
// here changes the language or closes the window, so those callbacks must do both.
Build::Node LanguagePanel(const TitleActions& actions) {
    return Build::Window("LanguagePanel")
        .Title("")
        .SortOrder(Quarn::Layer::kTitle)
        .PanelSize(860, 0)
        .Children({
            Build::Label("Hint").Term("title/language_hint").Align(Ui::Align::Center),
            Build::Row("Languages")
                .Fit(false, true)
                .Children({
                    Build::SecondaryButton("English", "")
                        .Term("language/english")
                        .OnClick(actions.onEnglish)
                        .Flexible(1, 0)
                        .PreferredWidth(0),
                    Build::SecondaryButton("Japanese", "")
                        .Term("language/japanese")
                        .OnClick(actions.onJapanese)
                        .Flexible(1, 0)
                        .PreferredWidth(0),
                }),
            Build::Button("LanguageOK", "").Term("title/ok").OnClick(actions.onLanguageOK).PreferredHeight(120),
        })
        .After([](Object& root) {
            // The window is built with an empty title and gets its term here, so that the label
            // holds a translation key instead of a fixed text. The panel is switched off last and
            // stays hidden until the start sequence shows it through its handle.
            root.FindDeep("Title")->GetComponent<Ui::Label>()->SetTerm("title/choose_language");
            Quarn::UI::MarkLanguageChoice(root);
            root.SetActive(false);
        });
}

}  // namespace

TitleParts BuildTitleScreen(const TitleActions& actions) {
    const Ui::Theme& theme = Ui::Theme::Get();
    // The lower half is placed by hand, each part measured by its foot from the bottom edge of the
    // screen: version 22 to 66, options 72 to 168, links from 180, start button 430 to 570, start
    // message 572 to 656, information panel from 660. The loading box runs from 180 to 180 + 390 =
    // 570, which is just the span from the foot of the links to the top of the start button.
    // Moving or resizing one part means checking its neighbours and that box.
    Object& root =
        Build::Empty("TitleCanvas")
            .With([](Object& o) { o.AddComponent<Ui::Canvas>().SetSortOrder(Quarn::Layer::kHud); })
            .Stretch()
            .Children({
                // The foot of the screen darkens, so that its buttons and the version stand out from the land.
                Build::Image("Shade")
                    .Color(glm::vec4(theme.Color("slateDark").r, theme.Color("slateDark").g, theme.Color("slateDark").b,
                                     0.78f))
                    .PassPointers()
                    .Anchors({0, 0}, {1, 0})
                    .Pivot({0.5f, 0})
                    .Size(0, 660),
                Heading(),
                InfoPanel(),
                Build::Label("StartMessage")
                    .FontSize(34)
                    .Align(Ui::Align::Center)
                    .Overflow(Ui::Overflow::Shrink)
                    .Anchors({0.5f, 0}, {0.5f, 0})
                    .Pivot({0.5f, 0})
                    .Position(0, 572)
                    .Size(1000, 84)
                    .IgnoreLayout(),
                Build::Button("StartButton", "")
                    .Term("title/start")
                    .Icon(Icon("boot", 96))
                    .OnClick(actions.onStart)
                    .Anchors({0.5f, 0}, {0.5f, 0})
                    .Pivot({0.5f, 0})
                    .Position(0, 430)
                    .Size(720, 140),
                Build::Column("Links")
                    .Spacing(20)
                    .StretchChildren()
                    .Anchors({0.5f, 0}, {0.5f, 0})
                    .Pivot({0.5f, 0})
                    .Position(0, 180)
                    .Size(960, 0)
                    .Children({
                        Build::Row("Row1")
                            .Fit(false, true)
                            .Children({
                                LinkButton("Settings", "title/settings", "settings", {})
                                    .OnClick(&StartUI::OnSettingButton),
                                LinkButton("PrivacyPolicy", "title/privacy_policy", "privacy", actions.onPrivacyPolicy),
                            }),
                        Build::Row("Row2")
                            .Fit(false, true)
                            .Children({
                                LinkButton("News", "title/news", "news", actions.onNews),
                                LinkButton("Community", "title/community", "community", actions.onCommunity),
                            }),
                    }),
                Build::Row("Options")
                    .Spacing(24)
                    .Fit(false, false)
                    .Anchors({0.5f, 0}, {0.5f, 0})
                    .Pivot({0.5f, 0})
                    .Position(0, 72)
                    .Size(960, 96)
                    .Children({
                        Build::Toggle("ErrorReportToggle", "").Flexible(1, 0).PreferredWidth(0).After([](Object& o) {
                            o.Find("Label")->GetComponent<Ui::Label>()->SetTerm("title/error_reports");
                            // The reference to the toggle's object is held by the toggle's own
                            // event, so it lasts as long as the event can fire. StartUI is
                            // searched for at each change because it joins the canvas after the
                            // tree is made; a change before that is ignored.
                            o.GetComponent<Ui::Toggle>()->ValueChanged.Add([&o](bool on) {
                                if (auto* ui = o.GetComponentInParent<StartUI>()) ui->OnErrorReportToggle(on);
                            });
                        }),
                        // The downloaded content, which can be cleared from here when it has gone bad.
                        LinkButton("ContentDataButton", "title/content_data", "content_data", OpenContentConfig)
                            .Flexible(0, 0)
                            .PreferredWidth(290),
                    }),
                // Over the start button and the links while the start runs, so that nothing is pressed twice
                // meanwhile; a tip to read while the player waits.
                Build::Column("NowLoading")
                    .Box({theme.Color("slateDark"), theme.Color("gold"), 3, 20})
                    .Padding(Ui::Padding{40, 40, 24, 32})
                    .Spacing(20)
                    .StretchChildren()
                    .Fit(false, false)
                    .Anchors({0.5f, 0}, {0.5f, 0})
                    .Pivot({0.5f, 0})
                    .Position(0, 180)
                    .Size(960, 390)
                    .Children({
                        Build::Row("Busy")
                            .Spacing(24)
                            .Align(Ui::Align::Center)
                            .Fit(false, true)
                            .Children({
                                Build::Image("Spinner")
                                    .Sprite(Icon("loading", 96))
                                    .Size(88, 88)
                                    .PassPointers()
                                    .With([](Object& o) { o.AddComponent<TextMeshRotation>(); }),
                                Build::Label("Text").Term("etc/now_loading").Style(theme.title).Wrap(false),
                            }),
                        Build::Label("TipHeading").Term("etc/tip").Color("gold").FontSize(36),
                        Build::Label("Tip").Color("parchment").LineSpacing(1.2f).With([](Object& o) {
                            o.AddComponent<RandomTips>();
                        }),
                    })
                    .Active(false),
                Build::Label("VersionText")
                    .Style(theme.caption)
                    .Align(Ui::Align::Center)
                    .Wrap(false)
                    .Anchors({0.5f, 0}, {0.5f, 0})
                    .Pivot({0.5f, 0})
                    .Position(0, 22)
                    .Size(960, 44),
            })
            .Make();

    auto& startUI = root.AddComponent<StartUI>();
    // StartUI does not search for its widgets but is handed them through Init, so both lookups
    // have to come after Make, when the named objects exist.
    Object& info = *root.FindDeep("InfoText");
    info.GetComponent<Ui::Label>()->SetRichText(true);
    startUI.Init(*info.GetComponent<Ui::Label>(), *root.FindDeep("ServerInfo")->GetComponent<Ui::ScrollView>());

    // Made without a parent, so it is not under TitleCanvas: hiding or destroying the canvas
    // leaves this panel as it is, and the caller has to deal with it through languagePanel.
    Object& language = Build::Node(LanguagePanel(actions)).Make(nullptr);

    TitleParts parts;
    parts.root = root;
    parts.appVersionText = root.FindDeep("VersionText")->GetComponent<Ui::Label>();
    parts.languagePanel = language;
    // In spite of the field's name this is the whole loading box, not a button. It is already
    // inactive at this point, so the lookup relies on FindDeep reaching inactive objects as well.
    parts.nowloadingButton = root.FindDeep("NowLoading");
    parts.startMessageText = root.FindDeep("StartMessage")->GetComponent<Ui::Label>();
    return parts;
}
