/*
 * Builds the developer's debug panel and carries out what its buttons and switches ask: items,
 * healing, time shifts, simulated movement, quests, mini events and test windows. RegisterTemplate
 * creates the window hidden, with a DebugUI attached whose handlers look up the services they need
 * at the press, since a scene may lack them. Some handlers return quietly when a service is
 * missing; those that hand out loot go through LootService and Handed and throw instead. Several
 * reseed the global random generator, which affects later draws elsewhere too.
 */
#include "devtools/DebugUI.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/config/G.h"
#include "app/config/ScreenLayers.h"
#include "app/db/DBHelper.h"
#include "app/registry/Locator.h"
#include "app/sound/SEPlayer.h"
#include "app/time/GameTime.h"
#include "app/time/UnixTime.h"
#include "app/util/Utility.h"
#include "devtools/DebugInfoWindow.h"
#include "devtools/DebugSpawnGrid.h"
#include "devtools/DebugUIPanel.h"
#include "devtools/DevScreens.h"
#include "devtools/GameTimeWindow.h"
#include "field/FieldPlayer.h"
#include "field/npc/FieldNPC.h"
#include "items/Item.h"
#include "items/ItemGen.h"
#include "items/Storage.h"
#include "items/gems/Gem.h"
#include "items/generation/RingUtility.h"
#include "items/loot/LootManager.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/location/LocationManager.h"
#include "platform/navigation/NavAgent.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Builder.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "player/PlayerManager.h"
#include "player/activity/PlayerActivityManager.h"
#include "story/OnFinishEventDeleter.h"
#include "story/minievents/MiniEventDB.h"
#include "story/minievents/MiniEventManager.h"
#include "story/minievents/NoSymbolMiniEventStarter.h"
#include "story/quests/QuestManager.h"
#include "ui/GameOverUI.h"
#include "windows/post/PostUI.h"
#include "windows/shops/RSShopUI.h"
#include "worldmap/spawner/MapPosition.h"

namespace Quarn::Dev {

namespace {

using Engine::Object;
using Panel::Action;
using Panel::Switch;
namespace Build = Engine::Build;
namespace Ui = Engine::Ui;

// The summoned enemy: a mouse soldier in the looks of the mushroom monster, standing at the field's origin.
constexpr const char* kSummonTemplate = "Prefabs/Field/NPC/FieldMushroomMonster";
// Counts weapons and rings separately, so one press hands out ten pieces.
constexpr int kEquipmentCount = 5;
constexpr int kBestRarity = 5;
// A mini event started from the panel stands for a minute, as a map symbol's record would.
constexpr std::int32_t kMiniEventLifeSec = 60;

// Puts each entry on a line of its own: a key "a" with value "1" gives "\n KEY=a, VALUE=1". An
// empty dictionary gives an empty text.
std::string DictText(const Quarn::Quest::QuestDict& dict) {
    std::string text;
    for (const auto& [key, value] : dict.Entries()) text += Engine::FormatText("\n KEY={0}, VALUE={1}", key, value);
    return text;
}

}  // namespace

void DebugUI::RegisterTemplate() {
    // The spawn grid button places orbs from this template, so it is registered along with the
    // panel.
    DebugSpawnGrid::RegisterTemplate();
    Engine::Templates::Register(std::string(kTemplatePath), [](Object& root) {
        Build::Window("DebugCanvas")
            .Title("")
            .PanelSize(Panel::kPanelWidth, 0)
            .SortOrder(Quarn::Layer::kConfig)
            .Closable([](Object& window) {
                if (auto* ui = window.GetComponent<DebugUI>()) ui->OnDebugUICloseButton();
            })
            .Children({
                Panel::Tabs(),
                Panel::Pages(),
                // The developer screens are there only where the game runs as in its editor.
                Build::Row("DevScreenButtons")
                    .Spacing(24)
                    .Fit(false, true)
                    .StretchChildren(true)
                    .Children({
                        Action("GameTimeButton", "debug/game_clock", &DebugUI::OpenGameTimeWindow),
                        DevScreens::OpenButton(Panel::kButtonHeight),
                    })
                    .Active(Utility::IsRunOnEditor()),
            })
            .After([](Object& window) {
                if (Object* title = window.FindDeep("Title")) title->GetComponent<Ui::Label>()->SetTerm("debug/title");
                // The window is already inactive when the component joins it, so the panel starts
                // out hidden.
                window.SetActive(false);
                window.AddComponent<DebugUI>();
            })(root);
    });
}

// May return null, which callers test before they use it; the warning tells a missing manager
// apart from a busy one, as Handed reports both with the same message.
Item::Loot::LootManager* DebugUI::LootService() {
    Item::Loot::LootManager* loot = Locator::GetLootManager();
    if (!loot) Engine::Log::Warning("debug panel: no loot manager in this scene");
    return loot;
}

void DebugUI::Handed(bool accepted) {
    // The loot service takes nothing while it presents earlier items, and says nothing of it.
    if (!accepted) throw std::runtime_error(Utility::Translate("debug/loot_busy", true));
}

void DebugUI::Start() {
    Item::Gems::Gem::CheckEffectTypeList();
}

// A missing field and an empty one both give an empty text. OnMiniEventBtn then lets the event be
// drawn at random, while OnMaxItemGenButton ends in the not-a-number error.
std::string DebugUI::InputText(std::string_view fieldName) const {
    Object* field = Owner().FindDeep(fieldName);
    auto* input = field ? field->GetComponent<Engine::Ui::InputField>() : nullptr;
    return input ? input->GetText() : std::string();
}

void DebugUI::HealPlayer() {
    PlayerManager* player = Locator::GetPlayerManager();
    if (!player) return;
    // Adds a whole maximum instead of the missing part, so the present value need not be read; no
    // cap is applied here.
    player->AddHP(player->MaxHP());
    player->AddWP(player->MaxWP());
    player->AddHunger(1000);
}

void DebugUI::GetItemByNameTest() {
    auto* loot = LootService();
    Handed(loot && loot->GetItemByName("recipe_book"));
}

void DebugUI::ChangeMaxItemGen(const std::string& text) {
    const std::string notANumber = Engine::FormatText(Utility::Translate("debug/not_a_number", true), text);
    std::size_t used = 0;
    int value = 0;
    try {
        // std::stoi throws invalid_argument for text without a leading number and out_of_range for
        // one that does not fit an int; both derive from logic_error, so the one handler turns
        // them into the same message.
        value = std::stoi(text, &used);
    } catch (const std::logic_error&) {
        throw std::invalid_argument(notANumber);
    }
    // std::stoi stops at the first character it cannot use: "12abc" gives 12 with used = 2 against
    // a size of 5, and is refused here. Negative numbers pass, as no range is checked.
    if (used != text.size()) throw std::invalid_argument(notANumber);
    DebugGenSettings::maxItemGen = value;
}

void DebugUI::SwitchDebugMode(bool on) {
    // The flag is set besides showing the window because DebugInfoWindow reads it in Start, so a
    // window created later comes up in the same state.
    G::debugMode = on;
    DebugInfoWindow::Show(on);
    Engine::Log::Info("debug mode {}", on ? "on" : "off");
}

void DebugUI::CheckDontDelEvent(bool on) {
    OnFinishEventDeleter::DontDelEvent = on;
}

void DebugUI::AddLockpick() {
    auto* loot = LootService();
    Handed(loot && loot->GetItemByName("lockpick"));
}

void DebugUI::DeleteMapObjects() {
    // Empties the table only; nothing here removes objects that already stand in the scene.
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
    // The missing amount is given in one award. When it is zero or less, three awards of a single
    // point are made instead, so AddEXP never gets an amount below 1 from here.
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
    // A missing player and a player without an avatar both end as null, so one check covers the
    // two.
    Object* avatar = player ? player->AvatarTransform() : nullptr;
    if (!avatar) return;
    glm::vec3 pos = avatar->Position();
    Engine::Log::Info("avatar at ({}, {}, {})", pos.x, pos.y, pos.z);
    Engine::Log::Info("MapObjectCount: {}", player->CountAroundObjects("MapObj", kMapObjectCountRadius));
}

void DebugUI::Move(Location::MoveTester::Direction direction) {
    // Remembered before the lookup, so auto-drive later takes this direction even if no location
    // manager was there to move now.
    lastDirection_ = direction;
    Engine::LocationManager* location = Engine::LocationManager::Find();
    if (!location) return;
    // A tester that is not started only steps when asked.
    Object& at = location->Owner();
    auto* tester = at.GetComponent<Location::MoveTester>();
    // Added without Init, which only auto-drive calls. Later presses reuse whichever tester the
    // object already has.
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
    // Removes all the testers found in the world, including one that Move added; the next manual
    // step then adds a new one.
    for (auto* tester : Engine::World::Get().FindObjectsOfType<Location::MoveTester>(true)) Object::Destroy(*tester);
}

void DebugUI::SwitchGPS(bool on) {
    // Looked up by object name, so a location manager on an object named otherwise is not reached
    // and the switch does nothing.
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
    // Storage takes a name and a JSON text, so the generated seed is passed in two parts: the name
    // from its item info, and the whole dictionary as JSON, which carries its generated
    // properties.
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
    auto* loot = LootService();
    const bool handed = loot && loot->GetSpecificItem(ItemGen::GenWeapon(30, 5), Item::Loot::HowGot::buy);
    // Taken before Handed, so the virtue drops by 5000 even when the weapon is refused.
    if (PlayerManager* player = Locator::GetPlayerManager()) player->AddVirture(-5000, false);
    Handed(handed);
}

void DebugUI::AddQuest() {
    // The quest is added by the call inside the log's argument; removing this line as mere logging
    // would remove the button's effect.
    Engine::Log::Info("added the quest {}", Quarn::Quest::QuestManager::AddGeneralQuest());
}

void DebugUI::OnRandomGenMObjectButton() {
    // Started ahead of the position check, so the server's seeds are logged even when no orbs can
    // be placed. The handler does not wait for the answer.
    StartRoutine(DebugSpawnGrid::LogServerSeeds());
    std::optional<Engine::GeoPosition> here = MapPosition::Current();
    if (!here) {
        Engine::Log::Warning("spawn grid: the device has no position yet");
        return;
    }
    DebugSpawnGrid::PlaceOrbs(*here);
}

// Gives two texts, though each can span several lines, because DictText starts every entry with a
// line break.
std::vector<std::string> DebugUI::QuestInfoLines(const Quarn::Quest::Quest& quest) {
    return {
        Engine::FormatText("name: {0}, CondType {1}, CondDict {2}, Status: {3}", quest.Name(),
                           std::string(Engine::EnumName(quest.pConditionType())), DictText(quest.ConditionDict()),
                           std::string(Engine::EnumName(quest.Status()))),
        Engine::FormatText("QuestTYpe: {0}, RewardType: {1}, RewardDict {2}",
                           std::string(Engine::EnumName(quest.pQuestType())),
                           std::string(Engine::EnumName(quest.pRewardType())), DictText(quest.RewardDict())),
    };
}

void DebugUI::DumpQuestInfo() {
    for (const Quarn::Quest::Quest& quest : Quarn::Quest::QuestManager::GetActiveQuests())
        for (const std::string& line : QuestInfoLines(quest)) Engine::Log::Info("{}", line);
}

void DebugUI::GetCurrentLevelEquipments() {
    Engine::Random::Global().InitState(static_cast<std::int32_t>(UnixTime::Now()));
    PlayerManager* player = Locator::GetPlayerManager();
    // Without a player the gear is made for level 1.
    const int level = player ? player->PlayerLevel() : 1;
    std::vector<Item::ItemDict> gear;
    for (int i = 0; i < kEquipmentCount; ++i) gear.push_back(ItemGen::GenWeapon(level, kBestRarity));
    for (int i = 0; i < kEquipmentCount; ++i) gear.push_back(RingUtility::GenRing(level, kBestRarity));
    auto* loot = LootService();
    // All ten pieces go in one call, since a second call would be refused while the first pieces
    // are being presented.
    Handed(loot && loot->GetSpecificItems(gear, Item::Loot::HowGot::buy, false));
}

void DebugUI::RareStoneShopButton() {
    auto* loot = LootService();
    const bool handed = loot && loot->GetItemByName("dragon_chest");
    // Opened before Handed can throw, so a busy loot service does not keep the shop shut.
    OpenBelowPanel(RSShopUI::PrefabPath);
    Handed(handed);
}

void DebugUI::OpenBelowPanel(std::string_view path) {
    // The panel closes only once the window exists; if nothing could be made, it stays open for
    // another try.
    if (Engine::Templates::Instantiate(path, Engine::World::Get().Find("Canvases"))) OnDebugUICloseButton();
}

void DebugUI::OnMiniEventBtn() {
    StartMiniEvent(InputText("MiniEventInputField"));
}

// Creates an event record, loads it back by its ID and starts the event that fits the record's
// scenario. A name selects the scenario, and an empty one leaves the choice to GenEvent by a
// random rarity. Returns null for an unknown name, and throws from within the starter for
// scenarios that cannot run here.
Engine::Object* DebugUI::StartMiniEvent(const std::string& scenarioName) {
    using Scenario = MiniEventManager::Scenario;
    using EventType = MiniEventManager::EventType;
    // One reading serves as the start, the base of the end and the later seed, so they agree: a
    // start of 1000 ends at 1060.
    const auto now = static_cast<std::int32_t>(UnixTime::Now());
    std::int64_t eventID = -1;
    if (!scenarioName.empty()) {
        std::optional<Scenario> scenario = Engine::ParseEnum<Scenario>(scenarioName);
        // Leaves before GenEvent, so a mistyped name creates no record.
        if (!scenario) {
            Utility::TransToast("debug/wrong_minievent_id");
            return nullptr;
        }
        eventID = MiniEventManager::GenEvent(now, *scenario, now + kMiniEventLifeSec);
    } else {
        // Draws 3, 4 or 5, as the upper bound is excluded.
        const int rarity = Engine::Random::Global().Range(3, 6);
        eventID = MiniEventManager::GenEvent(now, MiniEventManager::SymbolType::map, rarity, now + kMiniEventLifeSec);
    }
    // Reseeded after the rarity draw, so the rarity comes from the generator's running state and
    // only what follows depends on the time.
    Engine::Random::Global().InitState(now);
    // The scenario is read from the record because in the random case it was chosen inside
    // GenEvent and is not known here.
    const MiniEventDB::EventParam record = MiniEventDB::Load(eventID);
    Engine::Log::Info("EventScenario={}", Engine::EnumName(record.scenario));

    // The callback captures this function's locals by reference, so it must be called before this
    // function returns.
    return MiniEvent::NoSymbolMiniEventStarter::Play(eventID, [&]() -> Engine::Object* {
        switch (MiniEventManager::GetEventType(record.scenario)) {
            case EventType::very_quick:
            case EventType::quick:
                return MiniEventManager::StartEventByType(eventID, record.scenario);
            case EventType::none:
                throw std::runtime_error(Engine::FormatText("想定外のイベントシナリオです {0}",
                                                            std::string(Engine::EnumName(record.scenario))));
            case EventType::field:
                throw std::runtime_error(Utility::Translate("debug/field_event_only_in_field", true));
        }
        // Reached only by an event type that has no case above.
        return nullptr;
    });
}

void DebugUI::OnMaxItemGenButton() {
    ChangeMaxItemGen(InputText("MaxItemGenInputField"));
    // Reached only for a valid number, since ChangeMaxItemGen throws otherwise and leaves the old
    // limit in place.
    Engine::Log::Info("maxItemGen = {}", DebugGenSettings::maxItemGen);
}

void DebugUI::CheckPostAndGetItem() {
    OpenBelowPanel(PostUI::PrefabPath);
}

void DebugUI::OnSummonEnemyButton() {
    Object* enemy = Field::FieldNPC::MakeFieldEnemyNPC(G::EnemyType::mouse_soldier, kSummonTemplate, 1, 1,
                                                       glm::vec3(0.0f), glm::vec3(1.0f), 1.0f);
    // A null result is reported as an enemy that can be summoned only in the field, so the press
    // does not pass without a sign.
    if (!enemy) throw std::runtime_error(Utility::Translate("debug/summon_only_in_field", true));
}

void DebugUI::GameOverTest() {
    UI::GameOverUI* window = UI::GameOverUI::CreateUI();
    if (!window) return;
    window->SetTitle(Utility::Translate("debug/game_over_title", true));
    window->SetSubtitle(Utility::Translate("debug/game_over_subtitle", true));
    struct Option {
        const char* term;
        void (*sound)();
    };
    constexpr Option kOptions[] = {
        {"debug/game_over_option_1", Sound::SEPlayer::PlaySelect},
        {"debug/game_over_option_2", Sound::SEPlayer::PlayCancel},
        {"debug/game_over_option_3", Sound::SEPlayer::PlayCelebration},
    };
    for (const Option& option : kOptions) {
        const std::string text = Utility::Translate(option.term, true);
        // The text and the sound's function pointer are copied into the callback, because a press
        // comes after this method has returned and its locals, the option table included, are
        // gone.
        window->GenButton(text, [text, sound = option.sound] {
            sound();
            Utility::Toast(text);
        });
    }
}

void DebugUI::OpenGameTimeWindow() {
    // Unlike OpenBelowPanel, this leaves the debug panel open.
    Engine::Templates::Instantiate(GameTimeWindow::kTemplatePath, Engine::World::Get().Find("Canvases"));
}

void DebugUI::OnDebugUICloseButton() {
    // Hides the window without destroying it, so the component and its last move direction are
    // still there when the panel is shown again.
    Owner().SetActive(false);
}

}  // namespace Quarn::Dev
