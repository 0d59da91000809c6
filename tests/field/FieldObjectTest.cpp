/*
 * Checks how a field object's row is written, read back, updated and deleted, and how the field
 * manager decides on placing items and conquering dungeons. The fixture's tests start from an
 * empty world, one FieldManager for the field "plot" and an object table in a temporary data
 * folder. A test usually builds an object, calls FieldObject on it and then reads the rows from
 * the database, so it compares what was stored and not what the component remembers. Components
 * with state are added before Init or Insert2DB, because those calls use what already sits on the
 * object.
 */
#include <gtest/gtest.h>

#include "app/db/DBHelper.h"
#include "app/db/TempDataFolder.h"
#include "field/FieldInterfaces.h"
#include "field/FieldManager.h"
#include "field/FieldObject.h"
#include "field/db/FieldObjectService.h"
#include "field/scene/FieldKindRegistry.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"

using Engine::Object;
using Quarn::Field::FieldManager;
using Quarn::Field::FieldObject;
using Type = FieldObject::Type;

namespace {

// A kind with a stored state: how many times it was watered.
class Watered : public Engine::Component, public Quarn::Field::IParamJSON {
  public:
    // The tests compare the stored text character by character, so even a space added here would
    // break them.
    std::string DumpJSON() override { return "{\"times\":" + std::to_string(times) + "}"; }
    void LoadJSON(const std::string& json) override {
        loaded = json;
        // Reads the number after the first colon: in {"times":9} the colon is at index 8,
        // substr(9) gives "9}", and std::stoi stops at the brace and returns 9. Text without a
        // number there makes std::stoi throw.
        times = std::stoi(json.substr(json.find(':') + 1));
    }
    // Differs from the 5 and 9 the tests write, so an untouched default cannot pass for a stored
    // value.
    int times = 2;
    std::string loaded;
};

// Has no IParamJSON and no data; the tests only count how many of it an object or the world holds.
class Marker : public Engine::Component {};

class FieldObjectTest : public TempDataFolderTest {
  protected:
    void SetUp() override {
        TempDataFolderTest::SetUp();
        Engine::World::Get().Reset();
        FieldDB::FieldParam param;
        param.fieldName = "plot";
        manager_ = &Object::Create("Manager").AddComponent<FieldManager>();
        // The field name has to be set before CurrentFieldDBPath is asked for, and the folder made
        // before the table is created in it.
        manager_->SetFieldParam(param);
        std::filesystem::create_directories(FieldDB::ObjectDBFile("plot").parent_path());
        FieldManager::CreateFieldObjectTable(FieldManager::CurrentFieldDBPath());
    }
    void TearDown() override { Engine::World::Get().Reset(); }

    // Queries the database anew on each call, so a result taken before an update does not show
    // that update.
    std::vector<Quarn::Field::FieldObjectInfo> Rows() {
        return FieldManager::GetFieldObjectInfoArrayFromDB(FieldManager::CurrentFieldDBPath());
    }

    FieldManager* manager_ = nullptr;
};

// 1e-4 radians is about 0.00573 degrees. So -0.005 is within the limit and stays, while -0.006 is
// past it and gains 360. At the top the limit is about 359.9943: 359.99 stays, but 359.995 loses
// 360 and becomes -0.005.
TEST(FieldObjectRotation, AnglesAreStoredBetween0And360) {
    // The limits lie 1e-4 radians outside the range, so a hair below 0 stays where it is.
    for (auto [given, stored] : {std::pair{-90.0f, 270.0f},
                                 {0.0f, 0.0f},
                                 {-0.005f, -0.005f},
                                 {-0.006f, 359.994f},
                                 {359.99f, 359.99f},
                                 {359.995f, -0.005f},
                                 {180.0f, 180.0f}})
        EXPECT_NEAR(FieldObject::NormalizeAngle(given), stored, 1e-3f) << given;
}

TEST_F(FieldObjectTest, ARowRoundTripsWithPlaceTurnScaleTypePathAndState) {
    Object& o = Object::Create("Crop");
    o.SetPosition({1.5f, 0.25f, -3});
    // The turn of -90 is expected back as 270, since the stored angles are normalized.
    o.SetEulerAngles({0, -90, 0});
    o.SetLocalScale(glm::vec3(2, 1, 0.5f));
    auto& field = o.AddComponent<FieldObject>();
    auto& water = o.AddComponent<Watered>();
    field.Init(-1, Type::crop, "");
    // LoadJSON would throw on empty text, as std::stoi finds no digits, so Init has to skip the
    // call and not pass the text on.
    EXPECT_EQ(water.loaded, "") << "an empty json leaves the designer's values";
    water.times = 5;
    // Init was given -1, the id of an object without a row; Insert2DB returns the new row's id and
    // also keeps it in the component.
    const std::int64_t id = field.Insert2DB("Prefabs/Field/Crop/Carrot");
    EXPECT_EQ(field.ObjID(), id);

    auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].id, id);
    EXPECT_NEAR(rows[0].pos.x, 1.5f, 1e-5f);
    EXPECT_NEAR(rows[0].pos.z, -3.0f, 1e-5f);
    EXPECT_NEAR(rows[0].rot.y, 270.0f, 1e-3f);
    EXPECT_NEAR(rows[0].scale.z, 0.5f, 1e-6f);
    EXPECT_EQ(rows[0].objType, Type::crop);
    EXPECT_EQ(rows[0].resourcePath, "Prefabs/Field/Crop/Carrot");
    EXPECT_EQ(rows[0].json, R"({"times":5})");

    water.times = 9;
    field.UpdateJSON2DB();
    EXPECT_EQ(Rows()[0].json, R"({"times":9})");

    // A copy built from the row takes the state back.
    Object& again = Object::Create("Again");
    // Watered comes first, because Init hands the json to the state component that is already
    // there.
    again.AddComponent<Watered>();
    again.AddComponent<FieldObject>().Init(rows[0].id, rows[0].objType, Rows()[0].json);
    EXPECT_EQ(again.GetComponent<Watered>()->times, 9);
}

TEST_F(FieldObjectTest, RowsReadTheirTypeByNameAndAnEmptyOneAsNone) {
    const std::string db = FieldManager::CurrentFieldDBPath();
    // Written with plain SQL, since Insert2DB takes its type from the enum and could not store an
    // unknown name. The rotation '{}' also shows that a row lacking its coordinates can still be
    // read.
    for (const char* type : {"chest", "", "no_such_type"})
        DBHelper::ExeQuery(db,
                           "insert into field_object (pos_json, rot_json, scale_json, type, resource_path, json) "
                           "values ('{\"x\":1,\"y\":2,\"z\":3}', '{}', '{\"x\":1,\"y\":1,\"z\":1}', ?, 'p', '')",
                           {std::string(type)});
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].objType, Type::chest);
    EXPECT_EQ(rows[1].objType, Type::none);
    EXPECT_EQ(rows[2].objType, Type::none);
    EXPECT_EQ(rows[0].pos, glm::vec3(1, 2, 3));
    // The service returns positions whatever the type, so the two rows read as none are included.
    EXPECT_EQ(
        Quarn::Field::DB::FieldObjectService::GetFieldObjectPosArray(FieldManager::GetFullPath4AccessFieldDB(true)),
        (std::vector<glm::vec3>{{1, 2, 3}, {1, 2, 3}, {1, 2, 3}}));
}

TEST_F(FieldObjectTest, KindsWithoutStateStoreEmptyTextAndTwoStatesStoreNothing) {
    Object& plain = Object::Create("Fence");
    auto& fence = plain.AddComponent<FieldObject>();
    fence.Init(-1, Type::fence, "");
    fence.Insert2DB("Prefabs/Field/Fence");
    fence.UpdateJSON2DB();
    EXPECT_EQ(Rows()[0].json, "");

    Object& twice = Object::Create("Twice");
    twice.AddComponent<Watered>();
    twice.AddComponent<Watered>();
    auto& field = twice.AddComponent<FieldObject>();
    // With two state components it is unclear whose json belongs in the single column, so
    // Insert2DB throws before it writes; the one row left is the fence's.
    EXPECT_THROW(field.Insert2DB("Prefabs/Field/Twice"), std::logic_error);
    EXPECT_EQ(Rows().size(), 1u) << "nothing of the faulty object was stored";
}

TEST_F(FieldObjectTest, DeleteRemovesTheRowAndTheObjectAndLeavesUnstoredRowsAlone) {
    Object& a = Object::Create("A");
    auto& stored = a.AddComponent<FieldObject>();
    stored.Insert2DB("Prefabs/Field/A");
    Object& b = Object::Create("B");
    b.AddComponent<FieldObject>().Insert2DB("Prefabs/Field/B");
    Object& c = Object::Create("C");
    auto& never = c.AddComponent<FieldObject>();
    EXPECT_EQ(never.ObjID(), -1);

    // Deleting has to clear this pointer too, or the manager would go on pointing at an object
    // about to be destroyed.
    manager_->SetClickedObject(&a);
    stored.Delete(true);
    never.Delete(true);
    EXPECT_EQ(manager_->ClickedObject(), nullptr) << "the deleted object is no longer the tapped one";
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0].resourcePath, "Prefabs/Field/B");
    // Delete only queues the destruction, which is why a and c can still be read here. The object
    // with id -1 is queued as well, though it has no row to remove.
    EXPECT_TRUE(a.IsDestroyQueued());
    EXPECT_TRUE(c.IsDestroyQueued());
}

TEST_F(FieldObjectTest, ARowsTypeBringsItsKindOnlyWhenTheTemplateLacksIt) {
    // Registered before Init, which looks up the kind for farm_land under this name. The registry
    // is static, so the test clears it at its end.
    Quarn::Field::Scene::FieldKindRegistry::Register<Marker>("FieldFarmLand");
    Object& bare = Object::Create("Bare");
    bare.AddComponent<FieldObject>().Init(3, Type::farm_land, "");
    EXPECT_EQ(bare.GetComponents<Marker>().size(), 1u);

    Object& made = Object::Create("Made");
    made.AddComponent<Marker>();
    made.AddComponent<FieldObject>().Init(4, Type::farm_land, "");
    EXPECT_EQ(made.GetComponents<Marker>().size(), 1u) << "the template's own component is kept, never doubled";

    Object& other = Object::Create("Other");
    other.AddComponent<FieldObject>().Init(5, Type::chest, "");
    EXPECT_EQ(other.GetComponent<Marker>(), nullptr);
    Quarn::Field::Scene::FieldKindRegistry::Clear();
}

TEST_F(FieldObjectTest, MakeInstanceWantsAFieldObjectOnTheTemplate) {
    Engine::Templates::Register("Prefabs/Field/Test/Good",
                                [](Object& o) { o.AddComponent<FieldObject>().SetObjType(Type::exit); });
    // This template builds an object without a FieldObject, which MakeInstance answers with
    // std::logic_error and not with a null pointer.
    Engine::Templates::Register("Prefabs/Field/Test/Bad", [](Object&) {});
    FieldObject* made = FieldObject::MakeInstance("Prefabs/Field/Test/Good", {1, 0, 2}, {0, 90, 0});
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->ObjID(), -1);
    EXPECT_EQ(made->ObjType(), Type::exit);
    EXPECT_NEAR(made->Owner().Position().z, 2.0f, 1e-5f);
    EXPECT_THROW(FieldObject::MakeInstance("Prefabs/Field/Test/Bad", {}, {}), std::logic_error);
    Engine::Templates::Clear();
}

}  // namespace

#include "field/ObjectCountUpService.h"
#include "items/Storage.h"

namespace {

TEST_F(FieldObjectTest, CountsStopAtTheLimitAndSayWhetherMoreStand) {
    for (int i = 0; i < 3; ++i) Object::Create("Point").AddComponent<Marker>();
    // Would be the fourth Marker. If inactive objects counted, the limit of 3 would report that
    // more stand.
    Object::Create("Hidden").AddComponent<Marker>().Owner().SetActive(false);
    // Reaching the limit exactly is not enough for IsReachLimit: 3 found with limit 3 gives false,
    // while limit 2 stops at 2 and gives true because a third stands.
    for (auto [limit, found, reached] : {std::tuple{5, 3, false}, {3, 3, false}, {2, 2, true}}) {
        Quarn::Field::ObjectCountUpService counter(limit);
        EXPECT_FALSE(counter.IsComplete);
        counter.Count<Marker>();
        EXPECT_TRUE(counter.IsComplete);
        EXPECT_EQ(counter.FoundNum, found) << limit;
        EXPECT_EQ(counter.IsReachLimit, reached) << limit;
    }
}

TEST_F(FieldObjectTest, ItemsStandInTheFarmAndInOwnFieldsUpToTheLimit) {
    struct Case {
        Quarn::Field::FieldType type;
        Quarn::Field::FieldState state;
        bool unstable;
        bool canPut;
    };
    using FT = Quarn::Field::FieldType;
    using FS = Quarn::Field::FieldState;
    // The farm takes items even when shared. A dungeon takes them only when it is own and not
    // unstable; cleared alone does not suffice.
    for (const Case& c : {Case{FT::farm, FS::share, false, true}, Case{FT::cave_dungeon, FS::share, false, false},
                          Case{FT::cave_dungeon, FS::own, false, true}, Case{FT::forest_dungeon, FS::own, true, false},
                          Case{FT::dungeon, FS::cleared, false, false}}) {
        FieldDB::FieldParam p = manager_->FieldParam();
        p.type = c.type;
        p.state = c.state;
        p.unstable = c.unstable;
        manager_->SetFieldParam(p);
        EXPECT_EQ(manager_->CanPutItem(), c.canPut) << Engine::EnumName(c.type) << " " << Engine::EnumName(c.state);
    }
    const std::string storage = FieldManager::GetFullPath4AccessFieldStorageDB(false);
    Storage::CreateStorageTable(storage);
    // 30 still allows one more and 31 does not. The last case above left a cleared dungeon, where
    // CanPutItem is false, so CanPutItemAnyMore judges the stored amount alone.
    Storage::AddItem("wood", "", 30, false, FieldManager::FieldStoragePutPlaceName, storage);
    EXPECT_TRUE(manager_->CanPutItemAnyMore()) << "30 stand: one more may";
    Storage::AddItem("stone", "", 1, false, FieldManager::FieldStoragePutPlaceName, storage);
    EXPECT_FALSE(manager_->CanPutItemAnyMore());
}

}  // namespace

namespace {

TEST_F(FieldObjectTest, ADungeonIsConqueredWhenNoEnemyStandsAndAMasterBeatenAgainKeepsItOwn) {
    using FT = Quarn::Field::FieldType;
    using FS = Quarn::Field::FieldState;
    // Starts from the manager's current record so that the field name "plot" survives, under which
    // the rows are loaded below.
    auto set = [&](FT type, FS state) {
        FieldDB::FieldParam p = manager_->FieldParam();
        p.type = type;
        p.state = state;
        p.expireTime = 1000;
        manager_->SetFieldParam(p);
    };
    Object& enemy = Object::Create("Wolf");
    enemy.SetTag(FieldManager::EnemyTag);
    set(FT::cave_dungeon, FS::share);
    EXPECT_FALSE(manager_->IsConquerable()) << "an enemy still stands";
    // Removed at once and not queued, so the tag search in the next check no longer meets the
    // enemy.
    Object::DestroyImmediate(enemy);
    for (auto [type, state, conquerable] : {std::tuple{FT::cave_dungeon, FS::share, true},
                                            {FT::cave_dungeon, FS::cleared, true},
                                            {FT::cave_dungeon, FS::own, false},
                                            {FT::farm, FS::share, false}}) {
        set(type, state);
        EXPECT_EQ(manager_->IsConquerable(), conquerable) << Engine::EnumName(type) << " " << Engine::EnumName(state);
    }

    // OnConquer and OnClear save the record, so the table must exist before either is called.
    FieldDB::CreateTable();
    set(FT::cave_dungeon, FS::cleared);
    // Turns cleared into own and replaces the expiry of 1000 with the largest signed 32-bit value.
    manager_->OnConquer();
    EXPECT_EQ(FieldDB::Load("plot").state, FS::own);
    EXPECT_EQ(FieldDB::Load("plot").expireTime, 2147483647);
    manager_->OnClear();
    EXPECT_EQ(FieldDB::Load("plot").state, FS::own) << "a master beaten again keeps the dungeon own";
    set(FT::cave_dungeon, FS::share);
    manager_->OnClear();
    EXPECT_EQ(FieldDB::Load("plot").state, FS::cleared);
}

}  // namespace
