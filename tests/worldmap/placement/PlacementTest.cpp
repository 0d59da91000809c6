/*
 * Stores map-object rows, has the spawner place them on a flat plane and checks what then stands
 * in the world. The fixture registers a bare template for each model path, maps longitude to x and
 * latitude to z, and reports a player position that a test can move. The tests first put a row
 * through Place, which returns null when the spot or the row is refused, then look at the
 * component, position, stored rows or tagged objects. The drawn spot depends on the row's seed, so
 * several tests place a row once to learn its spot, destroy the object and build obstacles around
 * that spot. The last test goes through a whole spawn pass, whose rows wait in a queue that is
 * emptied a few per frame.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/db/DBHelper.h"
#include "app/db/MapObjectRemoval.h"
#include "battle/enemies/EnemyBattleLogic.h"
#include "field/FieldDB.h"
#include "platform/core/Templates.h"
#include "platform/map/BuildingFootprints.h"
#include "platform/map/MapFeature.h"
#include "platform/map/TileMap.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "worldmap/EnemyMapObject.h"
#include "worldmap/MapChest.h"
#include "worldmap/MapEventSymbol.h"
#include "worldmap/MapMaterial.h"
#include "worldmap/areas/MapAreaUtil.h"
#include "worldmap/camera/NearMapFeatureNameService.h"
#include "worldmap/entrances/MapLocalField.h"
#include "worldmap/objects/MapDecoration.h"
#include "worldmap/objects/MapHouse.h"
#include "worldmap/objects/MapNPC.h"
#include "worldmap/objects/MapPrayStone.h"
#include "worldmap/objects/MapSeed.h"
#include "worldmap/spawner/MapPosition.h"
#include "worldmap/spawner/SpawnerFixture.h"

namespace {

using Engine::Object;
using Quarn::WorldMap::Areas::MapAreaUtil;

// Numbers are written as strings, the form the row's JSON uses throughout. The modelpath has to be
// one of the templates registered in SetUp, because these rows are placed with that model.
constexpr const char* kEnemy = R"({"rarity":"1","alive":"1","level":"2","attack":"5","maxhp":"30","type":"slime",)"
                               R"("modelpath":"Prefabs/Enemy/Slime","name":"slime"})";

// Placement on a plain plane: a point's world position is (lon, lat) in metres, and the player stands at the origin.
class PlacementTest : public SpawnerTest {
  protected:
    // The base fixture comes first, then the field table, then an emptied template registry, so
    // that templates registered by an earlier test cannot take part.
    void SetUp() override {
        SpawnerTest::SetUp();
        FieldDB::CreateTable();
        Engine::Templates::Clear();
        std::vector<std::string> paths{"Models/map_house",
                                       "Models/map_chest",
                                       "Models/map_seed",
                                       "Prefabs/Enemy/Slime",
                                       "Prefabs/PrayStone/skill_stone",
                                       std::string(MapEventSymbol::PrefabPath),
                                       std::string(MapLocalField::PrefabPath)};
        for (auto path : MapNPC::kModelPaths) paths.emplace_back(path);
        for (MapMaterial::Type t : Engine::EnumValues<MapMaterial::Type>())
            paths.emplace_back(MapMaterial::PrefabPath(t));
        // Decoration types without a look have no path to register and are skipped.
        for (G::DecorationType d : Engine::EnumValues<G::DecorationType>())
            if (auto look = MapDecoration::LookOf(d)) paths.emplace_back(look->path);
        // The templates build nothing, so a component found on a placed object was added by the
        // placement and did not come with its model.
        for (const std::string& path : paths) Engine::Templates::Register(path, [](Object&) {});
        for (const char* area :
             {"Prefabs/Area/Village", "Prefabs/Area/Forest", "Prefabs/Area/Mountain", "Prefabs/Area/Swamp",
              "Prefabs/Area/AncientRuin", "Prefabs/Area/Snowfield", "Prefabs/Area/Shoal", "Prefabs/Area/Plane"})
            Engine::Templates::Register(area, [](Object&) {});
        // The converter receives latitude first but returns (lon, lat), so longitude becomes x and
        // latitude becomes z. One degree counts as one metre here.
        MapAreaUtil::SetWorldConverter([](double lat, double lon) { return glm::dvec2(lon, lat); });
        // The provider reads player_ afresh on every call, so a test moves the player simply by
        // assigning the field. It captures the fixture and must therefore be removed in TearDown,
        // before the fixture is gone.
        MapPosition::SetProvider([this] { return std::optional<Engine::GeoPosition>(player_); });
    }
    // The provider, the converter, the area planes and the templates are held outside the fixture,
    // so they are cleared by hand or they would reach into the next test.
    void TearDown() override {
        MapPosition::SetProvider({});
        MapAreaUtil::SetWorldConverter({});
        MapAreaUtil::ClearAllAreaPlane();
        Engine::Templates::Clear();
        SpawnerTest::TearDown();
    }

    // Stores the row and places it, at world (x, z).
    Object* Place(const std::string& type, const std::string& json, float x, float z, std::int32_t seed = 77,
                  std::int32_t expire = static_cast<std::int32_t>(kNow + 3600)) {
        // Latitude is the first argument, so z goes before x, here and in InitMapObject below. The
        // row is inserted before placement is tried, so it has been written even when the result
        // is null.
        std::int64_t id = MapItemGen::InsertMapObject(z, x, json, type, seed, expire);
        return Gen().InitMapObject(std::to_string(id), type, json, Quarn::WorldMap::Areas::FloatText(z),
                                   Quarn::WorldMap::Areas::FloatText(x), std::to_string(seed), std::to_string(expire));
    }
    // A bare tagged sphere of radius 0.5 m, with no MapObject component, stands in for something
    // already placed. Its position is the exact world point given, with nothing drawn from a seed.
    static Object& Blocker(glm::vec3 at) {
        Object& other = Object::Create("other");
        other.SetTag(std::string(kMapObjectTag));
        other.SetPosition(at);
        other.AddComponent<Engine::SphereCollider>(glm::vec3(0.0f), 0.5f);
        return other;
    }

    // Latitude first, then longitude: {0.0, 1000.0} puts the player at x = 1000, z = 0.
    Engine::GeoPosition player_{0.0, 0.0};
};

// Each kind is placed, destroyed and placed again from the same row. The second object must match
// the first exactly in position and rotation, which holds only if nothing but the row decides
// them.
TEST_F(PlacementTest, EveryKindGetsItsComponentTagAndRowAtASpotDrawnFromItsSeed) {
    struct Case {
        const char* type;
        std::string json;
        bool (*has)(const Object&);
    };
    const std::vector<Case> cases{
        {"enemy", kEnemy, [](const Object& o) { return o.GetComponent<EnemyMapObject>() != nullptr; }},
        {"level_boss", kEnemy, [](const Object& o) { return o.GetComponent<EnemyMapObject>() != nullptr; }},
        {"chest", R"({"open":"0","rarity":"4","difficulty":"1","trap":"notrap"})",
         [](const Object& o) { return o.GetComponent<MapChest>() != nullptr; }},
        {"npc", R"({"alive":"1"})", [](const Object& o) { return o.GetComponent<MapNPC>() != nullptr; }},
        {"material", R"({"alive":"1"})", [](const Object& o) { return o.GetComponent<MapMaterial>() != nullptr; }},
        {"decoration", "{}", [](const Object& o) { return o.GetComponent<MapDecoration>() != nullptr; }},
        {"pray_stone", "{}", [](const Object& o) { return o.GetComponent<MapPrayStone>() != nullptr; }},
        {"house", "{}", [](const Object& o) { return o.GetComponent<MapHouse>() != nullptr; }},
        {"seed", R"({"seed-type":"chest","grow-time":"1767229200","rarity":"3"})",
         [](const Object& o) { return o.GetComponent<MapSeed>() != nullptr; }},
        {"event_symbol", R"({"isDeleted":"False","eventID":"-1","rarity":"2"})",
         [](const Object& o) { return o.GetComponent<MapEventSymbol>() != nullptr; }},
        {"local_field",
         MapLocalField::MakeJson4Create(5, Quarn::Field::FieldState::share, Quarn::Field::FieldType::castle_dungeon,
                                        "Old Keep", 3, 1, 3, 0, false),
         [](const Object& o) { return o.GetComponent<MapLocalField>() != nullptr; }},
    };
    // The first case lands at x = -250 and the eleventh at x = 250. Steps of 50 m exceed the 25 m
    // a spot may be drawn away from its row, so the kinds keep clear of each other and all stay
    // well within 700 m of the player.
    float x = -300.0f;
    for (const Case& c : cases) {
        x += 50.0f;
        Object* placed = Place(c.type, c.json, x, 40.0f, 1000 + static_cast<int>(x));
        ASSERT_NE(placed, nullptr) << c.type;
        EXPECT_TRUE(c.has(*placed)) << c.type;
        EXPECT_TRUE(placed->CompareTag(kMapObjectTag)) << c.type;
        auto* object = placed->GetComponent<MapObject>();
        ASSERT_NE(object, nullptr) << c.type;
        EXPECT_GT(object->Id(), 0) << c.type;
        // Lon is the row's own coordinate; the object itself may stand up to 25 m further along
        // each axis, as the bounds below allow.
        EXPECT_FLOAT_EQ(object->Lon(), x) << c.type;
        // Placed again from the same row in another world, it stands at the same spot.
        const glm::vec3 at = placed->Position();
        const glm::quat turn = placed->Rotation();
        const std::int64_t id = object->Id();
        EXPECT_GE(at.x, x) << c.type;
        EXPECT_LE(at.x, x + 25.0f) << c.type;
        EXPECT_GE(at.z, 40.0f) << c.type;
        EXPECT_LE(at.z, 65.0f) << c.type;
        // Changing the global generator's state between the two placements would shift the spot or
        // the turn if either were drawn from it instead of from the row's seed.
        Engine::Random::Global().InitState(4242);
        // The first object has to go at once, since for most kinds an object on the spot would
        // refuse the second placement.
        Object::DestroyImmediate(*placed);
        // InitMapObject is called directly with the stored id, because Place would insert a second
        // row.
        Object* again =
            Gen().InitMapObject(std::to_string(id), c.type, c.json, Quarn::WorldMap::Areas::FloatText(40.0f),
                                Quarn::WorldMap::Areas::FloatText(x), std::to_string(1000 + static_cast<int>(x)),
                                std::to_string(kNow + 3600));
        ASSERT_NE(again, nullptr) << c.type;
        EXPECT_EQ(again->Position(), at) << c.type;
        EXPECT_EQ(again->Rotation(), turn) << c.type;
        Object::DestroyImmediate(*again);
    }
}

// The limit is inclusive: 700 is placed and 700.01 is refused.
TEST_F(PlacementTest, OnlyRowsWithin700UnitsOfThePlayerArePlaced) {
    EXPECT_NE(Place("house", "{}", 700.0f, 0.0f), nullptr);
    EXPECT_EQ(Place("house", "{}", 700.01f, 0.0f), nullptr);
    // The limit follows the player. From x = 1000 the house at z = -699 is 699 away and is placed,
    // while the origin, where the player stood before, is now 1000 away and is refused.
    player_ = {0.0, 1000.0};
    EXPECT_NE(Place("house", "{}", 1000.0f, -699.0f), nullptr);
    EXPECT_EQ(Place("house", "{}", 0.0f, 0.0f), nullptr);
}

// Each kind marks a spent row in its own way: alive 0, open 1, isDeleted in upper or lower case,
// or an abandoned field state. The type none is refused whatever its JSON says.
TEST_F(PlacementTest, UsedUpRowsAreNeverPlaced) {
    struct Case {
        const char* type;
        const char* json;
    };
    for (const Case& c :
         {Case{"enemy", R"({"alive":"0","modelpath":"Prefabs/Enemy/Slime"})"},
          Case{"level_boss", R"({"alive":"0","modelpath":"Prefabs/Enemy/Slime"})"},
          Case{"chest", R"({"open":"1","rarity":"3"})"}, Case{"material", R"({"alive":"0"})"},
          Case{"event_symbol", R"({"isDeleted":"TRUE","eventID":"-1","rarity":"1"})"},
          Case{"local_field", R"({"fieldType":"cave_dungeon","fieldState":"share","isDeleted":"true"})"},
          Case{"local_field", R"({"fieldType":"cave_dungeon","fieldState":"abandon_by_player"})"}, Case{"none", "{}"}})
        EXPECT_EQ(Place(c.type, c.json, 10.0f, 10.0f), nullptr) << c.type << " " << c.json;
    // A null result alone would not show that a half-built object was left behind, so the world is
    // searched for the tag as well.
    EXPECT_TRUE(Engine::World::Get().FindAllWithTag(kMapObjectTag).empty());
}

TEST_F(PlacementTest, NothingStandsOnWater) {
    // The lake hangs under an object named Water. The pond further down has the same feature and
    // the same box but no such parent, and it does not block a house.
    Object& water = Object::Create("Water");
    Object& lake = Object::Create("lake", &water);
    lake.SetPosition({100.0f, 0.0f, 100.0f});
    lake.AddComponent<Engine::Map::MapFeature>("water", "water", Engine::Map::FeatureGroup::Water);
    lake.AddComponent<Engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(20.0f, 0.1f, 20.0f));
    EXPECT_TRUE(MapItemGen::IsOnWater(110.0f, 90.0f, 0.0f, 100.0f, false));
    // A seed is refused the same way: the feature is asked for by the name of its group.
    EXPECT_TRUE(
        Quarn::WorldMap::NearMapFeatureNameService::IsOnTargetFeature("Water", 110.0f, 90.0f, 0.0f, 100.0f, false));
    // The same point asked for under another group name gives false, so the answer depends on the
    // group and not on merely hitting some feature.
    EXPECT_FALSE(
        Quarn::WorldMap::NearMapFeatureNameService::IsOnTargetFeature("Roads", 110.0f, 90.0f, 0.0f, 100.0f, false));
    EXPECT_EQ(Place("house", "{}", 110.0f, 90.0f), nullptr);
    EXPECT_EQ(Place("enemy", kEnemy, 110.0f, 90.0f), nullptr);
    EXPECT_NE(Place("house", "{}", 130.0f, 90.0f), nullptr);
    // A collider that is not a feature of the map's water does not count.
    Object& pond = Object::Create("Pond");
    pond.SetPosition({-100.0f, 0.0f, -100.0f});
    pond.AddComponent<Engine::Map::MapFeature>("water", "water", Engine::Map::FeatureGroup::Water);
    pond.AddComponent<Engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(20.0f, 0.1f, 20.0f));
    EXPECT_NE(Place("house", "{}", -100.0f, -100.0f), nullptr);
}

TEST_F(PlacementTest, AMonsterInABuildingStepsOutThroughTheNearestWall) {
    // Seed 31 with the row at the origin gives the same spot each time. This first object only
    // reveals that spot, and the buildings below are laid out relative to it.
    Object* first = Place("enemy", kEnemy, 0.0f, 0.0f, 31);
    ASSERT_NE(first, nullptr);
    const glm::vec3 spot = first->Position();
    Object::DestroyImmediate(*first);
    // A map with one tile, away from the origin, whose plans are about the tile's corner.
    Object& map = Object::Create("Map");
    map.AddComponent<Engine::Map::TileMap>();
    Object& tile = Object::Create("15/0/0", &map);
    const glm::vec2 corner(-40.0f, -30.0f);
    tile.SetPosition({corner.x, 0.0f, corner.y});
    // Takes two opposite corners as offsets from the spot and returns the four-point ring relative
    // to the tile's corner, which is how the footprints are stored. For example box(-2, -8, 10, 8)
    // is 12 m by 16 m and has the spot inside, 2 m from its west wall, 10 m from the east one and
    // 8 m from the other two.
    auto box = [&](float x0, float z0, float x1, float z1) {
        glm::vec2 a = glm::vec2(spot.x + x0, spot.z + z0) - corner, b = glm::vec2(spot.x + x1, spot.z + z1) - corner;
        return std::vector<glm::vec2>{a, {b.x, a.y}, b, {a.x, b.y}};
    };
    using Engine::Map::BuildingPlan;
    // The nearest wall is 2 m west of the spot; a courtyard elsewhere leaves its own middle free.
    std::vector<BuildingPlan> plans{BuildingPlan::Of({box(-2, -8, 10, 8)}),
                                    BuildingPlan::Of({box(100, 100, 140, 140), box(110, 110, 130, 130)})};
    auto& footprints = tile.AddComponent<Engine::Map::BuildingFootprints>(plans);
    Object* moved = Place("enemy", kEnemy, 0.0f, 0.0f, 31);
    ASSERT_NE(moved, nullptr);
    // The way out is straight west: 2 m to the wall and then the clearance, with z unchanged.
    EXPECT_NEAR(moved->Position().x, spot.x - 2.0f - MapItemGen::kBuildingClearance, 0.01f);
    EXPECT_NEAR(moved->Position().z, spot.z, 0.01f);
    EXPECT_NEAR(moved->GetComponent<EnemyMapObject>()->Lat(), 0.0f, 1e-6f) << "the row keeps its spot";
    Object::DestroyImmediate(*moved);
    // The second plan runs from 100 to 140 with a hole from 110 to 130. An offset of 120 lies in
    // the hole and is free, 105 lies between the two rings and is built on, and -3 is 1 m outside
    // the first building's west wall.
    EXPECT_FALSE(footprints.Under(glm::vec2(spot.x + 120, spot.z + 120) - corner)) << "in the courtyard";
    EXPECT_TRUE(footprints.Under(glm::vec2(spot.x + 105, spot.z + 120) - corner));
    EXPECT_FALSE(footprints.Under(glm::vec2(spot.x - 3, spot.z) - corner));

    // A house next door, across the way out: the monster stands on the nearest free ground beyond both.
    Object::DestroyImmediate(tile);
    Object& row = Object::Create("15/0/0", &map);
    row.SetPosition({corner.x, 0.0f, corner.y});
    // The neighbour covers -12 to -3, which leaves a gap of just 1 m to the first house's wall at
    // -2.
    auto& houses = row.AddComponent<Engine::Map::BuildingFootprints>(
        std::vector<BuildingPlan>{BuildingPlan::Of({box(-2, -8, 10, 8)}), BuildingPlan::Of({box(-12, -8, -3, 8)})});
    Object* beyond = Place("enemy", kEnemy, 0.0f, 0.0f, 31);
    ASSERT_NE(beyond, nullptr);
    glm::vec2 at(beyond->Position().x, beyond->Position().z);
    EXPECT_FALSE(houses.Under(at - corner));
    // Leaving by the north or south wall takes 8 m, and both houses end there, so a free point
    // exists at about that distance. The two clearances are slack for how the search settles on
    // it, and the exact point is left open.
    EXPECT_LE(glm::distance(at, glm::vec2(spot.x, spot.z)), 8.0f + 2 * MapItemGen::kBuildingClearance);
    Object::DestroyImmediate(*beyond);

    // Deep inside a block with no free ground in reach: a monster is not placed, a gate boss stays where it was drawn.
    Object::DestroyImmediate(row);
    Object& block = Object::Create("15/0/0", &map);
    block.SetPosition({corner.x, 0.0f, corner.y});
    // The block is 200 m square with the spot at its centre, so the nearest wall is 100 m away.
    block.AddComponent<Engine::Map::BuildingFootprints>(
        std::vector<BuildingPlan>{BuildingPlan::Of({box(-100, -100, 100, 100)})});
    EXPECT_EQ(Place("enemy", kEnemy, 0.0f, 0.0f, 31), nullptr);
    Object* boss = Place("level_boss", kEnemy, 0.0f, 0.0f, 31);
    ASSERT_NE(boss, nullptr);
    EXPECT_NEAR(boss->Position().x, spot.x, 0.01f);
}

TEST_F(PlacementTest, ASpotTakenByAnotherMapObjectRefusesAllButBossesAndGrownChests) {
    Object* first = Place("enemy", kEnemy, 0.0f, 0.0f, 31);
    ASSERT_NE(first, nullptr);
    const glm::vec3 spot = first->Position();
    Object::DestroyImmediate(*first);
    // The sphere's centre is 1.5 m from the spot and its radius is 0.5 m, so its edge is still 1 m
    // away. The monster is refused for being too near, not for standing inside it.
    Blocker(spot + glm::vec3(1.5f, 0.0f, 0.0f));
    EXPECT_EQ(Place("enemy", kEnemy, 0.0f, 0.0f, 31), nullptr);
    // Same row data, seed and coordinates as the refused monster; only the type differs.
    EXPECT_NE(Place("level_boss", kEnemy, 0.0f, 0.0f, 31), nullptr);

    Blocker({200.0f, 0.0f, 200.0f});
    EXPECT_EQ(Place("chest", R"({"open":"0","rarity":"3"})", 200.0f, 200.0f), nullptr);
    // The two chest rows differ only in grown_seed, which both lifts the refusal and shows up as
    // grown on the component.
    Object* grown = Place("chest", R"({"open":"0","rarity":"3","grown_seed":"1"})", 200.0f, 200.0f);
    ASSERT_NE(grown, nullptr);
    EXPECT_TRUE(grown->GetComponent<MapChest>()->grown);
}

// These kinds raise instead of returning null, so a caller can tell them from a refused spot. For
// the first the exception type is fixed, for the second any will do.
TEST_F(PlacementTest, KindsThatCannotBePlacedRaise) {
    EXPECT_THROW(Place("dungeon", "{}", 0.0f, 0.0f), std::logic_error);
    EXPECT_ANY_THROW(Place("castle", "{}", 0.0f, 0.0f));
}

TEST_F(PlacementTest, AnExpiredObjectLosesItsRowAndAFarOneOnlyItsObject) {
    Object* chest =
        Place("chest", R"({"open":"0","rarity":"3"})", 50.0f, 50.0f, 9, static_cast<std::int32_t>(kNow + 10));
    ASSERT_NE(chest, nullptr);
    auto* object = chest->GetComponent<MapObject>();
    EXPECT_FALSE(object->CheckExpire());
    // Expiry is inclusive: at kNow + 10, the very second stored in the row, the object counts as
    // expired. CheckExpire also acts on its answer, queueing the object for destruction and
    // deleting the row.
    Engine::Clock::SetUnixTime(kNow + 10);
    EXPECT_TRUE(object->CheckExpire());
    EXPECT_TRUE(chest->IsDestroyQueued());
    EXPECT_TRUE(Rows().empty());

    Object* house = Place("house", "{}", 0.0f, 0.0f);
    ASSERT_NE(house, nullptr);
    auto* far = house->GetComponent<MapObject>();
    // 1499 is still near and 1500 is far. Placement stops at 700, so a player wandering around
    // that limit does not make objects come and go. The row survives, and the house can be placed
    // again later.
    player_ = {0.0, 1499.0};
    EXPECT_FALSE(far->CheckFarDistance());
    player_ = {0.0, 1500.0};
    EXPECT_TRUE(far->CheckFarDistance());
    EXPECT_TRUE(house->IsDestroyQueued());
    EXPECT_EQ(Rows().size(), 1u);
}

}  // namespace

TEST_F(PlacementTest, TheSmallDragonAndTreeGuardBossesWearTheirOwnLookWithTheirKindsBehaviour) {
    // Each template adds one child named after the last part of its path, such as BossTreeGuard,
    // so Find on the placed object shows which prefab was used.
    for (const char* path : {"Prefabs/Enemy/SmallDragon", "Prefabs/Enemy/BossSmallDragon", "Prefabs/Enemy/TreeGuard",
                             "Prefabs/Enemy/BossTreeGuard"})
        Engine::Templates::Register(path, [path](Object& root) {
            const std::string_view name(path);
            Object::Create(std::string(name.substr(name.rfind('/') + 1)), &root);
        });
    // The modelpath names the plain prefab for every row, even a boss's, so a boss look can only
    // come from the name field. Doubled braces are literal braces to fmt.
    const auto row = [](const char* kind, const char* name) {
        return fmt::format(R"({{"rarity":"0","alive":"1","level":"10","attack":"20","maxhp":"500","type":"{}",)"
                           R"("modelpath":"Prefabs/Enemy/{}","name":"{}"}})",
                           kind, kind[0] == 's' ? "SmallDragon" : "TreeGuard", name);
    };
    struct Case {
        std::string json;
        const char* look;
    };
    // The middle case is also placed as level_boss but has a plain name and keeps the plain look,
    // so the row's name decides and not the object type.
    for (const Case& c : {Case{row("small_dragon", "boss_small_dragon"), "BossSmallDragon"},
                          Case{row("small_dragon", "small_dragon"), "SmallDragon"},
                          Case{row("tree_guard", "boss_tree_guard"), "BossTreeGuard"}}) {
        Object* placed = Place("level_boss", c.json, 10.0f, 10.0f);
        ASSERT_NE(placed, nullptr) << c.json;
        EXPECT_NE(placed->Find(c.look), nullptr) << c.json;
        EXPECT_NE(placed->GetComponent<EnemyBattleLogic>(), nullptr) << c.json;
        Object::DestroyImmediate(*placed);
    }
    // A boss called up by a quest stands one short of noticing the player.
    Object* boss = Gen().TryCreateUniqBoss(G::UniqBoss::boss_tree_guard);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->GetComponent<EnemyMapObject>()->noticeGauge, EnemyMapObject::MaxNoticeGauge - 1);
    EXPECT_FALSE(boss->GetComponent<EnemyMapObject>()->isNoticed);
}

// A pass writes its rows at once and places them a few a frame; what stands in the end is what placing the same rows
// all at once gives, and a reload meanwhile leaves the waiting rows to the placement.
TEST_F(PlacementTest, APassPlacesItsRowsOverTheFollowingFramesAsOneReloadWould) {
    // Cells 5 m apart, so that the near test keeps only some of them.
    MapAreaUtil::SetWorldConverter([](double lat, double lon) { return glm::dvec2(lon * 1e4, lat * 1e4); });
    // Lists each standing object by name and position to the millimetre. Sorting makes two
    // listings comparable whatever order the world returns them in.
    auto standing = [] {
        std::vector<std::string> found;
        for (Object* o : Engine::World::Get().FindAllWithTag(kMapObjectTag)) {
            const glm::vec3 at = o->Position();
            found.push_back(fmt::format("{} {:.3f} {:.3f}", o->Name(), at.x, at.z));
        }
        std::sort(found.begin(), found.end());
        return found;
    };
    const int written = Gen().SpawnPass(Seeds(), {0.0021, 0.0034}, kNow, 1);
    // More than two frames' worth of rows are needed, or the queue would be empty too soon for the
    // steps below to show anything.
    ASSERT_GT(written, static_cast<int>(2 * MapItemGen::kPlacedPerFrame));
    EXPECT_TRUE(standing().empty()) << "placed in the pass's own frame";
    // A quota of 0 places nothing and just returns how many rows are waiting.
    EXPECT_EQ(Gen().PlaceSpawned(0), static_cast<std::size_t>(written));
    Gen().ReloadAllMapObjects();
    EXPECT_TRUE(standing().empty());
    // The count drops by the full quota, so the reload neither placed nor lost a waiting row. Rows
    // refused for standing too near another object use up the quota too.
    EXPECT_EQ(Gen().PlaceSpawned(MapItemGen::kPlacedPerFrame), written - MapItemGen::kPlacedPerFrame);
    while (Gen().PlaceSpawned(MapItemGen::kPlacedPerFrame) > 0) {
    }
    const auto spread = standing();
    // Guards the final comparison, which two empty lists would also pass.
    ASSERT_FALSE(spread.empty());

    // An object already standing can refuse a later row, so the world is emptied before loading.
    // Equal lists then mean that both ways accept and refuse the same rows.
    for (Object* o : Engine::World::Get().FindAllWithTag(kMapObjectTag)) Object::DestroyImmediate(*o);
    Gen().LoadAllMapObjects({});
    EXPECT_EQ(standing(), spread);
}
