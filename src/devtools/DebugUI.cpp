#include "devtools/DebugUI.h"

#include <stdexcept>

#include "app/config/G.h"
#include "app/config/ScreenLayers.h"
#include "app/db/DBHelper.h"
#include "app/registry/Locator.h"
#include "app/time/GameTime.h"
#include "app/util/Utility.h"
#include "devtools/GameTimeWindow.h"
#include "items/Storage.h"
#include "items/loot/LootManager.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "player/PlayerManager.h"
#include "story/OnFinishEventDeleter.h"

namespace Quarn::Dev {

namespace {

using Engine::Object;
namespace Build = Engine::Build;
namespace Ui = Engine::Ui;

constexpr float kPanelWidth = 1000.0f;
constexpr float kButtonHeight = 96.0f;
// Two buttons a row, the longest Japanese name within its cell.
constexpr float kCellWidth = 440.0f;

Build::ButtonNode Action(const char* name, const char* term, void (DebugUI::*method)()) {
    return Build::Button(name, "").Term(term).Flexible(1, 0).PreferredHeight(kButtonHeight).OnClick(method);
}

Build::ToggleNode Switch(const char* name, const char* term, void (*apply)(Object&, bool)) {
    return Build::Toggle(name, "").On(false).PreferredHeight(kButtonHeight).After([term, apply](Object& o) {
        o.Find("Label")->GetComponent<Ui::Label>()->SetTerm(term);
        o.GetComponent<Ui::Toggle>()->ValueChanged.Add([&o, apply](bool on) { apply(o, on); });
    });
}

Item::Loot::LootManager* LootService() {
    Item::Loot::LootManager* loot = Locator::GetLootManager();
    if (!loot) Engine::Log::Warning("debug panel: no loot manager in this scene");
    return loot;
}

}  // namespace

void DebugUI::RegisterTemplate() {
    Engine::Templates::Register(std::string(kTemplatePath), [](Object& root) {
        Build::Window("DebugCanvas")
            .Title("")
            .PanelSize(kPanelWidth, 0)
            .SortOrder(Quarn::Layer::kConfig)
            .Closable([](Object& window) {
                if (auto* ui = window.GetComponent<DebugUI>()) ui->OnDebugUICloseButton();
            })
            .Children({
                Build::Grid("Buttons")
                    .Cell(kCellWidth, kButtonHeight)
                    .Columns(2)
                    .Spacing(24)
                    .Children({
                        Action("HealPlayerButton", "debug/heal", &DebugUI::HealPlayer),
                        Action("GetItemByNameButton", "debug/recipe_book", &DebugUI::GetItemByNameTest),
                        Action("AddLockpickButton", "debug/lockpick", &DebugUI::AddLockpick),
                        Action("EButton", "debug/materials", &DebugUI::EButton),
                        Action("OneHourButton", "debug/one_hour", &DebugUI::OneHourButton),
                        Action("OneDayButton", "debug/one_day", &DebugUI::OneDayButton),
                        Action("OneMonthButton", "debug/one_month", &DebugUI::OneMonthButton),
                        Action("DeleteMapObjectsButton", "debug/delete_map_objects", &DebugUI::DeleteMapObjects),
                    }),
                Switch("DebugModeToggle", "debug/debug_mode",
                       [](Object& o, bool on) {
                           if (auto* ui = o.GetComponentInParent<DebugUI>()) ui->SwitchDebugMode(on);
                       }),
                Switch("DontDelEventToggle", "debug/keep_events",
                       [](Object&, bool on) { DebugUI::CheckDontDelEvent(on); }),
                // The developer screens are there only where the game runs as in its editor.
                Action("GameTimeButton", "debug/game_clock", &DebugUI::OpenGameTimeWindow)
                    .Active(Utility::IsRunOnEditor()),
            })
            .After([](Object& window) {
                if (Object* title = window.FindDeep("Title")) title->GetComponent<Ui::Label>()->SetTerm("debug/title");
                window.SetActive(false);
                window.AddComponent<DebugUI>();
            })(root);
    });
}

void DebugUI::HealPlayer() {
    PlayerManager* player = Locator::GetPlayerManager();
    if (!player) return;
    player->AddHP(player->MaxHP());
    player->AddWP(player->MaxWP());
    player->AddHunger(1000);
}

void DebugUI::GetItemByNameTest() {
    if (auto* loot = LootService()) loot->GetItemByName("recipe_book");
}

void DebugUI::ChangeMaxItemGen(const std::string& text) {
    std::size_t used = 0;
    int value = std::stoi(text, &used);
    if (used != text.size()) throw std::invalid_argument("not a whole number: " + text);
    DebugGenSettings::maxItemGen = value;
}

void DebugUI::SwitchDebugMode(bool on) {
    G::debugMode = on;
    Engine::Log::Info("debug mode {}", on ? "on" : "off");
}

void DebugUI::CheckDontDelEvent(bool on) {
    OnFinishEventDeleter::DontDelEvent = on;
}

void DebugUI::AddLockpick() {
    if (auto* loot = LootService()) loot->GetItemByName("lockpick");
}

void DebugUI::DeleteMapObjects() {
    DBHelper::ExeQuery(DBHelper::MapDBPath(), "delete from map_object");
}

void DebugUI::OneHourButton() {
    GameTime::AddOffsetSec(kOneHourSec);
}

void DebugUI::OneDayButton() {
    GameTime::AddOffsetSec(kOneDaySec);
}

void DebugUI::OneMonthButton() {
    GameTime::AddOffsetSec(kOneMonthSec);
}

void DebugUI::EButton() {
    Storage::AddItem2Inventory("paddler_elixir", "", 5);
    Storage::AddItem2Inventory("lockpick", "", 1);
    Storage::AddItem2Inventory("hp_potion", "", 1);
    Storage::AddItem2Inventory("wood", "", 5);
    Storage::AddItem2Inventory("stone", "", 5);
    Storage::AddItem2Inventory("mana_crystal", "", 6);
}

void DebugUI::OpenGameTimeWindow() {
    Engine::Templates::Instantiate(GameTimeWindow::kTemplatePath, Engine::World::Get().Find("Canvases"));
}

void DebugUI::OnDebugUICloseButton() {
    Owner().SetActive(false);
}

}  // namespace Quarn::Dev
