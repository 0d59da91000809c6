/*
 * Checks that one call removes the selected rows from the map database and, with them, the objects
 * in the world that stand for them. The two sides meet by number: the select gives row ids, and a
 * tagged object belongs to the row whose id its component returns. The world is a single shared
 * instance, so the fixture empties it around each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/db/MapObjectRemoval.h"
#include "app/db/TempDataFolder.h"
#include "platform/core/Handle.h"

using testing::ElementsAre;

namespace {

class FakeMapObject : public Engine::Component {
  public:
    explicit FakeMapObject(std::int64_t id) : id_(id) {}
    std::int64_t Id() const { return id_; }

  private:
    std::int64_t id_;
};

class MapObjectRemovalTest : public TempDataFolderTest {
  protected:
    void SetUp() override {
        TempDataFolderTest::SetUp();
        Engine::World::Get().Reset();
        DBHelper::ExeQuery(DBHelper::MapDBPath(),
                           "create table map_object (id integer primary key autoincrement, type text)");
        // The new table numbers these rows from 1 in this order: enemy 1, house 2, chest 3, house
        // 4. Place takes the same numbers.
        for (const char* type : {"enemy", "house", "chest", "house"})
            DBHelper::ExeQuery(DBHelper::MapDBPath(), "insert into map_object (type) values (?)", {type});
    }
    void TearDown() override { Engine::World::Get().Reset(); }
    Engine::Object& Place(std::int64_t id) {
        auto& o = Engine::Object::Create("obj" + std::to_string(id));
        o.SetTag(std::string(kMapObjectTag));
        o.AddComponent<FakeMapObject>(id);
        return o;
    }
    const char* kHouses = "select id from map_object where type = ?";
};

TEST_F(MapObjectRemovalTest, RemovesTheSelectedRowsAndTheirObjects) {
    // The second house, row 4, gets no object, yet its row must go too. Handles can still be asked
    // about an object after its removal, which a plain reference can't.
    Engine::Handle<Engine::Object> enemy(Place(1)), house(Place(2)), chest(Place(3));
    DBHelper::DelemteMapObjectInSceneAndDB<FakeMapObject>(kHouses, {"house"});
    // One frame runs before the check, so a removal that waits for the frame to pass counts as
    // well.
    Engine::World::Get().Frame(1.0 / 30);
    EXPECT_TRUE(enemy);
    EXPECT_FALSE(house);
    EXPECT_TRUE(chest);
    EXPECT_THAT(DBHelper::Read(DBHelper::MapDBPath(), "select type from map_object order by id"),
                ElementsAre("enemy", "chest"));
}

TEST_F(MapObjectRemovalTest, ATaggedObjectWithoutAMapObjectIsAnError) {
    Place(1);
    // Has the tag but no FakeMapObject, and so no id to compare; the call throws instead of
    // passing over it.
    Engine::Object::Create("stray").SetTag(std::string(kMapObjectTag));
    EXPECT_THROW(DBHelper::DelemteMapObjectInSceneAndDB<FakeMapObject>(kHouses, {"house"}), std::logic_error);
}

}  // namespace
