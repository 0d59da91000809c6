/*
 * Checks how a player leaves a dungeon: through the window that asks about it, or by a forced
 * retreat. Each haul starts in the default storage place of the dungeon's own database. A retreat
 * moves it to the lost place of that same database, while the exit moves it to the storage
 * outside. Tests fill the dungeon bag, trigger a way out, then compare the rows of these places
 * and the scene waiting to load. A last test covers the percent text of the loading screen.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/db/DBHelper.h"
#include "app/registry/SceneChangeService.h"
#include "app/sound/SpeakerPaths.h"
#include "dialogs/Dialogs.h"
#include "field/FieldManager.h"
#include "field/FieldPlayer.h"
#include "field/PlayerFieldLocationSaver.h"
#include "items/Item.h"
#include "items/Storage.h"
#include "items/loot/LootTest.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/ui/Label.h"
#include "ui/UIManager.h"
#include "ui/fields/DungeonEscapeUI.h"
#include "windows/title/LoadingCanvas.h"

namespace {

using Engine::Object;
using Mode = DungeonEscapeUI::Mode;

// A shared dungeon with its own storage database; the bag is empty.
class DungeonEscapeTest : public LootTest {
  protected:
    // The empty "Main" scene gives the window's world map button a scene to load. The field
    // manager is then described as standing in a shared cave whose storage is db_. Open takes no
    // database path, so the window has to learn from this manager which bag to empty.
    void SetUp() override {
        LootTest::SetUp();
        Quarn::Dialogs::RegisterTemplates();
        RegisterLoadingCanvas();
        UIManager::RegisterTemplates();
        Engine::World::Get().RegisterScene("Main", [](Engine::Scene&) {});
        db_ = DBHelper::GenDBFullPath("cave_dungeon7.3.sqlite");
        Storage::CreateStorageTable(db_);
        field_ = &Object::Create("FieldManager").AddComponent<Quarn::Field::FieldManager>();
        field_->SetCurrentFieldType(Quarn::Field::FieldType::cave_dungeon);
        field_->SetState(Quarn::Field::FieldState::share);
        field_->SetStorageDBFullPath(db_);
    }
    // "name:count" of every row of a place, in row order.
    std::vector<std::string> Rows(std::string_view place, const std::string& db) const {
        // Row order is kept, so a test can tell which items were moved first. An empty db argument
        // reads the storage outside the dungeon, while db_ reads the dungeon's own.
        std::vector<std::string> rows;
        for (const auto& info : Quarn::Item::Item::GetAllItemInfo(db, place))
            rows.push_back(info.name + ":" + std::to_string(info.num));
        return rows;
    }
    using V = std::vector<std::string>;

    std::string db_;
    Quarn::Field::FieldManager* field_ = nullptr;
};

TEST_F(DungeonEscapeTest, ARetreatLeavesOnlyTheLatestHaulBehind) {
    // This first haul exists to be lost: the next retreat must clear the two rations out of the
    // lost place before it puts its own rows there.
    Storage::AddItem("ration", "", 2, false, Storage::DefaultStoragePlace, db_);
    EXPECT_TRUE(DungeonEscapeUI::LeaveItemsBehind(db_));
    Storage::AddItem("hp_potion", "", 3, false, Storage::DefaultStoragePlace, db_);
    Storage::AddItem("wood", "", 4, false, Storage::DefaultStoragePlace, db_);
    // Wood takes no bag room, yet it is left behind here because it travels with potions. The lost
    // place ends with 3 potions and 4 wood, without the earlier rations.
    EXPECT_TRUE(DungeonEscapeUI::LeaveItemsBehind(db_));
    EXPECT_EQ(Rows(Storage::LostItemPlace, db_), (V{"hp_potion:3", "wood:4"}));
    EXPECT_EQ(Rows(Storage::DefaultStoragePlace, db_), V{});

    // Only what takes no room in the bag: nothing is left behind, and the old haul is gone all the same.
    Storage::AddItem("wood", "", 5, false, Storage::DefaultStoragePlace, db_);
    // The false result says nothing was left behind, so the wood stays in the dungeon bag. The
    // lost place is emptied even so, which means a caller can't read false as "nothing changed".
    EXPECT_FALSE(DungeonEscapeUI::LeaveItemsBehind(db_));
    EXPECT_EQ(Rows(Storage::LostItemPlace, db_), V{});
    EXPECT_EQ(Rows(Storage::DefaultStoragePlace, db_), V{"wood:5"});
}

TEST_F(DungeonEscapeTest, TheExitBringsWholeRowsOutAsFarAsTheBagHasRoom) {
    Storage::AddItem("hp_potion", "", 4, false, Storage::DefaultStoragePlace, db_);
    Storage::AddItem("ration", "", 3, false, Storage::DefaultStoragePlace, db_);
    Storage::AddItem("torch", "", 1, false, Storage::DefaultStoragePlace, db_);
    // The second argument is free room counted in rows, not in single items. With room for 2, all
    // 4 potions and all 3 rations come out, and the torch in the third row stays. The result is
    // the number of rows moved.
    EXPECT_EQ(DungeonEscapeUI::BringItemsOut(db_, 2), 2);
    EXPECT_EQ(Rows(Storage::DefaultStoragePlace, {}), (V{"hp_potion:4", "ration:3"}));
    EXPECT_EQ(Rows(Storage::DefaultStoragePlace, db_), V{"torch:1"});
    // With no room the call moves nothing and leaves the last row whole in the dungeon.
    EXPECT_EQ(DungeonEscapeUI::BringItemsOut(db_, 0), 0);
    EXPECT_EQ(Rows(Storage::DefaultStoragePlace, db_), V{"torch:1"});
}

TEST_F(DungeonEscapeTest, AHaulOfOnlyMaterialsComesOutThroughTheExit) {
    Storage::AddItem("wood", "", 6, false, Storage::DefaultStoragePlace, db_);
    // Wood alone is no haul for a retreat, but the entrance mode must still carry it out. A
    // shortcut that skipped bags holding just materials would lose the player's 6 wood here.
    DungeonEscapeUI::Open(Mode::entrance, "")->OnBack2WorldmapButton();
    EXPECT_EQ(Rows(Storage::DefaultStoragePlace, {}), V{"wood:6"});
    EXPECT_EQ(Rows(Storage::DefaultStoragePlace, db_), V{});
    // The scene change is merely queued at this point; it takes a frame to happen. That is why the
    // databases and the last sound can be checked right after the button.
    EXPECT_EQ(Engine::World::Get().PendingSceneLoad(), "Main");
    EXPECT_EQ(speaker_.sounds.back(), SpeakerPaths::runAwaySE);
}

TEST_F(DungeonEscapeTest, ASecondRetreatInTheSameSceneKeepsTheFirstOnesHaul) {
    Storage::AddItem("hp_potion", "", 2, false, Storage::DefaultStoragePlace, db_);
    // Both windows are opened before either button is pressed, so the second can't notice the
    // first retreat while it opens. It has to find out when its own button is pressed.
    DungeonEscapeUI* first = DungeonEscapeUI::Open(Mode::escape, "");
    DungeonEscapeUI* second = DungeonEscapeUI::Open(Mode::escape, "");
    first->OnBack2WorldmapButton();
    // If this second press emptied the bag again, it would find no potions, clear the lost place
    // as every retreat does, and so destroy the first haul.
    second->OnBack2HomeButton();
    EXPECT_EQ(Rows(Storage::LostItemPlace, db_), V{"hp_potion:2"});
    EXPECT_EQ(speaker_.sounds.back(), SpeakerPaths::runAwaySE);
}

TEST_F(DungeonEscapeTest, CancelChangesNothing) {
    Storage::AddItem("hp_potion", "", 2, false, Storage::DefaultStoragePlace, db_);
    DungeonEscapeUI* window = DungeonEscapeUI::Open(Mode::escape, "Leave?");
    EXPECT_EQ(window->msgText->GetText(), "Leave?");
    window->OnCancel();
    // A few frames have to pass before the closed window is gone from the world and Find returns
    // null.
    Run(0.1);
    EXPECT_EQ(Engine::World::Get().Find("DungeonEscapeCanvas"), nullptr);
    EXPECT_EQ(Rows(Storage::DefaultStoragePlace, db_), V{"hp_potion:2"});
    // An empty name means that no scene load was asked for.
    EXPECT_EQ(Engine::World::Get().PendingSceneLoad(), "");
}

// A monster may come at the player while the window asks: the battle that begins takes the window with it, so that
// it neither covers the battle's commands nor leads out of the dungeon in the middle of the fight.
TEST_F(DungeonEscapeTest, ABattleBegunUnderTheWindowClosesIt) {
    auto& ui = Object::Create("UIManager").AddComponent<UIManager>();
    // Both modes are tried, since the battle must close the window whether it was opened to escape
    // or at the entrance.
    for (const Mode mode : {Mode::escape, Mode::entrance}) {
        DungeonEscapeUI::Open(mode, "Leave?");
        // The window is first shown to be there, so that its absence after the battle starts is
        // the work of OnStartBattleSetting.
        Run(0.1);
        ASSERT_NE(Engine::World::Get().Find("DungeonEscapeCanvas"), nullptr);
        ui.OnStartBattleSetting();
        Run(0.1);
        EXPECT_EQ(Engine::World::Get().Find("DungeonEscapeCanvas"), nullptr);
    }
}

// Follows three retreats: the first leaves a drop and a haul, the second is ignored because a
// scene load is already waiting, and the third, after that load, replaces both. The ration added
// before the ignored retreat is what the third one leaves behind.
TEST_F(DungeonEscapeTest, AForcedRetreatDropsTheHaulWhereThePlayerFellOnceAScene) {
    auto param = field_->FieldParam();
    param.fieldName = "cave_dungeon7.3";
    field_->SetFieldParam(param);
    // SQLite creates a missing file but not its folder, so the folder has to be there before the
    // table is made.
    std::filesystem::create_directories(FieldDB::ObjectDBFile(param.fieldName).parent_path());
    Quarn::Field::FieldManager::CreateFieldObjectTable(Quarn::Field::FieldManager::CurrentFieldDBPath());
    Engine::Templates::Register(Quarn::Field::FieldManager::DungeonLostDropPrefabResPath,
                                [](Object& o) { o.AddComponent<Quarn::Field::FieldObject>(); });
    Engine::World::Get().RegisterScene("House", [](Engine::Scene&) {});
    Object& player = Object::Create("FieldPlayer");
    player.AddComponent<Quarn::Field::FieldPlayer>();
    player.SetPosition({4, 0, -2});
    // A location saved earlier at (1, 1) differs from where the player stands, at (4, -2). The
    // drop must use the latter, and the saved location must be gone after the retreat.
    Quarn::Field::PlayerFieldLocationSaver::Save({1, 0, 1}, param.fieldName);
    // Each stored field object is read back as type@x,z with the height left out, so a drop at (4,
    // 0, -2) reads "dungeon_drop@4,-2".
    auto drops = [] {
        std::vector<std::string> out;
        for (const auto& row : Quarn::Field::FieldManager::GetFieldObjectInfoArrayFromDB(
                 Quarn::Field::FieldManager::CurrentFieldDBPath()))
            out.push_back(fmt::format("{}@{},{}", Engine::EnumName(row.objType), row.pos.x, row.pos.z));
        return out;
    };

    Storage::AddItem("hp_potion", "", 3, false, Storage::DefaultStoragePlace, db_);
    Quarn::Field::FieldManager::EscapeFromDungeon();
    EXPECT_EQ(Rows(Storage::LostItemPlace, db_), V{"hp_potion:3"});
    EXPECT_EQ(drops(), V{"dungeon_drop@4,-2"});
    EXPECT_FALSE(Quarn::Field::PlayerFieldLocationSaver::ExistLocationData());
    // A forced retreat leads to the house, unlike the window's world map button, which leads to
    // "Main".
    EXPECT_EQ(Engine::World::Get().PendingSceneLoad(), "House");

    // A second retreat before the house loads, or the escape dialog's, would lose the first one's drop: neither does
    // anything.
    Storage::AddItem("ration", "", 1, false, Storage::DefaultStoragePlace, db_);
    // Neither this call nor the window's button may touch the bag, so the ration stays in it for
    // the later visit. The waiting load of "House" must not be swapped for "Main" either.
    Quarn::Field::FieldManager::EscapeFromDungeon();
    DungeonEscapeUI::Open(Mode::escape, "")->OnBack2WorldmapButton();
    EXPECT_EQ(Rows(Storage::LostItemPlace, db_), V{"hp_potion:3"});
    EXPECT_EQ(drops(), V{"dungeon_drop@4,-2"});
    EXPECT_EQ(Engine::World::Get().PendingSceneLoad(), "House");

    // The next retreat, in a later visit, replaces the drop and its items.
    Engine::World::Get().Frame(1.0 / 30);
    // The frame above carried out the scene load, so the field manager and the player are made
    // anew. The databases live on disk and keep the first drop and the ration.
    field_ = &Object::Create("FieldManager").AddComponent<Quarn::Field::FieldManager>();
    field_->SetFieldParam(param);
    field_->SetStorageDBFullPath(db_);
    Object& drop = *Engine::Templates::Instantiate(Quarn::Field::FieldManager::DungeonLostDropPrefabResPath);
    // The first drop as the visit built it from its row.
    drop.GetComponent<Quarn::Field::FieldObject>()->Init(1, Quarn::Field::FieldObject::Type::dungeon_drop, "");
    Object& again = Object::Create("FieldPlayer");
    again.AddComponent<Quarn::Field::FieldPlayer>();
    again.SetPosition({-3, 0, 5});
    Quarn::Field::FieldManager::EscapeFromDungeon();
    EXPECT_EQ(Rows(Storage::LostItemPlace, db_), V{"ration:1"});
    // One row remains: the old drop at (4, -2) was removed and not merely joined by the new one.
    EXPECT_EQ(drops(), V{"dungeon_drop@-3,5"});
}

TEST(GeneralFieldLoadUI, TheProgressIsAWholePercent) {
    // The percent is cut off, not rounded: 0.499 gives 49. This way 100% appears when loading is
    // really complete.
    for (auto [share, text] :
         {std::pair{0.0f, "Now Loading...\n0%"}, {0.499f, "Now Loading...\n49%"}, {1.0f, "Now Loading...\n100%"}})
        EXPECT_EQ(GeneralFieldLoadUI::GenProgressText(share), text);
}

}  // namespace
