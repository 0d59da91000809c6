/*
 * Tests the developer's on-screen texts: area label, information window, frame counter and turn
 * display, along with the rule that they show for the developer only. Objects are built in an
 * empty world, frames are run by hand at 30 per second against a virtual clock, and the label
 * texts are compared whole. The overlays refresh on a period and not on every change, so most
 * tests change something, run frames and look again. The turn display needs a real battle and has
 * its own fixture.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/config/G.h"
#include "app/db/MapObjectRemoval.h"
#include "app/flags/Flag.h"
#include "battle/BattleManager.h"
#include "battle/enemies/EnemyBattleLogic.h"
#include "devtools/DebugInfoWindow.h"
#include "devtools/DebugMapAreaInfo.h"
#include "devtools/DebugUI.h"
#include "devtools/DeveloperOverlays.h"
#include "devtools/FPSCount.h"
#include "devtools/TurnDebugText.h"
#include "items/Storage.h"
#include "items/weapons/usecase/WeaponSlotAccess.h"
#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/io/Settings.h"
#include "platform/location/LocationManager.h"
#include "platform/text/Localization.h"
#include "platform/ui/Label.h"
#include "player/PlayerSceneTest.h"
#include "ui/GameOverUI.h"
#include "worldmap/areas/MapAreaQueryService.h"
#include "worldmap/seeds/GameSeedGetter.h"

namespace {

using Engine::Object;
using Quarn::WorldMap::Areas::AreaType;
using Quarn::WorldMap::Areas::MapAreaQueryService;

// Every area overwritten to one type, so that the label's type does not hang on the roll.
struct OneTypeRepository final : Quarn::WorldMap::Areas::IAreaOverwriterRepository {
    std::optional<AreaType> LoadAreaType(const std::string&) override { return AreaType::mine; }
    void SaveAreaType(const std::string&, AreaType, int) override {}
};

std::string TextOf(Object& o) {
    auto* label = o.GetComponent<Engine::Ui::Label>();
    // The placeholder texts here and in LineOf() turn a missing label or object into a readable
    // mismatch instead of a crash.
    return label ? label->GetText() : "(no label)";
}

std::string LineOf(Object& root, std::string_view name) {
    Object* line = root.FindDeep(name);
    return line ? TextOf(*line) : "(no line)";
}

void Frames(double seconds) {
    // Half is added before the cut so that a product just under a whole number still counts: 0.6 s
    // gives 18 frames even if the product falls slightly short.
    for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) Engine::World::Get().Frame(1.0 / 30.0);
}

class OverlayTest : public testing::Test {
  protected:
    void SetUp() override {
        Engine::World::Get().Reset();
        Engine::Templates::Clear();
        Engine::Clock::Reset();
        // The virtual clock keeps the time under the test's control. The Unix time set next is the
        // "now" that the seed periods below are measured against.
        Engine::Clock::SetVirtual(true);
        Engine::Clock::SetUnixTime(1767225600);
        Engine::Localization::Load(std::filesystem::path(HM_SOURCE_DIR) / "content" / "terms");
        Engine::Localization::SetCurrent(Engine::Language::English);
        // The service is a member of this fixture and is installed by address, so TearDown() has
        // to take it out again.
        MapAreaQueryService::SetInstance(&areas_);
        Object& holder = Object::Create(Engine::LocationManager::kObjectName);
        location_ = &holder.AddComponent<Engine::LocationManager>();
        MoveTo(35.505, 139.2555);
    }
    void TearDown() override {
        // The objects go before the service and settings they read.
        Engine::World::Get().Reset();
        MapAreaQueryService::SetInstance(nullptr);
        Engine::Settings::Get().Reset();
        G::debugMode = false;
    }
    void MoveTo(double latitude, double longitude) { location_->SetCurrentLocation({latitude, longitude, 0.0, 0.0}); }

    MapAreaQueryService areas_{std::make_unique<OneTypeRepository>()};
    Engine::LocationManager* location_ = nullptr;
};

// The cells of 35.505, 139.2555 and 35.755, 139.2555 start at 35.50 and 35.75 north, 139.25 east: area numbers
// 3550 + 1392500 and 3575 + 1392500.
TEST_F(OverlayTest, TheAreaLabelFollowsTheDevicePositionOnceASecond) {
    Object& o = Object::Create("AreaInfo");
    o.AddComponent<Engine::Ui::Label>();
    o.AddComponent<Quarn::Dev::DebugMapAreaInfo>();
    Frames(0.1);
    EXPECT_EQ(TextOf(o), "Area Info mine(1396050)");
    MoveTo(35.755, 139.2555);
    // Together with the frames above this makes 0.6 s, still inside the first period.
    Frames(0.5);
    EXPECT_EQ(TextOf(o), "Area Info mine(1396050)") << "not before the second is up";
    // 1.2 s in all, so one refresh has passed and picked up the new position.
    Frames(0.6);
    EXPECT_EQ(TextOf(o), "Area Info mine(1396075)");
}

TEST_F(OverlayTest, TheInformationWindowShowsWithDebugModeAndReadsTheMap) {
    Quarn::Dev::RegisterOverlayTemplates();
    auto& seeds = Object::Create("GameSeedGetter").AddComponent<GameSeedGetter>();
    // Periods of 10 minutes, an hour and a day; the first, started an hour ago, has run out.
    seeds.ApplySeedText("600,11,1767222000\n3600,12,1767225000\n86400,13,1767225000\n");
    // Objects count for the window by their tag, whatever their name.
    for (const char* name : {"Chest", "Merchant"}) Object::Create(name).SetTag(std::string(kMapObjectTag));
    Object* window = Engine::Templates::Instantiate(Quarn::Dev::DebugInfoWindow::kTemplatePath);
    ASSERT_NE(window, nullptr);
    Frames(0.1);
    // The window is switched inactive and not destroyed, so the pointer stays good for the steps
    // below.
    EXPECT_FALSE(window->ActiveSelf()) << "hidden until debug mode is on";

    Quarn::Dev::DebugUI().SwitchDebugMode(true);
    Frames(0.1);
    ASSERT_TRUE(window->ActiveSelf());
    EXPECT_EQ(LineOf(*window, "AreaInfoText"), "Area Info mine(1396050)");
    EXPECT_EQ(LineOf(*window, "PositionText"), "Position 35.505000, 139.255500");
    EXPECT_EQ(LineOf(*window, "SeedText"), "World seeds 3 (1 expired)");
    EXPECT_EQ(LineOf(*window, "MapObjectText"), "Map objects shown 2");
    EXPECT_EQ(LineOf(*window, "DebugSeedInfo"), "600,11,1767222000\n3600,12,1767225000\n86400,13,1767225000\n")
        << "the server's answer as it came";

    Object::Create("Enemy").SetTag(std::string(kMapObjectTag));
    // The new object appears with the next refresh, which a full second is sure to include.
    Frames(1.0);
    EXPECT_EQ(LineOf(*window, "MapObjectText"), "Map objects shown 3");
    Engine::Localization::SetCurrent(Engine::Language::Japanese);
    // A change of language does not redraw the line either; the next refresh writes it in the new
    // language.
    Frames(1.0);
    EXPECT_EQ(LineOf(*window, "SeedText"), "ワールドシード 3（期限切れ 1）");
    seeds.ApplySeedText("600,14,1767225600\n");
    // No frame runs between the new answer and this check: the raw text does not wait for the
    // refresh.
    EXPECT_EQ(LineOf(*window, "DebugSeedInfo"), "600,14,1767225600\n") << "each new answer replaces it at once";

    Quarn::Dev::DebugUI().SwitchDebugMode(false);
    // Hiding also takes effect within the call, without a frame.
    EXPECT_FALSE(window->ActiveSelf());
    EXPECT_FALSE(G::debugMode);
    // A world map built again while debug mode is on shows it at once.
    G::debugMode = true;
    Object* again = Engine::Templates::Instantiate(Quarn::Dev::DebugInfoWindow::kTemplatePath);
    Frames(0.1);
    EXPECT_TRUE(again->ActiveSelf());
}

TEST_F(OverlayTest, TheFrameCounterRenewsItsLabelOncePerPeriod) {
    Quarn::Dev::RegisterOverlayTemplates();
    Object* canvas = Engine::Templates::Instantiate(Quarn::Dev::kFPSCanvasPath);
    ASSERT_NE(canvas, nullptr);
    Object& text = *canvas->FindDeep("FPSWindow")->Find("Text");
    ASSERT_NE(text.GetComponent<Quarn::Dev::FPSCount>(), nullptr);
    // 15 frames, half of the first period.
    Frames(0.5);
    EXPECT_EQ(TextOf(text), "") << "nothing before the first period ends";
    // Thirty frames of 1/30 s make the first second.
    Frames(0.6);
    // 33 frames have run by now. The period closed around the thirtieth, and the text holds until
    // the next one closes.
    EXPECT_EQ(TextOf(text), "FPS: 30.00");
}

TEST_F(OverlayTest, OverlaysArePlacedOnlyForTheDeveloper) {
    Quarn::Dev::RegisterOverlayTemplates();
    Quarn::Dev::PlaceOverlays(false);
    EXPECT_EQ(Engine::World::Get().Find("FPSCanvas"), nullptr);
    // The argument is the same false in both calls, so it is the setting alone that makes the
    // canvas appear.
    Engine::Settings::Get().DeclareBool("developer", true);
    Quarn::Dev::PlaceOverlays(false);
    EXPECT_NE(Engine::World::Get().Find("FPSCanvas"), nullptr);
}

// A started scene with an ordinary enemy, the weapon and battle tutorials seen.
class TurnDebugTextTest : public PlayerScene::Test {
  protected:
    void Arrange() override {
        Quarn::UI::GameOverUI::RegisterTemplate();
        Flag::Increment("equip_weapon");
        Flag::Increment("battle");
        // EquipSword() stores an item, which needs this table.
        DBHelper::ExeQuery(DBHelper::StorageDBPath(), std::string(Storage::CreateStorageTableQuery));
    }
    void TearDown() override {
        PlayerScene::Test::TearDown();
        // The setting declared by a test must not reach the next one, as the last test relies on
        // its absence.
        Engine::Settings::Get().Reset();
    }
    EnemyMapObject& MakeEnemy() {
        Object& object = Object::Create("Enemy");
        EnemyMapObject& e = object.AddComponent<EnemyMapObject>();
        // 500 HP and an attack of 1 keep both sides alive through the whole turn that is watched.
        e.maxHP = e.hp = 500;
        e.attack = 1;
        e.level = 3;
        e.expireTime = static_cast<std::int32_t>(Now() + 10);
        object.AddComponent<EnemyBattleLogic>();
        return e;
    }
    static void EquipSword() {
        // The numbers are written as JSON strings, the form in which this item data is stored.
        const std::string json = R"({"slash":"40","attribute_list":["slash"],"level":"4","rarity":"3",)"
                                 R"("name":"Ember Edge","type":"weapon","weapon-type":"sword","attack":"20"})";
        const int id = static_cast<int>(Storage::AddItem2Inventory("Ember Edge", json, 1, true));
        // A weapon is equipped by its storage id, so it must be added to the inventory first; 0 is
        // the slot.
        Quarn::Item::Weapons::usecase::WeaponSlotAccess().SetItem(id, 0);
    }
    static Object& MakeLabel() {
        Object& o = Object::Create("TurnDebugText");
        // The label is added before the component that writes to it.
        o.AddComponent<Engine::Ui::Label>();
        o.AddComponent<Quarn::Dev::TurnDebugText>();
        return o;
    }
};

TEST_F(TurnDebugTextTest, ShowsWhoseTurnItIsAndItsPhaseThroughATurn) {
    // Declared before the label is made, since without it the display removes itself.
    Engine::Settings::Get().DeclareBool("developer", true);
    Object& label = MakeLabel();
    Frame();
    EXPECT_EQ(TextOf(label), "") << "no battle yet";
    EquipSword();
    player->SetHP(500);
    EnemyMapObject& enemy = MakeEnemy();
    battle->SetEnemy(&enemy);
    ASSERT_TRUE(battle->TryStartBattle(false));
    // This frame lets the display write the opening text before the attack is pressed.
    Frame();
    battle->Attack2EnemyButton();
    // No frame has run since the button press, so the first entry is still the player's thinking
    // phase.
    std::vector<std::string> seen{TextOf(label)};
    // Only changes are recorded, until five texts are seen. The limit of 150 frames makes a stuck
    // battle fail the comparison instead of looping for ever.
    for (int frame = 0; frame < 150 && seen.size() < 5; ++frame) {
        Frame();
        if (seen.back() != TextOf(label)) seen.push_back(TextOf(label));
    }
    EXPECT_THAT(seen, testing::ElementsAre("PlayerTurn=True, Phase=think", "PlayerTurn=True, Phase=action",
                                           "PlayerTurn=False, Phase=think", "PlayerTurn=False, Phase=action",
                                           "PlayerTurn=True, Phase=think"));
}

TEST_F(TurnDebugTextTest, TakesItselfAwayOutsideTheDevelopersGame) {
    // The handle turns false once the object is destroyed, where a plain reference would be left
    // dangling.
    Engine::Handle<Object> label(MakeLabel());
    Frame();
    Frame();
    EXPECT_FALSE(label);
}

}  // namespace
