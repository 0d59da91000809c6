#include "devtools/DebugUI.h"

#include <stdexcept>

#include "app/config/G.h"
#include "app/config/ScreenLayers.h"
#include "app/db/DBHelper.h"
#include "app/registry/Locator.h"
#include "app/time/GameTime.h"
#include "app/time/UnixTime.h"
#include "app/util/Utility.h"
#include "devtools/DebugInfoWindow.h"
#include "devtools/DevScreens.h"
#include "devtools/GameTimeWindow.h"
#include "field/FieldPlayer.h"
#include "items/Item.h"
#include "items/ItemGen.h"
#include "items/Storage.h"
#include "items/loot/LootManager.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/location/LocationManager.h"
#include "platform/navigation/NavAgent.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "player/PlayerManager.h"
#include "player/activity/PlayerActivityManager.h"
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
                        Action("MoveUpButton", "debug/move_north", &DebugUI::MoveUp),
                        Action("MoveDownButton", "debug/move_south", &DebugUI::MoveDown),
                        Action("MoveRightButton", "debug/move_east", &DebugUI::MoveRight),
                        Action("MoveLeftButton", "debug/move_west", &DebugUI::MoveLeft),
                        Action("FieldSpeedButton", "debug/field_speed", &DebugUI::FieldSpeed),
                        Action("HouseSeedButton", "debug/house_seed", &DebugUI::AddHouseSeed),
                        Action("TutorialButton", "debug/tutorials", &DebugUI::TutorialTest),
                        Action("FButton", "debug/strong_weapon", &DebugUI::FButton),
                        Action("LevelUpButton", "debug/level_up", &DebugUI::OnLevelUPButton),
                        Action("CountMapObjectsButton", "debug/count_map_objects", &DebugUI::CountInCircleMapObject),
                    }),
                Switch("DebugModeToggle", "debug/debug_mode",
                       [](Object& o, bool on) {
                           if (auto* ui = o.GetComponentInParent<DebugUI>()) ui->SwitchDebugMode(on);
                       }),
                Switch("AutoDriveToggle", "debug/auto_drive",
                       [](Object& o, bool on) {
                           if (auto* ui = o.GetComponentInParent<DebugUI>()) ui->OnAutoDriveToggleChanged(on);
                       }),
                Switch("GPSToggle", "debug/gps", [](Object&, bool on) { DebugUI::SwitchGPS(on); }),
                Switch("DontDelEventToggle", "debug/keep_events",
                       [](Object&, bool on) { DebugUI::CheckDontDelEvent(on); }),
                // The developer screens are there only where the game runs as in its editor.
                Action("GameTimeButton", "debug/game_clock", &DebugUI::OpenGameTimeWindow)
                    .Active(Utility::IsRunOnEditor()),
                DevScreens::OpenButton(kButtonHeight),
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
    DebugInfoWindow::Show(on);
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

void DebugUI::OnLevelUPButton() {
    PlayerManager* player = Locator::GetPlayerManager();
    if (!player) return;
    constexpr int kEnemyLevel = 10000;
    int needed = player->CalcNextEXP(false);
    Engine::Log::Info("EXP For next = {}", needed);
    if (needed > 0) {
        player->AddEXP(needed, kEnemyLevel, 1);
    } else {
        player->AddEXP(1, kEnemyLevel, 0);
        player->AddEXP(1, kEnemyLevel, 2);
        player->AddEXP(1, kEnemyLevel, 0);
    }
}

void DebugUI::CountInCircleMapObject() {
    PlayerManager* player = Locator::GetPlayerManager();
    Object* avatar = player ? player->AvatarTransform() : nullptr;
    if (!avatar) return;
    glm::vec3 pos = avatar->Position();
    Engine::Log::Info("avatar at ({}, {}, {})", pos.x, pos.y, pos.z);
    Engine::Log::Info("MapObjectCount: {}", player->CountAroundObjects("MapObj", kMapObjectCountRadius));
}

void DebugUI::Move(Location::MoveTester::Direction direction) {
    lastDirection_ = direction;
    Engine::LocationManager* location = Engine::LocationManager::Find();
    if (!location) return;
    // A tester that is not started only steps when asked.
    Object& at = location->Owner();
    auto* tester = at.GetComponent<Location::MoveTester>();
    if (!tester) tester = &at.AddComponent<Location::MoveTester>();
    tester->ChangeLocation(direction, kManualStep);
}

void DebugUI::OnAutoDriveToggleChanged(bool on) {
    if (on) {
        Engine::LocationManager* location = Engine::LocationManager::Find();
        if (!location) return;
        location->Owner().AddComponent<Location::MoveTester>().Init(lastDirection_, kAutoDriveSpeed);
        return;
    }
    for (auto* tester : Engine::World::Get().FindObjectsOfType<Location::MoveTester>(true)) Object::Destroy(*tester);
}

void DebugUI::SwitchGPS(bool on) {
    Object* holder = Engine::World::Get().Find("LocationManager");
    auto* location = holder ? holder->GetComponent<Engine::LocationManager>() : nullptr;
    if (!location) return;
    if (on)
        location->StartService();
    else
        location->StopService();
}

void DebugUI::FieldSpeed() {
    Field::FieldPlayer* player = Field::FieldPlayer::Instance();
    if (!player) return;
    if (Engine::NavAgent* agent = player->Agent()) agent->SetSpeed(kFieldSpeed);
}

void DebugUI::AddHouseSeed() {
    const auto seed = ItemGen::GenSeed(1, 0, G::AttributeType::wind, G::SeedType::house);
    const auto info = Item::Item::GenItemInfoFromItemDict(seed);
    Storage::AddItem2Inventory(info.name, Item::Item::GenJsonFromitemDict(seed), 1);
}

void DebugUI::TutorialTest() {
    using T = PlayerActivityManager::Tutorial;
    PlayerActivityManager* tutorials = PlayerActivityManager::Instance();
    if (!tutorials) return;
    tutorials->TryTutorial(T::battle, "battle", true);
    tutorials->TryTutorial(T::farm, "farm", true);
    tutorials->TryTutorial(T::putitem, "putitem", true);
}

void DebugUI::FButton() {
    Engine::Random::Global().InitState(static_cast<std::int32_t>(UnixTime::Now()));
    if (auto* loot = LootService()) loot->GetSpecificItem(ItemGen::GenWeapon(30, 5), Item::Loot::HowGot::buy);
    if (PlayerManager* player = Locator::GetPlayerManager()) player->AddVirture(-5000, false);
}

void DebugUI::OpenGameTimeWindow() {
    Engine::Templates::Instantiate(GameTimeWindow::kTemplatePath, Engine::World::Get().Find("Canvases"));
}

void DebugUI::OnDebugUICloseButton() {
    Owner().SetActive(false);
}

}  // namespace Quarn::Dev
