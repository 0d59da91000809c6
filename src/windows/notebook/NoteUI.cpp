/*
 * Runs the notebook window and builds its template: four tab buttons over four panels, one of them
 * shown at a time. A tab's method plays the page sound and passes an index to ShowTab, which
 * relies on tabs and panels having the same order. Enabling the window locks the camera, follows
 * the quest count and shows the last tab again; disabling it undoes the first two. The builder
 * functions in the lower half make the panels, attach their components and bind their handles by
 * object name.
 */
#include "windows/notebook/NoteUI.h"

#include <string>

#include "app/config/ScreenLayers.h"
#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "online/help/WebViewManager.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/render/OrbitCamera.h"
#include "platform/render/TextureLoader.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "story/quests/QuestManager.h"
#include "windows/notebook/QuestUI.h"
#include "windows/notebook/SeedInfoUI.h"
#include "windows/notebook/WalkingLogUI.h"

namespace {

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;
using Engine::Object;

constexpr float kPanelWidth = 1000;
constexpr float kPanelHeight = 1580;
// The least height of a quest or seed row; a title that wraps may make its row taller.
constexpr float kRowHeight = 132;

void PageSound() {
    Locator::GetSpeaker().PlaySound(SpeakerPaths::pageSE, 0.4f);
}

// Looked up afresh at each call, because the notebook is used in more than one scene; null where
// there is no orbit camera, which both callers allow for.
Engine::OrbitCamera* PlayCamera() {
    return Engine::World::Get().FindObjectOfType<Engine::OrbitCamera>();
}

}  // namespace

void NoteUI::OnEnable() {
    if (auto* camera = PlayCamera()) {
        // The old setting is read before it is overwritten, so that OnDisable can give it back: a
        // lock that was already on before the notebook opened stays on after it closes.
        cameraLockWas_ = camera->LockOverInterface();
        camera->SetLockOverInterface(true);
    }
    // The connection lasts while the window is enabled; OnDisable drops it. Changes made while the
    // notebook was hidden are therefore missed, which is why the count is also read once by hand
    // right after.
    countConnection_ = Quarn::Quest::QuestManager::QuestCountChanged.Connect([this] { UpdateQuestCount(); });
    UpdateQuestCount();
    // shownTab_ starts at 1, so the first opening shows the quests and later ones the tab that was
    // left.
    ShowTab(shownTab_);
}

void NoteUI::OnDisable() {
    countConnection_ = {};
    if (auto* camera = PlayCamera()) camera->SetLockOverInterface(cameraLockWas_);
}

void NoteUI::UpdateQuestCount() {
    const int n = Quarn::Quest::QuestManager::CountActiveQuest();
    Object* badge = questCountObj.Get();
    if (!badge) return;
    badge->SetActive(n > 0);
    // At 0 the label keeps its old number, but the badge is already hidden. When the count goes
    // from 0 to 2, the badge comes back and the text is set to 2 in the same call.
    if (n <= 0) return;
    if (Object* text = badge->FindDeep("QuestCountText")) text->GetComponent<Ui::Label>()->SetText(std::to_string(n));
}

// The index must be 0 to 3, as it goes straight into the array of panels. The tab methods pass
// constants, and shownTab_ holds one of these or its default.
void NoteUI::ShowTab(int index) {
    shownTab_ = index;
    const std::array<Object*, 4> panels{walkingLogSubPanel.Get(), questSubPanel.Get(), seedInfoPanel.Get(),
                                        creditsPanel.Get()};
    const Ui::Theme& theme = Ui::Theme::Get();
    for (std::size_t i = 0; i < panels.size(); ++i) {
        // The panel about to be shown is switched off too and comes on again after the loop.
        // Pressing the quest tab while it is open thus enables QuestUI anew, and its OnEnable
        // returns to the first page of the list.
        if (panels[i]) panels[i]->SetActive(false);
        if (Object* tab = tabs[i].Get())
            tab->GetComponent<Ui::Image>()->SetColor(static_cast<int>(i) == index ? theme.Color("goldDark")
                                                                                  : theme.secondaryButton.box.fill);
    }
    if (Object* shown = panels[static_cast<std::size_t>(index)]) shown->SetActive(true);
}

void NoteUI::WalkingLogTabButton() {
    PageSound();
    ShowTab(0);
}

void NoteUI::QuestTabButton() {
    PageSound();
    ShowTab(1);
}

// Index 2 is the panel of planted seeds, whatever the method's name suggests.
void NoteUI::MapTabButton() {
    PageSound();
    ShowTab(2);
}

void NoteUI::CreditsTabButton() {
    PageSound();
    ShowTab(3);
}

void NoteUI::CloseUI() {
    PageSound();
    // The window is hidden and not destroyed, so the chosen tab is kept, and OnDisable gives the
    // camera back its lock setting.
    Owner().SetActive(false);
}

void NoteUI::HelpButton() {
    // The tutorial quest about the help is cleared by the press itself, before the page is shown.
    Quarn::Quest::QuestManager::TryClearActiveQuestByName("tutorial_check_help");
    WebViewManager::ShowHTMLWithLangPrefix("help/index.html");
}

// ---- the template ----

namespace {

// Sits on the corner of the quest tab, outside its layout, and lets pointers through so that a tap
// on the badge still presses the tab. A long number shrinks instead of wrapping. UpdateQuestCount
// finds the label by its name.
Build::Node Badge() {
    const Ui::Theme& theme = Ui::Theme::Get();
    return Build::Image("QuestCount")
        .Box({theme.Color("danger"), theme.Color("parchment"), 3, 28})
        .PassPointers()
        .IgnoreLayout()
        .Dock(Ui::Align::TopRight, -8)
        .Size(56, 56)
        .Child(Build::Label("QuestCountText", "")
                   .FontSize(32)
                   .Bold()
                   .Wrap(false)
                   .Overflow(Ui::Overflow::Shrink)
                   .Align(Ui::Align::Center)
                   .Stretch(4, 4, 4, 4));
}

// The icon sits over the word, so that the four words keep one size in both languages instead of each shrinking to
// its own beside the icon.
Build::ButtonNode Tab(const char* name, const char* term, const char* icon, void (NoteUI::*action)()) {
    // A preferred width of 0 with an equal flexible share gives the four tabs the same width. If
    // they started from the width of their words, the longer words would get wider tabs.
    return Build::SecondaryButton(name, "")
        .Term(term)
        .Icon(Engine::LoadIconSprite(icon, 72))
        .OnClick(action)
        .Flexible(1, 0)
        .PreferredWidth(0)
        .PreferredHeight(112)
        .After([](Object& tab) {
            // Anchor and pivot are both the middle of the top edge, so the position is measured
            // from there: the icon starts 6 down, is 56 high and ends at 62. The words begin at
            // 64, which leaves 112 - 64 - 4 = 44 units for them at size 30.
            if (Object* picture = tab.Find("Icon")) {
                auto& w = Ui::Widget::Of(*picture);
                w.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
                w.SetPivot({0.5f, 1.0f});
                w.SetAnchoredPosition({0.0f, -6.0f});
                w.SetSize({56.0f, 56.0f});
            }
            if (Object* words = tab.Find("Text")) {
                Ui::Widget::Of(*words).Stretch(6, 4, 6, 64);
                if (auto* label = words->GetComponent<Ui::Label>()) label->SetFontSize(30);
            }
        });
}

// A template, so that one helper serves the methods of both WalkingLogUI and QuestUI. The primary
// look is a starting state: QuestUI changes that of its check button with the quest shown.
template <class T>
Build::ButtonNode Action(const char* name, const char* term, void (T::*action)(), bool primary = false) {
    return (primary ? Build::Button(name, "") : Build::SecondaryButton(name, ""))
        .Term(term)
        .OnClick(action)
        .PreferredHeight(112);
}

Build::LabelNode Heading(const char* name, const char* term) {
    return Build::Label(name).Term(term).Style(Ui::Theme::Get().caption).Color("goldLight").Align(Ui::Align::Center);
}

// The arrows of the paging buttons are drawn larger than words, so that they read at a glance.
void EnlargeArrow(Object& button) {
    if (Object* words = button.Find("Text"))
        if (auto* label = words->GetComponent<Ui::Label>()) label->SetFontSize(64);
}

// Previous page, "n / m", next page.
template <class T>
Build::Node Paging(void (T::*back)(), void (T::*next)()) {
    // The quest and seed panels both contain a row with this name, so a search for it must start
    // at the panel and not at the window's root. The text "1 / 1" stands until a list is built.
    return Build::Row("Paging")
        .Fit(false, true)
        .Children({
            Build::SecondaryButton("PreviousButton", "\xE2\x97\x80")
                .OnClick(back)
                .Preferred(180, 104)
                .After(EnlargeArrow),
            Build::Label("PageText", "1 / 1").Align(Ui::Align::Center).Wrap(false).Flexible(1, 0).PreferredWidth(0),
            Build::SecondaryButton("NextButton", "\xE2\x96\xB6").OnClick(next).Preferred(180, 104).After(EnlargeArrow),
        });
}

// A quest row: its title, and a button that opens its page; the whole row opens it too.
Build::Node QuestRow(int r) {
    const Ui::Theme& theme = Ui::Theme::Get();
    // Used for the row and for its button. It captures r by value, since it runs after QuestRow
    // has returned. QuestUI is looked up at the tap because the panel gets that component after
    // its rows are made. The number r is the place on the page, which QuestUI turns into a quest's
    // name.
    auto open = [r](Object& o) {
        o.GetComponent<Ui::Button>()->Clicked.Add([&o, r] {
            if (auto* ui = o.GetComponentInParent<QuestUI>()) ui->OnDetailButton(r);
        });
    };
    // The row is given its Button before the open step runs, as that step needs one to connect to.
    return Build::Row("QuestFrame" + std::to_string(r))
        .Box(theme.listRow.box)
        .Padding(Ui::Padding{24, 12, 12, 12})
        .Fit(false, true)
        .MinSize(0, kRowHeight)
        .With([](Object& o) { o.AddComponent<Ui::Button>(); })
        .After(open)
        .Children({
            Build::Label("QuestTitleText").Wrap(true).Align(Ui::Align::Left).Flexible(1, 0).PreferredWidth(0),
            Build::SecondaryButton("Button", "")
                .Term("Quest/detail")
                .Icon(Engine::LoadIconSprite("notice", 72))
                .Preferred(290, 104)
                .After(open),
        });
}

// Built like a quest row, down to the label's name, but here the button alone reacts and not the
// whole row.
Build::Node SeedRow(int r) {
    const Ui::Theme& theme = Ui::Theme::Get();
    return Build::Row("SeedFrame" + std::to_string(r))
        .Box(theme.listRow.box)
        .Padding(Ui::Padding{24, 12, 12, 12})
        .Fit(false, true)
        .MinSize(0, kRowHeight)
        .Children({
            Build::Label("QuestTitleText").Wrap(true).Align(Ui::Align::Left).Flexible(1, 0).PreferredWidth(0),
            Build::SecondaryButton("Button", "")
                .Term("note/show_way")
                .Icon(Engine::LoadIconSprite("map", 72))
                .Preferred(290, 104)
                .After([r](Object& o) {
                    o.GetComponent<Ui::Button>()->Clicked.Add([&o, r] {
                        if (auto* ui = o.GetComponentInParent<SeedInfoUI>()) ui->OnDetailButton(r);
                    });
                }),
        });
}

// Serves both lists with the same number of rows. SeedPanel binds kPlantFrameNum of them by name,
// so that constant must not exceed QuestFrameNum.
std::vector<Build::Node> Rows(Build::Node (*row)(int)) {
    std::vector<Build::Node> rows;
    for (int r = 0; r < QuestUI::QuestFrameNum; ++r) rows.push_back(row(r));
    return rows;
}

// The text's least height of 820 keeps the week buttons in one place when a week has few lines.
Build::Node WalkingPanel() {
    return Build::Column("WalkingLogPanel")
        .StretchChildren()
        .Children({
            Heading("WalkingTitle", "note/walking_title"),
            Build::Label("WalkingLogText").Wrap(true).Align(Ui::Align::TopLeft).LineSpacing(1.15f).MinSize(0, 820),
            Build::Row("WeekButtons")
                .Fit(false, true)
                .Children({
                    Action<WalkingLogUI>("OlderButton", "note/older_week", &WalkingLogUI::BackButton)
                        .Flexible(1, 0)
                        .PreferredWidth(0),
                    Action<WalkingLogUI>("NewerButton", "note/newer_week", &WalkingLogUI::NextButton)
                        .Flexible(1, 0)
                        .PreferredWidth(0),
                }),
        })
        .After([](Object& o) { o.AddComponent<WalkingLogUI>(); });
}

Build::Node QuestPanel() {
    const Ui::Theme& theme = Ui::Theme::Get();
    // The panel holds two columns, the list and the detail page, and QuestUI::ShowList switches
    // between them. The detail page starts inactive, so the list is what shows first.
    auto list = Build::Column("QuestList").StretchChildren().Children({Heading("QuestListTitle", "note/quest_list")});
    list.Children(Rows(&QuestRow));
    list.Child(Paging(&QuestUI::BackButton, &QuestUI::NextButton));
    return Build::Column("QuestPanel")
        .StretchChildren()
        .Children({
            list,
            Build::Column("DetailPanel")
                .StretchChildren()
                .Children({
                    Build::Label("MainTitleText").Style(theme.caption).Color("goldLight").Align(Ui::Align::Center),
                    Build::Label("QuestTitleText").Style(theme.title).Align(Ui::Align::Center).Wrap(true),
                    Build::Label("DescriptionText")
                        .Wrap(true)
                        .Align(Ui::Align::TopLeft)
                        .LineSpacing(1.15f)
                        .MinSize(0, 560),
                    Build::Label("ClearText").Term("note/completed").Bold().Color("gold").Align(Ui::Align::Center),
                    Build::Row("DetailButtons")
                        .Fit(false, true)
                        .Children({
                            Action<QuestUI>("SubmitButton", "note/submit", &QuestUI::OnItemSubmitButton, true)
                                .Flexible(1, 0)
                                .PreferredWidth(0),
                            Action<QuestUI>("CancelButton", "note/give_up", &QuestUI::OnQuestCancelButton)
                                .Flexible(1, 0)
                                .PreferredWidth(0),
                        }),
                    Action<QuestUI>("CheckButton", "note/ok", &QuestUI::OnDetailCheckButton, true),
                })
                .Active(false),
        })
        .After([](Object& o) {
            auto& ui = o.AddComponent<QuestUI>();
            // Frame r must land in slot r, because the row's handlers pass the same r back to
            // OnDetailButton.
            for (int r = 0; r < QuestUI::QuestFrameNum; ++r)
                ui.questFrameList[static_cast<std::size_t>(r)] =
                    Engine::Handle<Object>(*o.FindDeep("QuestFrame" + std::to_string(r)));
            auto bind = [&o](const char* name) { return Engine::Handle<Object>(*o.FindDeep(name)); };
            ui.listPanel = bind("QuestList");
            ui.uiTitle = bind("QuestListTitle");
            ui.detailPanel = bind("DetailPanel");
            ui.itemSubmitButton = bind("SubmitButton");
            ui.questCancelButton = bind("CancelButton");
            ui.checkButton = bind("CheckButton");
            ui.clearText = bind("ClearText");
            // Searched from this panel, so the quest list's paging row is found and not the one of
            // the seeds.
            Object* paging = o.FindDeep("Paging");
            ui.nextButton = Engine::Handle<Object>(*paging->Find("NextButton"));
            ui.previousButton = Engine::Handle<Object>(*paging->Find("PreviousButton"));
            ui.pageText = Engine::Handle<Object>(*paging->Find("PageText"));
        });
}

Build::Node SeedPanel() {
    auto panel = Build::Column("SeedPanel").StretchChildren().Children({Heading("SeedListTitle", "note/seed_list")});
    panel.Children(Rows(&SeedRow));
    panel.Child(Paging(&SeedInfoUI::BackButton, &SeedInfoUI::NextButton));
    return panel.After([](Object& o) {
        auto& ui = o.AddComponent<SeedInfoUI>();
        for (int r = 0; r < SeedInfoUI::kPlantFrameNum; ++r)
            ui.planFrameList[static_cast<std::size_t>(r)] =
                Engine::Handle<Object>(*o.FindDeep("SeedFrame" + std::to_string(r)));
        ui.pageText = Engine::Handle<Object>(*o.FindDeep("Paging")->Find("PageText"));
    });
}

// One translated text and no component: nothing here changes at run time.
Build::Node CreditsPanel() {
    return Build::Column("CreditsPanel")
        .StretchChildren()
        .Children({
            Heading("CreditsTitle", "note/credits_title"),
            Build::Label("CreditsText").Term("note/credits_text").Wrap(true).Align(Ui::Align::Left).LineSpacing(1.15f),
        });
}

}  // namespace

// The tree is put together during this call, icons included, so the theme and the texture loader
// must be ready by then.
void RegisterNotebookWindow() {
    Engine::Templates::Register(
        NoteUI::kTemplatePath,
        Build::Window("NoteCanvas")
            .Title("")
            .PanelSize(kPanelWidth, kPanelHeight)
            // Below the item viewer, which shows the rewards the notebook pays.
            .SortOrder(Quarn::Layer::kNotebook)
            .Closable([](Object& window) {
                // Closing goes through CloseUI, which hides the window; destroying it would lose
                // the tab and the bound handles.
                if (auto* ui = window.GetComponent<NoteUI>()) ui->CloseUI();
            })
            .Children({
                Build::Row("Tabs")
                    .Fit(false, true)
                    .Spacing(12)
                    .Children({
                        Tab("WalkTab", "note/tab_walk", "walk", &NoteUI::WalkingLogTabButton),
                        Tab("QuestTab", "note/tab_quests", "quest", &NoteUI::QuestTabButton).Child(Badge()),
                        Tab("SeedTab", "note/tab_seeds", "seed", &NoteUI::MapTabButton),
                        Tab("CreditsTab", "note/tab_credits", "book", &NoteUI::CreditsTabButton),
                    }),
                WalkingPanel(),
                QuestPanel(),
                SeedPanel(),
                CreditsPanel(),
                Build::SecondaryButton("HelpButton", "")
                    .Term("note/help")
                    .Icon(Engine::LoadIconSprite("help", 72))
                    .OnClick(&NoteUI::HelpButton)
                    .PreferredHeight(112),
            })
            .After([](Object& root) {
                root.FindDeep("Title")->GetComponent<Ui::Label>()->SetTerm("note/title");
                auto& ui = root.AddComponent<NoteUI>();
                auto bind = [&root](const char* name) { return Engine::Handle<Object>(*root.FindDeep(name)); };
                ui.walkingLogSubPanel = bind("WalkingLogPanel");
                ui.questSubPanel = bind("QuestPanel");
                ui.seedInfoPanel = bind("SeedPanel");
                ui.creditsPanel = bind("CreditsPanel");
                ui.questCountObj = bind("QuestCount");
                // The same order as the panels in ShowTab: walk 0, quests 1, seeds 2, credits 3.
                ui.tabs = {bind("WalkTab"), bind("QuestTab"), bind("SeedTab"), bind("CreditsTab")};
                if (auto* seeds = root.GetComponentInChildren<SeedInfoUI>(true))
                    seeds->noteUI = Engine::Handle<Object>(root);
                // The quest panel is left on, to agree with shownTab_, which starts at 1.
                for (Object* panel : {ui.walkingLogSubPanel.Get(), ui.seedInfoPanel.Get(), ui.creditsPanel.Get()})
                    panel->SetActive(false);
            }));
}
