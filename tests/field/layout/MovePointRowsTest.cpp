/*
 * Checks when doorway joins are written to the field's database and what a later visit makes of
 * them. Build sets up a fresh world around the same field name, and the stored rows outlive it
 * within a test, so a second Build acts as a revisit. Run has the manager restore or draw the
 * joins. The tests then compare the hall's partner in the world with the rows in the database.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/db/DBHelper.h"
#include "app/db/TempDataFolder.h"
#include "field/FieldManager.h"
#include "field/FieldObject.h"
#include "field/layout/MovePoint.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace {

using Engine::Object;
using Quarn::Field::FieldManager;
using Quarn::Field::FieldObject;
using Quarn::Field::FieldType;
using Quarn::Field::MovePoint;

// A hall whose one doorway joins one of four rooms; each doorway end is a stored field object.
class MovePointRowsTest : public TempDataFolderTest {
  protected:
    // Resets the world but not the rows, and the field name is fixed, so builds of different types
    // and seeds within one test meet the same stored joins.
    void Build(FieldType type, std::int32_t seed) {
        Engine::World::Get().Reset();
        FieldDB::FieldParam param;
        param.fieldName = "glade";
        param.type = type;
        param.seed = seed;
        manager_ = &Object::Create("Manager").AddComponent<FieldManager>();
        manager_->SetFieldParam(param);
        // The folder has to exist before the table's file can be created in it.
        std::filesystem::create_directories(FieldDB::ObjectDBFile("glade").parent_path());
        // Runs on each build and must leave the rows of an earlier one in place; the revisit below
        // depends on that.
        FieldManager::CreateFieldObjectTable(FieldManager::CurrentFieldDBPath());
        Door(Object::Create("hall"), "hall_door", true);
        for (int k = 0; k < 4; ++k) {
            auto& room = Object::Create("room" + std::to_string(k));
            room.SetPosition({20.0f * (k + 1), 0, 0});
            Door(room, "room" + std::to_string(k) + "_door", false);
        }
        Engine::World::Get().Frame(1.0 / 30);
    }
    // The doorways all wait in group 1. The hall's is the one active end, so the seed alone
    // decides which of the rooms it gets.
    static void Door(Object& room, const std::string& name, bool osu) {
        auto& o = Object::Create(name, &room);
        o.AddComponent<FieldObject>().Init(-1, FieldObject::Type::move_point, "");
        auto& point = o.AddComponent<MovePoint>();
        point.osu = osu;
        point.groupList = {1};
        point.parrentRoom = &room;
    }
    // Gives an empty string while the hall's doorway is not joined, which the tests use as the
    // sign of no partner.
    std::string HallPartner() const {
        auto* hall = Engine::World::Get().Find("hall/hall_door")->GetComponent<MovePoint>();
        return hall->PairPoint() ? hall->PairPoint()->Name() : "";
    }
    // Returns the json texts in the order they are read, and checks on the way that each row is a
    // doorway's.
    std::vector<std::string> StoredRows() const {
        std::vector<std::string> out;
        for (const auto& info : FieldManager::GetFieldObjectInfoArrayFromDB(FieldManager::CurrentFieldDBPath())) {
            EXPECT_EQ(info.objType, FieldObject::Type::move_point);
            EXPECT_EQ(info.resourcePath, "dummy");
            out.push_back(info.json);
        }
        return out;
    }
    void Run() { manager_->InitMovePoints(FieldManager::GetFullPath4AccessFieldDB(true)); }

    // Belongs to the current world: each Build resets that world and sets this anew.
    FieldManager* manager_ = nullptr;
};

TEST_F(MovePointRowsTest, AForestStoresItsJoinsOnceAndARevisitRestoresThemBeforeAnyDraw) {
    Build(FieldType::forest_dungeon, 11);
    Run();
    const std::string partner = HallPartner();
    ASSERT_FALSE(partner.empty());
    // A join takes two rows, one from each side, the hall's first. With room2_door as partner, the
    // first row names hall_door with room2_door and the second the reverse.
    EXPECT_EQ(StoredRows(), (std::vector<std::string>{R"({"name":"hall_door","pairName":")" + partner + R"("})",
                                                      R"({"name":")" + partner + R"(","pairName":"hall_door"})"}));

    // A seed that would join another room, had nothing been stored.
    std::int32_t other = 12;
    // A castle ignores the rows the forest left, so its partner is the bare draw of the seed. The
    // search has no upper bound and ends at the first seed that picks another of the four rooms.
    for (;; ++other) {
        Build(FieldType::castle_dungeon, other);
        Run();
        if (HallPartner() != partner) break;
    }
    // These are still the forest's two rows; the castles tried in the loop added none.
    EXPECT_TRUE(StoredRows().size() == 2u) << "a castle writes no rows";

    Build(FieldType::forest_dungeon, other);
    Run();
    EXPECT_EQ(HallPartner(), partner) << "the stored join holds whatever the seed draws";
    EXPECT_EQ(StoredRows().size(), 2u) << "nothing is stored twice";
}

TEST_F(MovePointRowsTest, AStoredJoinWhoseDoorwayHasGoneIsDeletedAndDrawnAfresh) {
    Build(FieldType::forest_dungeon, 5);
    // Written before the joins are made, as if left by an earlier visit. No doorway here is called
    // old_cellar_door, so the row cannot be restored.
    DBHelper::Insert(FieldManager::CurrentFieldDBPath(),
                     "insert into field_object (pos_json, rot_json, scale_json, type, resource_path, json) values "
                     "('', '', '', 'move_point', 'dummy', ?)",
                     {DBValue(std::string(R"({"name":"hall_door","pairName":"old_cellar_door"})"))});
    Run();
    EXPECT_FALSE(HallPartner().empty()) << "joined afresh";
    const auto rows = StoredRows();
    // One stale row and two new ones would make three, so a count of 2 shows that the old row was
    // deleted and not just passed over.
    ASSERT_EQ(rows.size(), 2u) << "the stale row went, the new joins came";
    for (const auto& json : rows) EXPECT_EQ(json.find("old_cellar_door"), std::string::npos) << json;
}

TEST_F(MovePointRowsTest, WithMoreThanAThousandDoorwaysTheJoinsAreDrawnButNotStored) {
    Build(FieldType::forest_dungeon, 3);
    // 996 more rooms of one waiting end each: 1001 ends in all.
    for (int k = 4; k < 1000; ++k) {
        auto& room = Object::Create("room" + std::to_string(k));
        Door(room, "room" + std::to_string(k) + "_door", false);
    }
    Engine::World::Get().Frame(1.0 / 30);
    Run();
    // The number of ends stops only the storing. The hall is joined as usual, so a revisit would
    // have no rows to restore it from.
    EXPECT_FALSE(HallPartner().empty());
    EXPECT_TRUE(StoredRows().empty());
}

}  // namespace
