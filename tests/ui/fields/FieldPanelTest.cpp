/*
 * Checks the panel that opens at a dungeon's entrance on the map: its texts, the reasons for
 * refusing entry or a warp, and what giving up a conquered dungeon does. The text and refusal
 * functions are tried directly with a record and a time. The panel itself gets just a field name
 * and looks its record up in the field database, so tests save or delete records there first. The
 * clock stands at a fixed second, which makes every remaining time exact.
 */
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "app/db/DBHelper.h"
#include "app/registry/SceneChangeService.h"
#include "app/sound/SpeakerPaths.h"
#include "dialogs/Dialogs.h"
#include "field/FieldDB.h"
#include "field/FieldManager.h"
#include "items/loot/LootTest.h"
#include "platform/core/Clock.h"
#include "platform/core/Templates.h"
#include "platform/io/Files.h"
#include "platform/ui/Label.h"
#include "ui/UIManager.h"
#include "ui/fields/FieldEntry.h"
#include "ui/fields/MapFieldUI.h"
#include "windows/title/LoadingCanvas.h"
#include "worldmap/MapObject.h"
#include "worldmap/entrances/MapLocalField.h"
#include "worldmap/spawner/MapItemGen.h"

namespace {

using Engine::Object;
using FS = Quarn::Field::FieldState;
using Quarn::UI::Fields::EnterRefusal;
using Quarn::UI::Fields::EntryRefusal;
using Quarn::UI::Fields::WarpRefusal;

constexpr std::int64_t kNow = 1'767'225'600;
// The largest 32-bit value marks a field that doesn't expire. It is the same number as the
// expire_time written as a literal in the map row of the abandon test.
constexpr std::int32_t kForever = std::numeric_limits<std::int32_t>::max();

// By default the field has an hour left and can be entered already, because an opening time of 0
// lies in the past. Each test changes just the times it is about.
FieldDB::FieldParam Record(FS state, std::int32_t expireTime = kNow + 3600, std::int32_t canEnterTime = 0) {
    FieldDB::FieldParam p;
    p.version = std::string(FieldDB::CurrentVersion);
    p.type = Quarn::Field::FieldType::cave_dungeon;
    p.state = state;
    p.genType = Quarn::Field::GenType::random;
    p.sceneName = "RandomCave";
    p.fieldName = "cave_dungeon7.3";
    p.readableName = "Misty Den";
    p.mapObjID = 7;
    p.seed = 3;
    p.expireTime = expireTime;
    p.canEnterTime = canEnterTime;
    return p;
}

// The entrance's panel over the built terms, a map database and a field database, the clock at a fixed second.
class FieldPanelTest : public LootTest {
  protected:
    // The map and field tables have to exist before a record is saved or a panel opened. The clock
    // is set so that texts such as "10 min" don't depend on when the test runs.
    void SetUp() override {
        LootTest::SetUp();
        // No field is on its way in: an earlier test may have chosen one.
        Quarn::Field::FieldManager::staticFieldParam = {};
        Engine::Clock::SetUnixTime(kNow);
        MapItemGen::InitMapObjectTable();
        FieldDB::CreateTable();
        Quarn::Dialogs::RegisterTemplates();
        RegisterLoadingCanvas();
        UIManager::RegisterTemplates();
    }
    // The record is saved before the panel opens because Open receives nothing but the name.
    // Calling this again with the same field name replaces the earlier record, which the tests use
    // to turn a shared field into an own one.
    static MapFieldUI& Panel(const FieldDB::FieldParam& record) {
        FieldDB::Save(record.fieldName, record);
        MapFieldUI* ui = MapFieldUI::Open(record.fieldName);
        EXPECT_NE(ui, nullptr);
        return *ui;
    }
    // A label that is missing gives "?", so the comparison fails with a readable text instead of a
    // null access.
    static std::string Text(const Engine::Handle<Engine::Ui::Label>& label) { return label ? label->GetText() : "?"; }
    static bool Loading() { return Engine::World::Get().Find("LoadingCanvas") != nullptr; }
};

TEST_F(FieldPanelTest, TheNameLineTellsTheStateAndWhetherTheDungeonWasVisited) {
    struct Case {
        FS state;
        bool firstVisit;
        std::string text;
    };
    // The visit line belongs to the shared state. The cleared case passes a first visit too, yet
    // its text has no such line.
    for (const Case& c : {
             Case{FS::cleared, true, "Misty Den\nCleared"},
             Case{FS::own, false, "Misty Den\nConquered"},
             Case{FS::share, true, "Misty Den\nNot yet cleared\n<color=\"red\">Never visited</color>"},
             Case{FS::share, false, "Misty Den\nNot yet cleared\nExploring"},
         })
        EXPECT_EQ(MapFieldUI::GenNameText(Record(c.state), "x", c.firstVisit), c.text) << Engine::EnumName(c.state);
    // Without a record the name can't come from it, so the message uses the field name given as
    // the second argument.
    EXPECT_EQ(MapFieldUI::GenNameText(std::nullopt, "cave_dungeon9.1", true),
              "Error: FieldDB dose not have cave_dungeon9.1");
    // A field given up by the player has no text of its own, and asking for one is treated as a
    // programming error.
    EXPECT_THROW(MapFieldUI::GenNameText(Record(FS::abandon_by_player), "x", false), std::logic_error);
}

TEST_F(FieldPanelTest, TheInfoLinesTellTheTimeLeftAndWhenTheDungeonOpens) {
    // 90000 seconds are one day of 86400 and one hour of 3600. A field that lasts forever gets an
    // empty line instead of a huge number of days.
    EXPECT_EQ(MapFieldUI::GenRemainText(Record(FS::share, kNow + 90000), kNow), "Vanishes in 1 d 1 h");
    EXPECT_EQ(MapFieldUI::GenRemainText(Record(FS::own, kForever), kNow), "");
    EXPECT_EQ(MapFieldUI::GenEnterText(Record(FS::share, kNow + 9000, kNow + 600), kNow),
              "Can't be entered for 10 min");
    // The opening second itself counts as open: a canEnterTime equal to now is no longer refused.
    EXPECT_EQ(MapFieldUI::GenEnterText(Record(FS::share, kNow + 9000, kNow), kNow), "You can enter now.");
}

// When several reasons apply, the player is told the first in a fixed order. The field that opens
// later is tried with 0 HP, and the answer is the waiting time, not the HP. The number in the
// refusal is the wait in seconds, here 60.
TEST_F(FieldPanelTest, EnteringAndWarpingAreRefusedInTheirOrder) {
    const auto open = Record(FS::share);
    const auto later = Record(FS::share, kNow + 9000, kNow + 60);
    const auto gone = Record(FS::own, kNow);
    struct Case {
        std::optional<FieldDB::FieldParam> record;
        int hp;
        std::optional<EntryRefusal> enter;
    };
    for (const Case& c : {
             Case{std::nullopt, 50, EntryRefusal{"etc/the_dungeon_dose_not_exist"}},
             Case{later, 0, EntryRefusal{"Field/cannot_enter_yet", 60}},
             Case{open, 0, EntryRefusal{"etc/need_recover_hp_to_do_the_action"}},
             Case{open, 1, std::nullopt},
         })
        EXPECT_EQ(EnterRefusal(c.record, kNow, c.hp), c.enter) << c.hp;

    // The first argument says that the player is somewhere a warp isn't allowed. It refuses even
    // with HP left and an open field.
    EXPECT_EQ(WarpRefusal(true, 50, open, kNow), EntryRefusal{"etc/cannot_use_here"});
    EXPECT_EQ(WarpRefusal(false, 0, open, kNow), EntryRefusal{"etc/need_recover_hp_to_do_the_action"});
    EXPECT_EQ(WarpRefusal(false, 50, std::nullopt, kNow), EntryRefusal{"etc/the_dungeon_dose_not_exist"});
    // This record expires exactly now and already counts as gone, so the last second of a field is
    // the one before expireTime.
    EXPECT_EQ(WarpRefusal(false, 50, gone, kNow), EntryRefusal{"etc/the_dungeon_dose_not_exist"});
    EXPECT_EQ(WarpRefusal(false, 50, later, kNow), (EntryRefusal{"Field/cannot_enter_yet", 60}));
    // The forever value has to pass the same expiry check without being refused.
    EXPECT_EQ(WarpRefusal(false, 50, Record(FS::own, kForever), kNow), std::nullopt);
}

TEST_F(FieldPanelTest, ThePanelShowsTheRecordAndOffersAbandonOnlyWhenConquered) {
    // 7200 seconds read "2 h 0 min", with the zero minutes kept, and a wait under a minute is told
    // in seconds.
    MapFieldUI& shared = Panel(Record(FS::share, kNow + 7200, kNow + 30));
    EXPECT_EQ(Text(shared.fieldNameText), "Misty Den\nNot yet cleared\n<color=\"red\">Never visited</color>");
    EXPECT_EQ(Text(shared.info1Text), "Vanishes in 2 h 0 min");
    EXPECT_EQ(Text(shared.info2Text), "Can't be entered for 30 sec");
    EXPECT_FALSE(shared.abandonBtn->ActiveSelf());

    // Once the field's own database exists it has been visited.
    Engine::Files::CreateFolder(Engine::Paths::DataDir() / "field");
    // Whether a field was visited is judged by the existence of its database file. An empty file
    // is enough, so its content isn't needed for the answer.
    Engine::Files::Replace(Engine::Paths::DataDir() / "field" / "cave_dungeon7.3.sqlite", "");
    MapFieldUI& own = Panel(Record(FS::own, kForever));
    EXPECT_EQ(Text(own.fieldNameText), "Misty Den\nConquered");
    EXPECT_EQ(Text(own.info1Text), "");
    EXPECT_TRUE(own.abandonBtn->ActiveSelf());
    EXPECT_FALSE(MapFieldUI::Open("cave_dungeon7.3")->IsFirstVisit());

    // A name without a record still opens a panel, which shows the error text in place of a name.
    MapFieldUI* missing = MapFieldUI::Open("castle_dungeon1.1");
    EXPECT_EQ(Text(missing->fieldNameText), "Error: FieldDB dose not have castle_dungeon1.1");
}

TEST_F(FieldPanelTest, AFieldWithoutARecordIsRefusedBeforeTheLoadingScreen) {
    MapFieldUI& panel = Panel(Record(FS::share));
    // The record vanishes while the panel is already open. The enter button therefore has to look
    // it up again and can't rely on what the panel showed.
    DBHelper::ExeQuery(DBHelper::FieldDBPath(), "delete from field");
    panel.OnEnterButton();
    Run(0.1);
    EXPECT_FALSE(Loading());
    ASSERT_FALSE(toast_->texts.empty());
    EXPECT_EQ(toast_->texts.back(), "This dungeon has vanished.");
    EXPECT_EQ(speaker_.sounds.back(), SpeakerPaths::ngSE1);
    // No field may be handed on to the next scene after a refusal, or a later scene load would
    // pick up a dungeon that no longer exists.
    EXPECT_TRUE(Quarn::Field::FieldManager::staticFieldParam.fieldName.empty());
}

TEST_F(FieldPanelTest, AbandoningSetsRecordRowAndExpiryToOneMomentAndRemovesTheEntrance) {
    // The row has id 7, the same as mapObjID in the record; this link is how abandoning finds the
    // map object. Its rarity has nothing to do with the change and serves to show that the rest of
    // the JSON survives.
    DBHelper::ExeQuery(DBHelper::MapDBPath(),
                       "insert into map_object (id, type, json, lat, lon, seed, expire_time) values (7, "
                       "'local_field', '{\"rarity\":\"3\",\"fieldState\":\"own\"}', 1, 2, 3, 2147483647)");
    auto& entrance = Object::Create("Entrance").AddComponent<MapLocalField>();
    entrance.Init(7, 1, 2, 3, kForever, Quarn::Field::FieldType::cave_dungeon, 2, 3, 1, "Misty Den", false);
    // The handle turns empty once its object is destroyed, so it can still be asked after the
    // entrance is gone.
    Engine::Handle<Object> entranceObject(entrance.Owner());
    MapFieldUI& panel = Panel(Record(FS::own, kForever));
    panel.Abandon();
    Run(0.1);

    // The clock stands at kNow when Abandon runs, so the record and the map row must both end
    // exactly AbandonSec later. Differing times would let one outlive the other.
    const std::int32_t until = kNow + MapFieldUI::AbandonSec;
    const FieldDB::FieldParam record = FieldDB::Load("cave_dungeon7.3");
    EXPECT_EQ(record.state, FS::abandon_by_player);
    EXPECT_EQ(record.expireTime, until);
    // The record is changed in place: state and expiry are new, while the name and the other
    // entries must be kept.
    EXPECT_EQ(record.readableName, "Misty Den");
    auto row = nlohmann::json::parse(*MapObject::GetJSONByID(7));
    EXPECT_EQ(row["fieldState"], "abandon_by_player");
    EXPECT_EQ(row["rarity"], "3");
    EXPECT_EQ(DBHelper::Read(DBHelper::MapDBPath(), "select expire_time from map_object where id = 7", {}),
              std::vector<std::string>{std::to_string(until)});
    EXPECT_FALSE(entranceObject);
    EXPECT_EQ(Engine::World::Get().Find("MapFieldCanvas"), nullptr);

    // Without a record there is nothing to give up.
    DBHelper::ExeQuery(DBHelper::FieldDBPath(), "delete from field");
    EXPECT_THROW(MapFieldUI::Open("cave_dungeon7.3")->Abandon(), std::runtime_error);
}

}  // namespace
