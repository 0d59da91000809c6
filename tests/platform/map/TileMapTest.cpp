/*
 * Drives the whole map, from source through loading thread to placed objects, against sample
 * tiles, MBTiles files written on the spot and a loopback HTTP server. A test makes its map with
 * MakeMap, which hooks up the event counters, and then calls Settle to step frames until nothing
 * is pending; the results are read after that. The world and the map origin are shared between
 * tests, so both are reset around each test and again where a test starts over with another map.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <zlib.h>

#include <chrono>
#include <thread>

#include "MapFixtures.h"
#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/Paths.h"
#include "platform/core/World.h"
#include "platform/io/Files.h"
#include "platform/io/TempFolder.h"  // tests/platform/io
#include "platform/location/GeoFrame.h"
#include "platform/location/LocationManager.h"
#include "platform/map/BuildingFootprints.h"
#include "platform/map/MapFeature.h"
#include "platform/map/TileMap.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "support/LoopbackServer.h"

namespace Engine::Map {
namespace {

using Testing::ReadBytes;

// Lies in tile 15/5238/12666, the sample tile that the MBTiles and download tests serve under
// other addresses.
const GeoPosition kSampleMiddle{37.7664, -122.4481};

class TileMapTest : public testing::Test {
  protected:
    // The origin fixes where world coordinates lie on the globe, so one left over from another
    // test would shift every position measured here. The clock is virtual, but the loading thread
    // still needs real time, which Settle gives it.
    void SetUp() override {
        World::Get().Reset();
        Clock::Reset();
        Clock::SetVirtual(true);
        MapOrigin::Reset();
        dir_ = folder_.Path();
    }
    // Runs before the fixture's members are destroyed: the map's handlers hold this, and its
    // source may read from the temporary folder.
    void TearDown() override {
        World::Get().Reset();
        MapOrigin::Reset();
    }

    // The handlers are added before the first frame, so no tile can be placed unseen. The map
    // belongs to the world: don't use the reference after World::Reset.
    TileMap& MakeMap(std::unique_ptr<ITileSource> source) {
        auto& map = Object::Create("Map").AddComponent<TileMap>();
        map.SetSource(std::move(source));
        map.TileLoaded.Add([this](Object& tile) {
            ++tileEvents;
            ++placedThisFrame;
            EXPECT_EQ(tile.Parent()->Name(), "Map");
        });
        map.FeatureLoaded.Add([this](Object&) { ++featureEvents; });
        return map;
    }
    // Frames until nothing is on its way, giving the loading thread real time meanwhile; no frame places more than
    // one tile.
    void Settle(TileMap& map) {
        // Two frames run even if Pending starts at 0, because loads may only be asked for during a
        // frame. With a 1 ms sleep per round, a map that stays pending is given at least 20
        // seconds before the loop ends.
        for (int i = 0; i < 20000 && (i < 2 || map.Pending() > 0); ++i) {
            // TileLoaded raises this during Frame, so it has to start from 0 each time for the
            // limit to be checked per frame.
            placedThisFrame = 0;
            World::Get().Frame(1.0 / 30);
            EXPECT_LE(placedThisFrame, TileMap::kTilesPlacedPerFrame);
            if (map.Pending() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(map.Pending(), 0);
        // Asked of the class rather than of this map, so work left over by an earlier map would
        // show up here too.
        ASSERT_EQ(TileMap::InFlight(), 0);
    }
    std::unique_ptr<ITileSource> Sample() { return MakeFolderSource(Testing::SampleTiles(), kOpenStreetMapCredit); }

    TempFolder folder_;
    std::filesystem::path dir_;
    // The two event totals run on for the whole test; World::Reset leaves them as they are.
    // Compare them with a map's counts only in tests that make a single map.
    int tileEvents = 0;
    int featureEvents = 0;
    int placedThisFrame = 0;
};

// Keeps the order and any repeats, so comparing with {"Ground"} proves the tile has that one child
// and nothing more.
std::vector<std::string> ChildNames(const Object& o) {
    std::vector<std::string> names;
    for (const auto& c : o.Children()) names.push_back(c->Name());
    return names;
}

// Ignores the height of the point: the box is a thin, tall column centred on y = 0. A hit counts
// only if it is a map feature whose parent is the "Water" group, so other colliders in the column
// don't matter.
bool OnWater(glm::vec3 at) {
    for (Collider* c : Physics::OverlapBox({at.x, 0, at.z}, {0.01f, 100.0f, 0.01f}))
        if (c->GetComponent<MapFeature>() && c->Owner().Parent() && c->Owner().Parent()->Name() == "Water") return true;
    return false;
}

TEST_F(TileMapTest, SampleMapLoadsAroundItsMiddleOffTheMainLoop) {
    TileMap& map = MakeMap(Sample());
    // MakeMap sets neither zoom nor centre, so both must come from the source. The 0.005 degrees
    // allowed below are about 550 m north to south and 440 m east to west, roughly half a tile.
    EXPECT_EQ(map.Zoom(), 15);
    ASSERT_TRUE(map.Center());
    EXPECT_NEAR(map.Center()->latitude, kSampleMiddle.latitude, 0.005);
    EXPECT_NEAR(map.Center()->longitude, kSampleMiddle.longitude, 0.005);
    Settle(map);

    // Tiles about 967 m across: within 900 m of a tile's middle lie that tile and its eight neighbours, all built
    // by the loading thread.
    EXPECT_EQ(map.LoadedCount(), 9);
    // Equal counts show that each tile was announced once and that none was dropped again on the
    // way.
    EXPECT_EQ(tileEvents, map.LoadedCount());
    EXPECT_EQ(map.TilesBuilt(), map.LoadedCount());
    EXPECT_TRUE(MapOrigin::IsSet());
    EXPECT_EQ(map.Attribution(), kOpenStreetMapCredit);

    Object* middle = map.TileObject(TileId::At(kSampleMiddle, 15));
    ASSERT_TRUE(middle);
    auto groups = ChildNames(*middle);
    for (const char* g : {"Ground", "Green", "Roads", "Buildings"})
        EXPECT_NE(std::find(groups.begin(), groups.end(), g), groups.end()) << g;
    // A player may stand beside or inside a building: buildings, and nothing else of the map, open round what the
    // camera keeps in sight.
    for (const auto& group : middle->Children())
        for (const MeshRenderer* piece : group->GetComponentsInChildren<MeshRenderer>(true))
            EXPECT_EQ(piece->Material().cutAway, group->Name() == "Buildings") << group->Name();
}

TEST_F(TileMapTest, WaterFeaturesHaveCollidersUnderWater) {
    TileMap& map = MakeMap(Sample());
    Settle(map);
    std::vector<Object*> water = World::Get().FindAllWithTag(TileMap::kWaterTag);
    ASSERT_FALSE(water.empty()) << "the sample map has ponds and a lake";
    // One FeatureLoaded event per tagged object: the map announces its water features and no
    // others.
    EXPECT_EQ(featureEvents, static_cast<int>(water.size()));
    Object& feature = *water.front();
    ASSERT_TRUE(feature.GetComponent<MapFeature>());
    EXPECT_EQ(feature.Parent()->Name(), "Water");
    EXPECT_FALSE(feature.GetComponent<MapFeature>()->Kind().empty());

    // A point inside one of its triangles is on water; the middle of a road is not.
    const auto& mesh = *feature.Parent()->GetComponent<MeshRenderer>()->Mesh();
    glm::vec3 a = mesh.vertices[mesh.indices[0]].position, b = mesh.vertices[mesh.indices[1]].position,
              c = mesh.vertices[mesh.indices[2]].position;
    // Mesh positions are relative to the group's object, hence TransformPoint. The mean of a
    // triangle's corners is inside it, whereas the middle of a whole pond could fall on land if
    // its outline bends inwards.
    glm::vec3 inside = feature.Parent()->TransformPoint((a + b + c) / 3.0f);
    EXPECT_TRUE(OnWater(inside));
    // Far outside the nine loaded tiles, so there is no collider to find.
    EXPECT_FALSE(OnWater({5000.0f, 0, 5000.0f}));
}

TEST_F(TileMapTest, TilesKeepTheirBuildingsPlansAndAPointInsideIsLedOut) {
    TileMap& map = MakeMap(Sample());
    Settle(map);
    Object* middle = map.TileObject(TileId::At(kSampleMiddle, 15));
    ASSERT_TRUE(middle);
    const auto* footprints = middle->GetComponent<BuildingFootprints>();
    ASSERT_TRUE(footprints && !footprints->Plans().empty()) << "the sample map has buildings";
    // Plans and Under work in the tile's own x and z, ClearOfBuildings in world terms: add the
    // offset going in, subtract it coming out.
    glm::vec2 offset(middle->Position().x, middle->Position().z);
    // Points inside buildings, found on a grid over the first plans' boxes, in world terms.
    int led = 0, walledIn = 0;
    for (std::size_t i = 0; i < footprints->Plans().size() && led < 40; ++i) {
        const BuildingPlan& plan = footprints->Plans()[i];
        glm::vec2 p = (plan.lo + plan.hi) * 0.5f;
        // The middle of a plan's box need not be inside the building, for example when the plan is
        // L-shaped.
        if (!footprints->Under(p)) continue;
        std::optional<glm::vec2> out = map.ClearOfBuildings(p + offset, 2.0f);
        // No clear spot was found within the search radius. That is allowed, but counted, so that
        // it stays rare.
        if (!out) {
            ++walledIn;
            continue;
        }
        ++led;
        EXPECT_FALSE(footprints->Under(*out - offset));
        // The start is inside a building and the result must be 2 m clear of it, so the two are at
        // least 2 m apart; 0.01 allows for float rounding.
        EXPECT_GT(glm::distance(*out, p + offset), 2.0f - 0.01f);
        EXPECT_LE(glm::distance(*out, p + offset), TileMap::kBuildingSearchRadius + 0.01f);
    }
    EXPECT_EQ(led, 40);
    EXPECT_LE(walledIn, 2) << "a street lies within reach of nearly every building";
    glm::vec2 away(5000.0f, 5000.0f);
    // A point that is already clear comes back unchanged, which is why exact equality holds.
    EXPECT_EQ(map.ClearOfBuildings(away, 2.0f), away);
}

TEST_F(TileMapTest, FollowsTheLocationAndDropsWhatFallsFarBehind) {
    TileMap& map = MakeMap(Sample());
    auto& location = Object::Create("LocationManager").AddComponent<LocationManager>();
    // SetCenter is not called: the map has to pick up the position from the LocationManager by
    // itself.
    location.SetCurrentLocation({kSampleMiddle.latitude, kSampleMiddle.longitude, 0, 1});
    Settle(map);
    int before = map.LoadedCount();
    Object* first = map.TileObject(TileId::At(kSampleMiddle, 15));
    ASSERT_TRUE(first);
    // The handle can still be asked once the object is gone; the bare pointer would dangle.
    Handle<Object> firstHandle(first);

    // Five kilometres east: the sample's tiles go, plain ground comes.
    GeoPosition away = MapOrigin::ToGeo(5000.0, 0.0);
    // ToGeo measures from the origin that the first load set, so the new place can be worked out
    // only after the first Settle. 5000 m is a little over five tiles of 967 m.
    location.SetCurrentLocation({away.latitude, away.longitude, 0, 2});
    Settle(map);
    // Settle waits for loads, not for removals, so one more frame lets the dropped tiles go.
    World::Get().Frame(1.0 / 30);
    EXPECT_FALSE(firstHandle.Get());
    EXPECT_FALSE(map.TileObject(TileId::At(kSampleMiddle, 15)));
    Object* plain = map.TileObject(TileId::At(away, 15));
    ASSERT_TRUE(plain);
    EXPECT_EQ(ChildNames(*plain), std::vector<std::string>{"Ground"});
    EXPECT_LE(map.LoadedCount(), before + 9);
    // A dropped tile must also leave the object tree, not just the map's own count.
    EXPECT_EQ(map.Owner().ChildCount(), static_cast<std::size_t>(map.LoadedCount()));
}

// An MBTiles file with the one sample tile, gzip'd, stored at each of the given tiles (rows counted from the south).
void WriteMbtiles(const std::filesystem::path& file, const std::vector<TileId>& tiles) {
    std::string raw = ReadBytes(Testing::SampleTiles() / "15-5238-12666.mvt");
    z_stream s{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
    deflateInit2(&s, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives room for the worst case, so a single deflate call with Z_FINISH takes all
    // the input; the string is then cut to the bytes written.
    std::string gz(deflateBound(&s, raw.size()) + 32, '\0');
    s.next_in = reinterpret_cast<Bytef*>(raw.data());
    s.avail_in = static_cast<uInt>(raw.size());
    s.next_out = reinterpret_cast<Bytef*>(gz.data());
    s.avail_out = static_cast<uInt>(gz.size());
    deflate(&s, Z_FINISH);
    gz.resize(s.total_out);
    deflateEnd(&s);

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db,
                 "create table metadata (name text, value text);"
                 "create table tiles (zoom_level integer, tile_column integer, tile_row integer, tile_data blob);"
                 "insert into metadata values ('minzoom', '0'), ('maxzoom', '15'),"
                 "('attribution', '<a href=\"x\">&copy; Our Town</a>'), ('center', '9.52515,47.13742,14');",
                 nullptr, nullptr, nullptr);
    for (const TileId& t : tiles) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "insert into tiles values (?, ?, ?, ?)", -1, &st, nullptr);
        sqlite3_bind_int(st, 1, t.z);
        sqlite3_bind_int(st, 2, t.x);
        // TMS rows run the other way from the tile's y: at zoom 15, y 12666 is stored as row 32767
        // - 12666 = 20101.
        sqlite3_bind_int(st, 3, t.TmsRow());
        sqlite3_bind_blob(st, 4, gz.data(), static_cast<int>(gz.size()), SQLITE_TRANSIENT);
        ASSERT_EQ(sqlite3_step(st), SQLITE_DONE);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
}

TEST_F(TileMapTest, MbtilesWorkInEveryHemisphereAndAcrossTheDateLine) {
    // Covers both signs of latitude and longitude, the point where four tiles meet, and a spot
    // just short of the 180th meridian, which falls in the last column, 32767.
    for (GeoPosition at : {GeoPosition{-33.8688, 151.2093}, GeoPosition{-34.6037, -58.3816},
                           GeoPosition{64.1466, -21.9426}, GeoPosition{0.0, 0.0}, GeoPosition{0.0005, 179.9995}}) {
        SCOPED_TRACE(testing::Message() << at.latitude << "," << at.longitude);
        // The previous round's map reads from the same path, so it has to go before the file is
        // replaced.
        World::Get().Reset();
        MapOrigin::Reset();
        TileId here = TileId::At(at, 15);
        auto file = dir_ / "town.mbtiles";
        // A file left in place would still hold the last round's tables and tile.
        std::filesystem::remove(file);
        WriteMbtiles(file, {here});
        std::string error;
        auto source = MakeMbtilesSource(file, error);
        ASSERT_TRUE(source) << error;
        // The metadata holds a link and an HTML entity; the source must hand out plain text.
        EXPECT_EQ(source->Attribution(), "© Our Town");
        ASSERT_TRUE(source->Middle());  // the centre is written longitude first
        EXPECT_EQ(source->Middle()->latitude, 47.13742);
        TileMap& map = MakeMap(std::move(source));
        // Overrides the centre from the file's metadata, which is far from all five places.
        map.SetCenter(at);
        Settle(map);
        Object* tile = map.TileObject(here);
        ASSERT_TRUE(tile);
        // A tile looked up in the wrong row or column would have ground alone, so "Buildings"
        // proves the stored data was found.
        auto groups = ChildNames(*tile);
        EXPECT_NE(std::find(groups.begin(), groups.end(), "Buildings"), groups.end());
    }

    // At the 180th meridian the last column and the first meet edge to edge.
    const auto& frame = MapOrigin::Frame();
    TileId last{15, 32767, 16383}, first{15, 0, 16383};
    glm::dvec3 lastEast = frame.ToWorld(TileToGeo(last, 1.0, 0.5));
    glm::dvec3 firstWest = frame.ToWorld(TileToGeo(first, 0.0, 0.5));
    EXPECT_NEAR(glm::distance(lastEast, firstWest), 0.0, 1e-6);
}

TEST_F(TileMapTest, DownloadedTilesAreKeptOnDiskAndABrokenOneShowsGround) {
    LoopbackServer server;
    std::string tile = ReadBytes(Testing::SampleTiles() / "15-5238-12666.mvt");
    // Such servers stop at zoom 14; the sample tile stands in for the one under the middle.
    TileId good = TileId::At(kSampleMiddle, 14), bad{14, good.x - 1, good.y};
    // Registered ahead of the catch-all below, whose pattern matches this path too; httplib takes
    // the first route that fits.
    server.Get("/tiles/" + good.ToString() + ".pbf", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(tile, "application/x-protobuf");
    });
    server.Get(R"(/tiles/.*)", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content("not a tile", "application/x-protobuf");
    });
    server.Start();
    std::string url = server.Url("/tiles/{z}/{x}/{y}.pbf");
    {
        TileMap& map = MakeMap(MakeHttpSource(url, dir_ / "cache"));
        map.SetCenter(kSampleMiddle);
        Settle(map);
        Object* middle = map.TileObject(good);
        ASSERT_TRUE(middle);
        EXPECT_GT(middle->ChildCount(), 1u);
        Object* broken = map.TileObject(bad);
        ASSERT_TRUE(broken);
        EXPECT_EQ(ChildNames(*broken), std::vector<std::string>{"Ground"});
    }
    auto asked = server.Paths().size();
    server.Stop();
    int kept = 0;
    // The walk also yields folders, so only regular files are counted. One file means the "not a
    // tile" replies were not stored, although they arrived as successful responses.
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir_ / "cache")) kept += e.is_regular_file();
    EXPECT_EQ(kept, 1);

    // Again with the server gone: the good tile comes from the disk, and only it was kept.
    World::Get().Reset();
    TileMap& again = MakeMap(MakeHttpSource(url, dir_ / "cache"));
    again.SetCenter(kSampleMiddle);
    Settle(again);
    Object* middle = again.TileObject(good);
    ASSERT_TRUE(middle);
    EXPECT_GT(middle->ChildCount(), 1u);
    // More than one request reached the server, so the broken replies really were fetched and
    // turned down.
    EXPECT_GT(asked, 1u);
}

// CheckTilesSetting gives back something only when it objects, so EXPECT_FALSE means accepted. A
// web address needs http or https and all of {z}, {x} and {y}; a path needs the .mbtiles ending.
TEST(TilesSetting, EverySourceOfTheSettingAndNothingElse) {
    for (const char* good : {"", "none", "/maps/town.mbtiles", "https://tiles.example/{z}/{x}/{y}.pbf",
                             "http://127.0.0.1:8080/{z}/{x}/{y}.mvt"})
        EXPECT_FALSE(CheckTilesSetting(good)) << good;
    for (const char* bad : {"sample", "/maps/town.sqlite", "ftp://tiles.example/{z}/{x}/{y}",
                            "https://tiles.example/{z}/{x}.pbf", "file:///etc/{z}/{x}/{y}"})
        EXPECT_TRUE(CheckTilesSetting(bad)) << bad;
    std::string error;
    // "none" and a failure both give no source; only the error text tells them apart.
    EXPECT_FALSE(SourceFromSetting("none", error));
    EXPECT_TRUE(error.empty());
    EXPECT_FALSE(SourceFromSetting("/no/such/folder/town.mbtiles", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace Engine::Map
