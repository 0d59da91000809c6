/*
 * Builds the node tree of the debug panel's tab row and its four pages, and wires each control to
 * the DebugUI component. Nothing here keeps a pointer to that component: a tapped control looks
 * for it among its parents at that moment, then calls a method on it. Buttons go through one guard
 * that turns exceptions into a log line and a toast, while switches hand their new state to a
 * small function. All pages are built together, and the tabs only change which one is active. The
 * object names in the page table tie tabs and pages together, so both builders have to use the
 * same strings.
 */
#include "devtools/DebugUIPanel.h"

#include <exception>

#include "app/util/Utility.h"
#include "devtools/DebugUI.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Toggle.h"

namespace Quarn::Dev::Panel {

namespace {

using Engine::Object;
namespace Build = Engine::Build;
namespace Ui = Engine::Ui;

// Separates grid cells, the parts of a page and the two halves of an input row, so the rows of a
// page share one pitch. With it, two cells take 2 * 456 + 24 = 936 of the panel's width of 1000,
// and eight rows take 8 * 96 + 7 * 24 = 936 in height.
constexpr float kSpacing = 24.0f;
// Two buttons a row across the panel's body, the longest Japanese name within its cell.
constexpr float kCellWidth = 456.0f;
// As high as the fullest page (eight rows), so that the panel keeps its size from page to page.
constexpr float kPageHeight = 8 * kButtonHeight + 7 * kSpacing;

// A control with no DebugUI above it does nothing. Only exceptions derived from std::exception are
// caught, and what the method changed before it threw stays changed.
void Guarded(Object& control, void (DebugUI::*method)()) {
    DebugUI* ui = control.GetComponentInParent<DebugUI>();
    if (!ui) return;
    try {
        (ui->*method)();
    } catch (const std::exception& e) {
        // Logging comes first, so the message is recorded even if showing the toast fails.
        Engine::Log::Error("debug panel: {}", e.what());
        Utility::Toast(e.what());
    }
}

}  // namespace

// Takes non-static methods without parameters only. The click handler refers to the object by
// reference, which relies on the handler being held by that same object's button.
Build::ButtonNode Action(const char* name, const char* term, void (DebugUI::*method)()) {
    return Build::Button(name, "").Term(term).Flexible(1, 0).PreferredHeight(kButtonHeight).After([method](Object& o) {
        o.GetComponent<Ui::Button>()->Clicked.Add([&o, method] { Guarded(o, method); });
    });
}

// `apply` is a plain function pointer, so a lambda given here can't capture anything; it receives
// the switch's object in order to find the panel from there. It runs outside Guarded. The built
// toggle must have a child "Label" with a label component.
Build::ToggleNode Switch(const char* name, const char* term, void (*apply)(Object&, bool)) {
    return Build::Toggle(name, "").On(false).PreferredHeight(kButtonHeight).After([term, apply](Object& o) {
        o.Find("Label")->GetComponent<Ui::Label>()->SetTerm(term);
        o.GetComponent<Ui::Toggle>()->ValueChanged.Add([&o, apply](bool on) { apply(o, on); });
    });
}

namespace {

// `tab` and `page` are object names that ShowPage searches for, and `term` is the text key of the
// tab. A name that isn't found is skipped without a message.
struct PageTab {
    const char* tab;
    const char* term;
    const char* page;
};
// The first entry is the tab marked at the start, so its page must be the one that Pages() builds
// as shown. A new entry also needs its own Tab in Tabs() and its own Page in Pages().
constexpr PageTab kPages[] = {
    {"PlayerTab", "debug/page_player", "PlayerPage"},
    {"ItemsTab", "debug/page_items", "ItemsPage"},
    {"WorldTab", "debug/page_world", "WorldPage"},
    {"EventsTab", "debug/page_events", "EventsPage"},
};

void MarkTab(Object& tab, bool shown) {
    const Ui::Theme& theme = Ui::Theme::Get();
    if (auto* image = tab.GetComponent<Ui::Image>())
        image->SetColor(shown ? theme.Color("goldDark") : theme.secondaryButton.box.fill);
}

// Shows one page and hides the others; the shown page's tab stands out in gold.
void ShowPage(Object& window, std::string_view page) {
    // Going through the whole table clears the previous page without having to remember it. For
    // "ItemsPage", ItemsPage becomes active and ItemsTab gold, and the other three pages are
    // switched off. The wanted page is normally inactive here, so the search has to reach inactive
    // objects too.
    for (const PageTab& each : kPages) {
        const bool shown = page == each.page;
        if (Object* target = window.FindDeep(each.page)) target->SetActive(shown);
        if (Object* tab = window.FindDeep(each.tab)) MarkTab(*tab, shown);
    }
}

// A preferred width of zero with an equal flexible share lets the tabs divide the row evenly,
// whatever the length of their texts.
Build::ButtonNode Tab(const PageTab& page) {
    return Build::SecondaryButton(page.tab, "")
        .Term(page.term)
        .Flexible(1, 0)
        .PreferredWidth(0)
        .PreferredHeight(kButtonHeight)
        .After([name = page.page](Object& o) {
            // This compares pointers, not text. It holds because Tabs() passes the entries of
            // kPages themselves, so the first tab's name is the very pointer stored there.
            MarkTab(o, name == kPages[0].page);
            o.GetComponent<Ui::Button>()->Clicked.Add([&o, name] {
                if (auto* ui = o.GetComponentInParent<DebugUI>()) ShowPage(ui->Owner(), name);
            });
        });
}

// An odd number of buttons leaves the last cell empty: 15 buttons still take 8 rows.
Build::Node Buttons(const char* name, std::initializer_list<Build::Node> buttons) {
    return Build::Grid(name).Cell(kCellWidth, kButtonHeight).Columns(2).Spacing(kSpacing).Children(buttons);
}

Build::Node Page(const char* name, bool shown, std::initializer_list<Build::Node> children) {
    return Build::Column(name).Spacing(kSpacing).StretchChildren(true).Active(shown).Children(children);
}

// A text field and the button that takes its text.
Build::Node InputRow(const char* field, const char* placeholderTerm, Build::ButtonNode button) {
    // The row gets the suffix "Row" so that the bare field name belongs to the input alone, since
    // DebugUI looks the field up by that name. The button's fixed width replaces the flexible one
    // set by Action, and the input takes the rest.
    return Build::Row(std::string(field) + "Row")
        .Spacing(kSpacing)
        .Fit(false, true)
        .StretchChildren(true)
        .Children({
            Build::Input(field).Flexible(1, 0).PreferredHeight(kButtonHeight).After([placeholderTerm](Object& o) {
                o.Find("Placeholder")->GetComponent<Ui::Label>()->SetTerm(placeholderTerm);
            }),
            button.Flexible(0, 0).PreferredWidth(kCellWidth),
        });
}

}  // namespace

Build::Node Tabs() {
    return Build::Row("Tabs")
        .Spacing(16)
        .Fit(false, true)
        .StretchChildren(true)
        .Children({Tab(kPages[0]), Tab(kPages[1]), Tab(kPages[2]), Tab(kPages[3])});
}

// The height is fixed instead of fitted to the active page. The pages need 4, 8, 7 and 4 rows in
// order, counting a switch or an input row as one. The items page has room for a 16th button; a
// 17th would start a ninth row, 9 * 96 + 8 * 24 = 1056, and kPageHeight would have to grow with
// it.
Build::Node Pages() {
    return Build::Column("Pages")
        .Fit(false, false)
        .PreferredHeight(kPageHeight)
        .StretchChildren(true)
        .Children({
            Page("PlayerPage", true,
                 {
                     Buttons("PlayerButtons",
                             {
                                 Action("HealPlayerButton", "debug/heal", &DebugUI::HealPlayer),
                                 Action("LevelUpButton", "debug/level_up", &DebugUI::OnLevelUPButton),
                                 Action("FieldSpeedButton", "debug/field_speed", &DebugUI::FieldSpeed),
                                 Action("TutorialButton", "debug/tutorials", &DebugUI::TutorialTest),
                                 Action("SummonEnemyButton", "debug/summon_enemy", &DebugUI::OnSummonEnemyButton),
                                 Action("GameOverTestButton", "debug/game_over", &DebugUI::GameOverTest),
                             }),
                     Switch("DebugModeToggle", "debug/debug_mode",
                            [](Object& o, bool on) {
                                if (auto* ui = o.GetComponentInParent<DebugUI>()) ui->SwitchDebugMode(on);
                            }),
                 }),
            Page("ItemsPage", false,
                 {
                     Buttons("ItemButtons",
                             {
                                 Action("GetItemByNameButton", "debug/recipe_book", &DebugUI::GetItemByNameTest),
                                 Action("AddLockpickButton", "debug/lockpick", &DebugUI::AddLockpick),
                                 Action("EButton", "debug/materials", &DebugUI::EButton),
                                 Action("HouseSeedButton", "debug/house_seed", &DebugUI::AddHouseSeed),
                                 Action("FButton", "debug/strong_weapon", &DebugUI::FButton),
                                 Action("LevelEquipmentButton", "debug/level_equipment",
                                        &DebugUI::GetCurrentLevelEquipments),
                                 Action("RareStoneShopButton", "debug/rare_stone_shop", &DebugUI::RareStoneShopButton),
                                 Action("MailButton", "debug/mail", &DebugUI::CheckPostAndGetItem),
                                 Action("AButton", "debug/item_name_pop_up", &DebugUI::AButton),
                                 Action("BButton", "debug/ring_and_potions", &DebugUI::BButton),
                                 Action("CButton", "debug/mana_devices", &DebugUI::CButton),
                                 Action("DButton", "debug/warp_and_apple", &DebugUI::DButton),
                                 Action("GButton", "debug/random_artifact", &DebugUI::GButton),
                                 Action("HButton", "debug/killer_gems", &DebugUI::HButton),
                                 Action("IButton", "debug/orbs_and_curse", &DebugUI::IButton),
                             }),
                 }),
            Page("WorldPage", false,
                 {
                     Buttons(
                         "WorldButtons",
                         {
                             Action("MoveUpButton", "debug/move_north", &DebugUI::MoveUp),
                             Action("MoveDownButton", "debug/move_south", &DebugUI::MoveDown),
                             Action("MoveRightButton", "debug/move_east", &DebugUI::MoveRight),
                             Action("MoveLeftButton", "debug/move_west", &DebugUI::MoveLeft),
                             Action("OneHourButton", "debug/one_hour", &DebugUI::OneHourButton),
                             Action("OneDayButton", "debug/one_day", &DebugUI::OneDayButton),
                             Action("OneMonthButton", "debug/one_month", &DebugUI::OneMonthButton),
                             Action("SpawnGridButton", "debug/spawn_grid", &DebugUI::OnRandomGenMObjectButton),
                             Action("DeleteMapObjectsButton", "debug/delete_map_objects", &DebugUI::DeleteMapObjects),
                             Action("CountMapObjectsButton", "debug/count_map_objects",
                                    &DebugUI::CountInCircleMapObject),
                         }),
                     Switch("AutoDriveToggle", "debug/auto_drive",
                            [](Object& o, bool on) {
                                // This needs the panel instance, because the direction of the last
                                // move is kept there; the GPS switch below calls a static method
                                // and ignores its object.
                                if (auto* ui = o.GetComponentInParent<DebugUI>()) ui->OnAutoDriveToggleChanged(on);
                            }),
                     Switch("GPSToggle", "debug/gps", [](Object&, bool on) { DebugUI::SwitchGPS(on); }),
                 }),
            Page("EventsPage", false,
                 {
                     Buttons("EventButtons",
                             {
                                 Action("AddQuestButton", "debug/add_quest", &DebugUI::AddQuest),
                                 Action("DumpQuestButton", "debug/dump_quests", &DebugUI::DumpQuestInfo),
                             }),
                     InputRow("MiniEventInputField", "debug/mini_event_hint",
                              Action("MiniEventButton", "debug/mini_event", &DebugUI::OnMiniEventBtn)),
                     InputRow("MaxItemGenInputField", "debug/max_item_gen_hint",
                              Action("MaxItemGenButton", "debug/max_item_gen", &DebugUI::OnMaxItemGenButton)),
                     Switch("DontDelEventToggle", "debug/keep_events",
                            [](Object&, bool on) { DebugUI::CheckDontDelEvent(on); }),
                 }),
        });
}

}  // namespace Quarn::Dev::Panel
