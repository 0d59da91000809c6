/*
 * Covers the areas that the world map is cut into, from the maths of a cell to the ground planes
 * laid in the scene. A position is floored to a cell of 0.01 degrees, the cell's number seeds a
 * roll for its area type, and a saved overwrite can replace that type until it expires. The query
 * service joins the two and caches the result, and MapAreaUtil lays one plane for each area. The
 * planes, the converter and the service instance are held outside the world, so tests that use
 * them must reset them as well as the world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "app/db/TempDataFolder.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/io/KeyValueFile.h"
#include "platform/location/GeoFrame.h"
#include "platform/map/MapStyle.h"
#include "platform/render/MeshRenderer.h"
#include "worldmap/areas/AreaOverwriter.h"
#include "worldmap/areas/MapArea.h"
#include "worldmap/areas/MapAreaQueryService.h"
#include "worldmap/areas/MapAreaUtil.h"
#include "worldmap/camera/CameraCoverTransparent.h"

using namespace Quarn::WorldMap::Areas;

namespace {

TEST(MapArea, CellsAreCutAtTheFloor) {
    // South and west are the cell's lower edges, and the key names its middle: 35.68149 gives
    // south 35.68 and key 35.685. The negative cases tell flooring from cutting off digits, as
    // -0.004 belongs to the cell starting at -0.01 and not to the one at 0.
    struct Case {
        double lat, lon;
        float south, west;
        const char* key;
    };
    for (const Case& c : {Case{35.68149, 139.76712, 35.68f, 139.76f, "35.685,139.765"},
                          Case{-0.004, -0.004, -0.01f, -0.01f, "-0.005,-0.005"},
                          Case{-33.8688, 151.2093, -33.87f, 151.2f, "-33.865,151.205"},
                          Case{0.0, 179.999, 0.0f, 179.99f, "0.005,179.995"}}) {
        AreaUnitLocation unit(c.lat, c.lon);
        EXPECT_FLOAT_EQ(unit.Latitude(), c.south) << c.key;
        EXPECT_FLOAT_EQ(unit.Longitude(), c.west) << c.key;
        EXPECT_EQ(unit.LocationKey(), c.key);
    }
    EXPECT_EQ(AreaUnitLocation(35.6801, 139.7601), AreaUnitLocation(35.6841, 139.7641));
    // Latitude counts in hundredths of a degree and longitude in ten-thousandths: 35.68 gives 3568
    // and 139.76 gives 1397600. The type roll is repeatable because it starts from a number fixed
    // by the cell.
    EXPECT_EQ(MapArea::CalcAreaNum(35.68f, 139.76f), 3568 + 1397600);
}

TEST(MapArea, TheRollLeavesTheSharedGeneratorAlone) {
    Engine::Random& random = Engine::Random::Global();
    random.InitState(42);
    random.Value();
    // The copy stands at the same point of the sequence as the shared generator. If building an
    // area drew from the shared one or reseeded it, the next numbers of the two would differ.
    Engine::Random copy = random;
    MapArea area(35.68149, 139.76712);
    EXPECT_EQ(random.NextU32(), copy.NextU32());
    // Both points lie in one cell, so the type depends on the cell and not on the exact position
    // within it.
    EXPECT_EQ(MapArea(35.6801, 139.7601).GetAreaType(), area.GetAreaType());
    float y = area.ChooseAreaYPos();
    EXPECT_GE(y, 0.01f);
    EXPECT_LE(y, 0.5f);
    // Rolled areas are never lake, mine or none.
    for (int n = 0; n < 500; ++n) {
        // Multiplying by 7919 spreads the 500 seeds from 0 to 3951581 instead of trying
        // neighbouring numbers.
        AreaType t = MapArea::RollAreaType(n * 7919);
        EXPECT_TRUE(t != AreaType::lake && t != AreaType::mine && t != AreaType::none);
    }
}

class AreaOverwriteTest : public TempDataFolderTest {
  protected:
    // Fixes the time at Unix second 1000, so that expiry times can be compared to the exact
    // second.
    void SetUp() override {
        TempDataFolderTest::SetUp();
        Engine::Clock::Reset();
        Engine::Clock::SetVirtual(true);
        Engine::Clock::SetUnixTime(1000);
    }
};

TEST_F(AreaOverwriteTest, AnOverwriteHoldsUntilItsSecond) {
    SaveFileAreaOverwritterRepository repo;
    EXPECT_EQ(repo.LoadAreaType("35.685,139.765"), std::nullopt) << "no file";
    repo.SaveAreaType("35.685,139.765", AreaType::lake, 1000);
    // Pins the stored text, including lake as the number 3. Renumbering the area types would
    // change the meaning of overwrites already saved.
    EXPECT_EQ(Engine::KeyValueFile("OWA").GetString("35.685,139.765"), R"({"AreaType":3,"ExpireTime":1000})");
    EXPECT_EQ(repo.LoadAreaType("35.685,139.765"), AreaType::lake);
    // The expiry second itself still counts: with ExpireTime 1000 the overwrite holds at 1000 and
    // is gone at 1001. That late read also deletes the entry, so expired keys don't pile up once
    // they are asked for.
    Engine::Clock::SetUnixTime(1001);
    EXPECT_EQ(repo.LoadAreaType("35.685,139.765"), std::nullopt);
    EXPECT_FALSE(Engine::KeyValueFile("OWA").Has("35.685,139.765")) << "forgotten once read expired";
}

TEST_F(AreaOverwriteTest, TheQueryAppliesOverwritesAndCaches) {
    MapAreaQueryService service(std::make_unique<DummyAreaOverwritterRepository>());
    EXPECT_EQ(service.GetAreaType(35.68149, 139.76712), AreaType::snowfield);
    EXPECT_EQ(service.Cache().Size(), 1u);
    // This point is in the same cell as the first, so the cache keeps its single entry.
    service.GetMapArea(35.6801, 139.7601);
    EXPECT_EQ(service.Cache().Size(), 1u);
    MapArea cached = service.GetMapArea(35.68149, 139.76712);
    // A cell already in the cache can't be put there again; a caller has to clear the cache first.
    EXPECT_THROW(service.UpdateCache(cached.Unit(), cached), std::logic_error);

    // A service made without a repository reads the saved overwrites. The type is asked for once
    // before the save so that the cell is cached; the new overwrite then shows only after
    // ClearCache. Its expiry, 5000, lies well after the clock's 1000.
    MapAreaQueryService plain;
    AreaType rolled = plain.GetAreaType(35.68149, 139.76712);
    SaveFileAreaOverwritterRepository().SaveAreaType("35.685,139.765", AreaType::mine, 5000);
    EXPECT_EQ(plain.GetAreaType(35.68149, 139.76712), rolled) << "the cache holds until cleared";
    plain.ClearCache();
    EXPECT_EQ(plain.GetAreaType(35.68149, 139.76712), AreaType::mine);
}

TEST(MapAreaUtil, TablesFollowTheirBounds) {
    using MOT = G::MapObjectType;
    // The arguments are the roll, the period in seconds and the area type. Rolls 2 and 3 stand on
    // either side of one bound in the village's hourly table, so a bound moved by one is noticed
    // here.
    EXPECT_EQ(MapAreaUtil::SelectMapObjType(2, 3600, AreaType::village), MOT::enemy);
    EXPECT_EQ(MapAreaUtil::SelectMapObjType(3, 3600, AreaType::village), MOT::chest);
    EXPECT_EQ(MapAreaUtil::SelectMapObjType(80, 3600, AreaType::lake), MOT::npc);
    EXPECT_EQ(MapAreaUtil::SelectMapObjType(35, 86400, AreaType::forest), MOT::material);
    EXPECT_EQ(MapAreaUtil::SelectMapObjType(99, 86400, AreaType::swamp), MOT::npc);
    EXPECT_EQ(MapAreaUtil::SelectMapObjType(1, 86400, AreaType::mine), MOT::none);
    EXPECT_EQ(MapAreaUtil::SelectMapObjType(24, 604800, AreaType::plane), MOT::local_field);
    EXPECT_EQ(MapAreaUtil::SelectMapObjType(1, 604800, AreaType::village), MOT::none);
    EXPECT_EQ(MapAreaUtil::SelectMapObjType(15, 2592000, AreaType::ancient_ruin), MOT::pray_stone);
    EXPECT_EQ(MapAreaUtil::SelectMapObjType(4, 2592000, AreaType::shoal), MOT::decoration);
    EXPECT_EQ(MapAreaUtil::SelectMapObjType(50, 7200, AreaType::forest), MOT::enemy) << "other periods read hourly";
    // A forest roll of 10 meets the tree guard only from player level 5.
    EXPECT_EQ(MapAreaUtil::SelectEnemy(10, AreaType::forest, 5), G::EnemyType::tree_guard);
    EXPECT_EQ(MapAreaUtil::SelectEnemy(10, AreaType::forest, 4), G::EnemyType::plant);
    EXPECT_EQ(MapAreaUtil::SelectEnemy(19, AreaType::mountain, 10), G::EnemyType::small_dragon);
    EXPECT_EQ(MapAreaUtil::SelectEnemy(90, AreaType::snowfield, 1), G::EnemyType::mouse_soldier);
    EXPECT_EQ(MapAreaUtil::SelectDecoration(40, AreaType::village), G::DecorationType::well);
    EXPECT_EQ(MapAreaUtil::SelectMaterial(90, AreaType::mountain), MapMaterial::Type::crystal_l);
}

}  // namespace

#include "platform/core/Templates.h"
#include "platform/core/World.h"

namespace {

// Every area type's plane from one empty template, on a flat frame of 100,000 units a degree, with the areas as the
// query service gives them; each test leaves no plane, frame, origin or service behind.
class AreaPlaneTest : public testing::Test {
  protected:
    // With this converter x is longitude and z latitude, and a cell of 0.01 degrees is 1000 units
    // wide, its middle 500 from its edges. The planes are cleared separately because their record
    // outlives a reset of the world.
    void SetUp() override {
        Engine::World::Get().Reset();
        Engine::MapOrigin::Reset();
        for (const char* path :
             {"Prefabs/Area/Village", "Prefabs/Area/Forest", "Prefabs/Area/Mountain", "Prefabs/Area/Swamp",
              "Prefabs/Area/AncientRuin", "Prefabs/Area/Snowfield", "Prefabs/Area/Shoal", "Prefabs/Area/Plane"})
            Engine::Templates::Register(path, [](Engine::Object&) {});
        MapAreaUtil::SetWorldConverter([](double lat, double lon) { return glm::dvec2(lon * 1e5, lat * 1e5); });
        MapAreaUtil::ClearAllAreaPlane();
        MapAreaQueryService::SetInstance(&service_);
    }
    // The instance set in SetUp is a pointer to a member of this fixture, so it has to be taken
    // back before the fixture is destroyed.
    void TearDown() override {
        MapAreaUtil::ClearAllAreaPlane();
        MapAreaQueryService::SetInstance(nullptr);
        MapAreaUtil::SetWorldConverter({});
        Engine::MapOrigin::Reset();
        Engine::World::Get().Reset();
    }

    MapAreaQueryService service_{std::make_unique<DummyAreaOverwritterRepository>()};
};

TEST_F(AreaPlaneTest, PlanesAreLaidOncePerAreaAndLeaveWhenFar) {
    // The first two points share the cell from 0 to 0.01 degrees and make one plane. Longitude
    // 0.021 lies two cells further east and makes the second.
    MapAreaUtil::GetAreaTypeAndTryCreateAreaPlane(0.001, 0.001);
    MapAreaUtil::GetAreaTypeAndTryCreateAreaPlane(0.004, 0.008);
    EXPECT_EQ(MapAreaUtil::PlaneCount(), 1u);
    MapAreaUtil::GetAreaTypeAndTryCreateAreaPlane(0.001, 0.021);
    ASSERT_EQ(MapAreaUtil::PlaneCount(), 2u);
    // The first plane's centre is at x 500; the second at x 2500.
    MapAreaUtil::DestroyFarPlanes(500.0 + 1499.0, 500.0);
    EXPECT_EQ(MapAreaUtil::PlaneCount(), 2u);
    // This comes to x 0, which is 500 from the first plane and 2500 from the second, so the second
    // one goes.
    MapAreaUtil::DestroyFarPlanes(2500.0 - 1500.0 - 1000.0, 500.0);
    EXPECT_EQ(MapAreaUtil::PlaneCount(), 1u) << "1500 away or more goes";
    MapAreaUtil::ClearAllAreaPlane();
    EXPECT_EQ(MapAreaUtil::PlaneCount(), 0u);
}

// A plane that went with its scene (the title's, before the map's) is laid again when its area is asked for: the
// start cell has its ground without the player first walking into another.
TEST_F(AreaPlaneTest, APlaneGoneWithItsSceneIsLaidAgain) {
    MapAreaUtil::GetAreaTypeAndTryCreateAreaPlane(0.001, 0.001);
    Engine::Object* grounds = Engine::World::Get().Find("AreaGrounds");
    ASSERT_NE(grounds, nullptr);
    EXPECT_EQ(grounds->ChildCount(), 1u);
    Engine::Object::Destroy(*grounds);
    // The frame lets the destruction take effect before the area is asked for again.
    Engine::World::Get().Frame(1.0 / 30);
    ASSERT_EQ(Engine::World::Get().Find("AreaGrounds"), nullptr);

    MapAreaUtil::GetAreaTypeAndTryCreateAreaPlane(0.002, 0.003);
    grounds = Engine::World::Get().Find("AreaGrounds");
    ASSERT_NE(grounds, nullptr);
    EXPECT_EQ(grounds->ChildCount(), 1u) << "the same area's plane, laid again";
    // The lost plane must no longer count beside its successor, or the total would be 2.
    EXPECT_EQ(MapAreaUtil::PlaneCount(), 1u);
}

// The player's own area is asked for as the map scene wakes, before the map has set its origin: its plane waits for
// the origin, and then lies in its area, under the player.
TEST_F(AreaPlaneTest, APlaneWaitsForTheMapsOriginAndThenLiesInItsArea) {
    // Takes away the fixture's flat converter so that positions depend on the map's origin, which
    // has been reset and not yet set.
    MapAreaUtil::SetWorldConverter({});

    const double lat = 37.7655, lon = -122.4745;
    MapAreaUtil::GetAreaTypeAndTryCreateAreaPlane(lat, lon);
    EXPECT_EQ(MapAreaUtil::PlaneCount(), 0u) << "no origin yet";
    Engine::MapOrigin::Set({lat, lon});
    MapAreaUtil::GetAreaTypeAndTryCreateAreaPlane(lat, lon);
    ASSERT_EQ(MapAreaUtil::PlaneCount(), 1u);
    Engine::Object* grounds = Engine::World::Get().Find("AreaGrounds");
    ASSERT_NE(grounds, nullptr);
    ASSERT_EQ(grounds->ChildCount(), 1u);
    const glm::vec3 at = grounds->Children().front()->Position();
    // The cell's middle is 37.765, -122.475, just 0.0005 degrees from the origin on each axis. The
    // plane should therefore lie some tens of metres away, far inside the limit.
    EXPECT_LT(std::hypot(at.x, at.z), 1000.0f) << "the area's middle lies within its own square of the origin";
}

// The ground beyond a near edge of the player's area shows: the player's area and the eight around it are laid.
TEST_F(AreaPlaneTest, ThePlayersAreaAndTheEightAroundItAreLaid) {
    // The call answers with the type of the middle area, the one the player stands in. That is
    // cell row 1, column 1, so rows 0 to 2 and columns 0 to 2 are laid.
    EXPECT_EQ(MapAreaUtil::LayPlanesAround(0.0155, 0.0105), service_.GetAreaType(0.0155, 0.0105));
    EXPECT_EQ(MapAreaUtil::PlaneCount(), 9u);
    MapAreaUtil::LayPlanesAround(0.0195, 0.0105);
    EXPECT_EQ(MapAreaUtil::PlaneCount(), 9u) << "the same area: nothing more";
    // Latitude 0.0255 is in row 2, whose neighbours are rows 1 to 3. Row 3 is new and row 0 is not
    // taken away, so 9 becomes 12.
    MapAreaUtil::LayPlanesAround(0.0255, 0.0105);
    EXPECT_EQ(MapAreaUtil::PlaneCount(), 12u) << "one area north: one more row of three";
}

// A thin flat part as the ground models have them: a face looking up, and one looking down 4 mm below it.
Engine::SharedMesh Slab() {
    auto mesh = std::make_shared<Engine::MeshData>();
    for (float y : {0.002f, -0.002f}) {
        const glm::vec3 normal(0.0f, y > 0 ? 1.0f : -1.0f, 0.0f);
        // The number of vertices already present is where this face's indices start: 0 for the
        // upper face, 3 for the lower.
        const auto base = static_cast<std::uint32_t>(mesh->vertices.size());
        for (glm::vec3 p : {glm::vec3(-1, y, -1), glm::vec3(1, y, -1), glm::vec3(0, y, 1)})
            mesh->vertices.push_back({p, normal, glm::vec4(1.0f), glm::vec2(0.0f)});
        // Both faces list their corners in the same order, so the vertex normals are what tells
        // the top from the underside.
        mesh->indices.insert(mesh->indices.end(), {base, base + 1, base + 2});
    }
    return mesh;
}

TEST(MapAreaUtil, AShoalLiesUnderShallowWaterThatRisesIntoPlace) {
    Engine::World::Get().Reset();
    for (const char* path :
         {"Prefabs/Area/Village", "Prefabs/Area/Forest", "Prefabs/Area/Mountain", "Prefabs/Area/Swamp",
          "Prefabs/Area/AncientRuin", "Prefabs/Area/Snowfield", "Prefabs/Area/Plane"})
        Engine::Templates::Register(path, [](Engine::Object& o) { o.AddComponent<Engine::MeshRenderer>(); });
    const Engine::SharedMesh slab = Slab();
    // The slab is captured by reference and shared by the shoal and the water, so these templates
    // must be cleared before the test's local goes out of scope.
    Engine::Templates::Register("Prefabs/Area/Shoal", [&](Engine::Object& o) {
        Engine::Object::Create("mark", &o).AddComponent<Engine::MeshRenderer>(slab);
    });
    Engine::Templates::Register(MapAreaUtil::kShoalWaterPath, [&](Engine::Object& o) {
        Engine::Object::Create("water", &o).AddComponent<Engine::MeshRenderer>(slab);
    });
    MapAreaUtil::SetWorldConverter([](double lat, double lon) { return glm::dvec2(lon * 1e5, lat * 1e5); });
    MapAreaUtil::ClearAllAreaPlane();
    // The first shoal and the first other area along a row of cells.
    std::optional<MapArea> shoal, other;
    for (int cell = 0; cell < 100 && (!shoal || !other); ++cell) {
        // Points are taken at the middle of each cell, 0.005, 0.015 and so on, so that rounding in
        // the product can't tip one over an edge into the next cell.
        MapArea area(0.005, 0.005 + 0.01 * cell);
        auto& slot = area.GetAreaType() == AreaType::shoal ? shoal : other;
        // Keeps the first find of each kind; the loop ends once both are filled or after 100
        // cells.
        if (!slot) slot = area;
    }
    ASSERT_TRUE(shoal && other);
    MapAreaUtil::TryCreateAreaPlane(*other);
    MapAreaUtil::TryCreateAreaPlane(*shoal);
    Engine::World::Get().Frame(1.0 / 30);
    auto waters = Engine::World::Get().FindObjectsOfType<ShoalAreaPlane>();
    ASSERT_EQ(waters.size(), 1u) << "only the shoal has water";
    Engine::Object& water = waters.front()->Owner();
    EXPECT_NEAR(water.LocalPosition().y, MapAreaUtil::kShoalWaterHeight, 1e-3f) << "just over the ground once risen";
    EXPECT_LT(water.Position().y, Engine::Map::GroupHeight(Engine::Map::FeatureGroup::Green))
        << "under the map's green land, water and roads";
    auto* renderer = water.Find("water")->GetComponent<Engine::MeshRenderer>();
    EXPECT_EQ(renderer->Material().depthLayer, Engine::Map::kGroundCoverDepthLayer);
    EXPECT_LT(renderer->Material().alpha, 1.0f) << "the sand shows through";
    // The offset is compared across one more frame, which shows that the water's texture keeps
    // moving and that the component drives the renderer of the child.
    const float drift = waters.front()->YTexOffset();
    Engine::World::Get().Frame(1.0 / 30);
    EXPECT_GT(waters.front()->YTexOffset(), drift) << "its own renderer is the water's";
    // The grounds are pressed flat: an underside would lie too near its top for the depth test, and show through.
    for (Engine::Object* part : {water.Find("water"), water.Parent()->Find("mark")}) {
        ASSERT_NE(part, nullptr);
        const Engine::SharedMesh& mesh = part->GetComponent<Engine::MeshRenderer>()->Mesh();
        // Each part started from the slab's two triangles. One must be left, and the check on its
        // normal below makes sure that it is the upper one.
        ASSERT_EQ(mesh->TriangleCount(), 1u) << part->Name();
        EXPECT_GT(mesh->vertices[mesh->indices[0]].normal.y, 0.0f) << part->Name() << " keeps its top";
    }
    // The flattening has to work on a copy: the slab is shared, and a change in place would reach
    // whatever else uses the same mesh.
    EXPECT_EQ(slab->TriangleCount(), 2u) << "the model's own mesh is left as it is";

    MapAreaUtil::ClearAllAreaPlane();
    MapAreaUtil::SetWorldConverter({});
    Engine::Templates::Clear();
    Engine::World::Get().Reset();
}

// The grounds of neighbouring areas meet edge to edge at every latitude, and lie in their own depth layer between the
// map's ground and its green land.
TEST(MapAreaUtil, NeighbouringGroundsMeetWithoutAGapAtAnyLatitude) {
    for (const char* path :
         {"Prefabs/Area/Village", "Prefabs/Area/Forest", "Prefabs/Area/Mountain", "Prefabs/Area/Swamp",
          "Prefabs/Area/AncientRuin", "Prefabs/Area/Snowfield", "Prefabs/Area/Shoal", "Prefabs/Area/Plane"})
        Engine::Templates::Register(path, [](Engine::Object& o) { o.AddComponent<Engine::MeshRenderer>(); });
    MapAreaQueryService service(std::make_unique<DummyAreaOverwritterRepository>());
    MapAreaQueryService::SetInstance(&service);
    struct Bounds {
        double west, east, south, north;
    };
    // A plane's scale is taken as its size, centred on its position, so each edge lies half the
    // scale away from the middle.
    auto boundsOf = [](Engine::Object& plane) {
        const glm::vec3 at = plane.Position();
        const glm::vec3 size = plane.LossyScale();
        return Bounds{at.x - size.x / 2.0, at.x + size.x / 2.0, at.z - size.z / 2.0, at.z + size.z / 2.0};
    };
    // The latitudes run from near the equator to far north, with one in the south, because the
    // width of a cell in metres shrinks towards the poles while its degrees stay the same.
    for (double lat : {0.004, 37.7664, -33.8688, 64.1466}) {
        Engine::World::Get().Reset();
        Engine::MapOrigin::Reset();
        Engine::MapOrigin::SetIfUnset({lat, 9.5214});
        MapAreaUtil::ClearAllAreaPlane();
        // Lays the start cell, then its eastern neighbour, then its northern one. The checks below
        // rely on the search returning them in this order.
        MapAreaUtil::GetAreaTypeAndTryCreateAreaPlane(lat, 9.5214);
        MapAreaUtil::GetAreaTypeAndTryCreateAreaPlane(lat, 9.5314);
        MapAreaUtil::GetAreaTypeAndTryCreateAreaPlane(lat + 0.01, 9.5214);
        std::vector<Engine::Object*> planes;
        for (Engine::MeshRenderer* r : Engine::World::Get().FindObjectsOfType<Engine::MeshRenderer>()) {
            planes.push_back(&r->Owner());
            EXPECT_EQ(r->Material().depthLayer, Engine::Map::kGroundCoverDepthLayer);
        }
        ASSERT_EQ(planes.size(), 3u) << lat;
        const Bounds here = boundsOf(*planes[0]), east = boundsOf(*planes[1]), north = boundsOf(*planes[2]);
        EXPECT_NEAR(here.east, east.west, 1.0) << lat;
        EXPECT_NEAR(here.north, north.south, 1.0) << lat;
        // The least width is 0.01 degrees at 111000 metres a degree, narrowed by the cosine of the
        // latitude, less 5 metres of slack. That is about 1110 metres before the slack near the
        // equator and 484 at 64.1466, so planes can't pass by meeting at the wrong size.
        EXPECT_GT(here.east - here.west, 0.01 * 111000.0 * std::cos(lat * 3.14159265 / 180.0) - 5.0) << lat;
        // The grounds' heights (up to half a metre and a model's thickness) lie below the map's green land.
        EXPECT_LT(planes[0]->Position().y + 0.1f * planes[0]->LossyScale().y,
                  Engine::Map::GroupHeight(Engine::Map::FeatureGroup::Green));
    }
    MapAreaUtil::ClearAllAreaPlane();
    // The service is a local of this test, so the shared pointer to it is cleared before it goes.
    MapAreaQueryService::SetInstance(nullptr);
    Engine::Templates::Clear();
    Engine::MapOrigin::Reset();
    Engine::World::Get().Reset();
}

}  // namespace
