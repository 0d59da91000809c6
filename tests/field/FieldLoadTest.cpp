#include <gtest/gtest.h>

#include "app/db/DBHelper.h"
#include "app/db/TempDataFolder.h"
#include "app/flags/Flag.h"
#include "field/FieldInterfaces.h"
#include "field/FieldManager.h"
#include "field/FieldPlayer.h"
#include "field/PlayerFieldLocationSaver.h"
#include "items/Storage.h"
#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/io/Files.h"
#include "ui/UIManager.h"

using Engine::Object;
using Quarn::Field::FieldManager;
using Quarn::Field::FieldObject;
using Quarn::Field::PlayerFieldLocationSaver;

namespace {

constexpr std::int64_t kNow = 1'750'000'000;
constexpr const char* kRock = "Prefabs/Field/Test/Rock";

// A placeholder that writes a row at its place and notes each call.
class RockSpawner : public Engine::Component, public Quarn::Field::ISpawnable, public Quarn::Field::IReSpawnable {
  public:
    void SetParam4Spawn(int callCount) override {
        spawned.push_back(callCount);
        GetComponent<FieldObject>()->Insert2DB(path_);
    }
    const std::string& PrefabPath() const override { return path_; }
    void SetPrefabPath(std::string path) override { path_ = std::move(path); }
    glm::vec3 Position() const override { return Owner().Position(); }
    void ReSpawn(float coef, int count) override {
        (void)coef;
        respawned.push_back(count);
    }
    static inline std::vector<int> spawned;
    static inline std::vector<int> respawned;

  private:
    std::string path_ = kRock;
};

// The avatar as it steps to a pending warp's destination when it starts, before the field's load has ended.
class StepsToWarpAtStart : public Engine::Component {
  protected:
    void Start() override { GetComponent<Quarn::Field::FieldPlayer>()->MoveWarpDstPos(); }
};

class FieldLoadTest : public TempDataFolderTest {
  protected:
    void SetUp() override {
        TempDataFolderTest::SetUp();
        Engine::World::Get().Reset();
        Engine::Clock::SetVirtual(true);
        Engine::Clock::SetUnixTime(kNow);
        UIManager::RegisterTemplates();
        Engine::Templates::Register(kRock, [](Object& o) { o.AddComponent<FieldObject>(); });
        FieldDB::CreateTable();
        // The farm's tutorial reads and sets its flag.
        DBHelper::ExeQuery(DBHelper::StatusDBPath(), Flag::CreateTableQuery);
        // The resistances counted at the load end read the player's gear.
        Storage::CreateStorageTable();
        RockSpawner::spawned.clear();
        RockSpawner::respawned.clear();
        FieldPlayerStart = {0, 0, 7};
    }
    void TearDown() override {
        Engine::World::Get().Reset();
        Quarn::Field::FieldPlayer::WarpPos.reset();
    }

    static FieldDB::FieldParam Record() {
        FieldDB::FieldParam p;
        p.version = "2.0.0";
        p.type = Quarn::Field::FieldType::farm;
        p.state = Quarn::Field::FieldState::share;
        p.genType = Quarn::Field::GenType::unique;
        p.sceneName = p.fieldName = "plot";
        p.seed = 5;
        return p;
    }

    // The field's scene as its file would make it: the manager, the avatar and two rock placeholders; it runs
    // until its load has ended.
    FieldManager& Enter(bool warpAtStart = false) {
        Engine::World::Get().Reset();
        FieldManager* manager = nullptr;
        {
            Engine::World::Batch batch;
            manager = &Object::Create("Manager").AddComponent<FieldManager>();
            manager->inspectorFieldParam = Record();
            Object& player = Object::Create("FieldPlayer");
            player.SetPosition(FieldPlayerStart);
            player.AddComponent<Quarn::Field::FieldPlayer>();
            if (warpAtStart) player.AddComponent<StepsToWarpAtStart>();
            for (glm::vec3 at : {glm::vec3(1, 0, 0), glm::vec3(2, 0, 0)}) {
                Object& rock = Object::Create("RockPlaceholder");
                rock.SetPosition(at);
                rock.AddComponent<FieldObject>();
                rock.AddComponent<RockSpawner>();
            }
        }
        for (int frame = 0; frame < 60 && !manager->IsLoaded(); ++frame) Engine::World::Get().Frame(1.0 / 30);
        EXPECT_TRUE(manager->IsLoaded());
        return *manager;
    }

    static int RowCount() {
        return static_cast<int>(FieldManager::GetFieldObjectInfoArrayFromDB(FieldManager::CurrentFieldDBPath()).size());
    }
    static int BuiltRocks() {
        int n = 0;
        for (Object* o : Engine::World::Get().AllObjects()) n += o->Name() == "Rock";
        return n;
    }

    glm::vec3 FieldPlayerStart;
};

TEST_F(FieldLoadTest, TheFirstVisitSpawnsAndEveryVisitBuildsFromTheRows) {
    FieldManager& first = Enter();
    EXPECT_TRUE(first.IsFirstVisit());
    EXPECT_EQ(RockSpawner::spawned, (std::vector<int>{0, 1})) << "placeholders count in scene order";
    EXPECT_TRUE(RockSpawner::respawned.empty()) << "the spawn is fresh, so nothing respawns in the same start";
    EXPECT_EQ(RowCount(), 2);
    EXPECT_EQ(BuiltRocks(), 2);
    EXPECT_EQ(Engine::World::Get().Find("RockPlaceholder"), nullptr) << "placeholders are gone";
    EXPECT_EQ(FieldDB::Load("plot").lastSpawnTime, kNow);
    EXPECT_TRUE(Engine::Files::Exists(FieldDB::StorageDBFile("plot")));

    FieldManager& again = Enter();
    EXPECT_FALSE(again.IsFirstVisit());
    EXPECT_EQ(RockSpawner::spawned.size(), 2u) << "a revisit spawns nothing";
    EXPECT_EQ(RowCount(), 2);
    EXPECT_EQ(BuiltRocks(), 2);
    EXPECT_EQ(Engine::World::Get().Find("RockPlaceholder"), nullptr);
}

TEST_F(FieldLoadTest, GatheringPointsGrowAgainAfterAFullDayWhereNoRowStands) {
    Enter();
    for (auto [passed, respawns] : {std::pair{86399, 0}, {86400, 2}}) {
        FieldDB::FieldParam stored = FieldDB::Load("plot");
        stored.lastSpawnTime = static_cast<std::int32_t>(kNow - passed);
        FieldDB::Save("plot", stored);
        // The rows stand a little off the placeholders, so both places are free.
        DBHelper::ExeQuery(FieldManager::CurrentFieldDBPath(), "update field_object set pos_json = ?",
                           {std::string(R"({"x":9,"y":0,"z":9})")});
        RockSpawner::respawned.clear();
        Enter();
        EXPECT_EQ(static_cast<int>(RockSpawner::respawned.size()), respawns) << passed << " s";
        EXPECT_EQ(FieldDB::Load("plot").lastSpawnTime, respawns ? kNow : kNow - passed);
    }

    FieldDB::FieldParam stored = FieldDB::Load("plot");
    stored.lastSpawnTime = static_cast<std::int32_t>(kNow - 90000);
    FieldDB::Save("plot", stored);
    DBHelper::ExeQuery(FieldManager::CurrentFieldDBPath(), "update field_object set pos_json = ? where id = 1",
                       {std::string(R"({"x":1,"y":0,"z":0})")});
    RockSpawner::respawned.clear();
    Enter();
    EXPECT_EQ(RockSpawner::respawned, std::vector<int>{0}) << "the first point still has its row at its place";
}

TEST_F(FieldLoadTest, TheAvatarStandsWhereTheWarpOrTheSavedPlaceOfThisFieldPutsIt) {
    struct Case {
        const char* what;
        std::optional<std::string> savedField;
        std::optional<glm::vec3> warp;
        glm::vec3 standsAt;
        bool warpAtStart = false;
    };
    const glm::vec3 saved{3, 0, -4};
    const glm::vec3 warp{-6, 0, 2};
    for (const Case& c :
         {Case{"no file", std::nullopt, std::nullopt, {0, 0, 7}}, Case{"saved here", "plot", std::nullopt, saved},
          Case{"saved in another field", "cave_dungeon3.1", std::nullopt, {0, 0, 7}},
          Case{"a warp wins over the saved place", "plot", warp, warp},
          Case{"a warp taken at the start still wins", "plot", warp, warp, true}}) {
        PlayerFieldLocationSaver::Delete();
        if (c.savedField) PlayerFieldLocationSaver::Save(saved, *c.savedField);
        if (c.warp) Quarn::Field::FieldPlayer::SetWarpPos(*c.warp);
        FieldManager& field = Enter(c.warpAtStart);
        EXPECT_TRUE(field.EndResumePosition()) << c.what;
        EXPECT_EQ(FieldManager::PlayerTrans()->Position(), c.standsAt) << c.what;
        const auto file = PlayerFieldLocationSaver::Load();
        EXPECT_EQ(file.fieldName, "plot") << c.what;
        EXPECT_EQ(file.position, c.standsAt) << c.what;
        EXPECT_FALSE(Quarn::Field::FieldPlayer::WarpPos) << c.what;
    }
}

TEST_F(FieldLoadTest, ADamagedLocationFileIsWrittenAnew) {
    for (const char* text : {"", "{", R"({"fieldName":"plot"})", R"({"fieldName":"plot","position":{"x":"a"}})",
                             R"({"fieldName":3,"position":{"x":1,"y":2,"z":3}})"}) {
        Engine::Files::Replace(PlayerFieldLocationSaver::SavePath(), text);
        EXPECT_THROW(PlayerFieldLocationSaver::Load(), std::runtime_error) << text;
        Enter();
        EXPECT_EQ(FieldManager::PlayerTrans()->Position(), glm::vec3(0, 0, 7)) << text;
        EXPECT_EQ(PlayerFieldLocationSaver::Load().fieldName, "plot") << text;
    }
}

}  // namespace

#include "field/FieldObserver.h"

namespace {

class CountingObserver : public Quarn::Field::FieldObserver {
  public:
    void Watch() override { ++watched; }
    int watched = 0;
};

TEST(FieldObserver, LooksOnceASecondAfterItStarts) {
    Engine::World::Get().Reset();
    Engine::Clock::SetVirtual(true);
    auto& observer = Object::Create("Watcher").AddComponent<CountingObserver>();
    for (int frame = 0; frame < 28; ++frame) Engine::World::Get().Frame(1.0 / 30);
    EXPECT_EQ(observer.watched, 0);
    for (int frame = 0; frame < 60; ++frame) Engine::World::Get().Frame(1.0 / 30);
    EXPECT_EQ(observer.watched, 1);
    Engine::World::Get().Reset();
}

}  // namespace

namespace {

TEST(FieldRows, AStoredArtifactCubeShowsInItsChristmasFormOnlyDuringTheEvent) {
    Engine::World::Get().Reset();
    for (const char* path :
         {"Prefabs/Field/Chest/ArtifactCube", "Prefabs/Field/Chest/XmasArtifactCube", "Prefabs/Field/Chest/WoodChest"})
        Engine::Templates::Register(path, [](Object& o) { o.AddComponent<FieldObject>(); });
    struct Case {
        bool xmas;
        const char* stored;
        FieldObject::Type type;
        const char* built;
    };
    using T = FieldObject::Type;
    for (const Case& c : {Case{true, "Prefabs/Field/Chest/ArtifactCube", T::chest, "XmasArtifactCube"},
                          Case{false, "Prefabs/Field/Chest/ArtifactCube", T::chest, "ArtifactCube"},
                          Case{true, "Prefabs/Field/Chest/WoodChest", T::chest, "WoodChest"},
                          Case{true, "Prefabs/Field/Chest/ArtifactCube", T::decoration, "ArtifactCube"}}) {
        Quarn::Field::FieldObjectInfo row;
        row.id = 4;
        row.objType = c.type;
        row.resourcePath = c.stored;
        FieldManager::BuildFromRow(row, c.xmas);
        Object* built = Engine::World::Get().Find(c.built);
        ASSERT_NE(built, nullptr) << c.built;
        EXPECT_EQ(built->GetComponent<FieldObject>()->ObjID(), 4) << "the row stays as stored";
        Object::DestroyImmediate(*built);
    }
    Engine::World::Get().Reset();
    Engine::Templates::Clear();
}

}  // namespace

#include "field/SpawnPlacement.h"
#include "platform/core/Random.h"

namespace {

// The draws worked out by hand from the generator: seed it, throw callCount draws away, roll, then the offset.
Quarn::Field::SpawnDraw Expected(std::int32_t seed, int callCount, float rate) {
    Engine::Random r(seed);
    for (int i = 0; i < callCount; ++i) r.NextU32();
    const float roll = r.Value();
    if (roll > rate) return {};
    const int offset = r.Range(-2147483647 - 1, 2147483647);
    return {true, static_cast<std::int32_t>(static_cast<std::uint32_t>(seed) + static_cast<std::uint32_t>(offset))};
}

TEST(SpawnPlacement, EachPlaceholderDrawsFromTheFieldsSeedAfterItsOwnDiscards) {
    for (auto [seed, callCount, rate] :
         {std::tuple{1, 0, 1.0f}, {1, 1, 1.0f}, {2147483647, 5, 1.0f}, {-42, 3, 0.5f}, {7, 2, 0.0f}}) {
        const auto got = Quarn::Field::BeginSpawnDraw(seed, callCount, rate);
        const auto want = Expected(seed, callCount, rate);
        EXPECT_EQ(got.spawns, want.spawns) << seed << "/" << callCount;
        EXPECT_EQ(got.seed, want.seed) << seed << "/" << callCount;
    }
    // A rate of 1 always spawns; neighbouring placeholders get different seeds.
    EXPECT_TRUE(Quarn::Field::BeginSpawnDraw(9, 0, 1.0f).spawns);
    EXPECT_NE(Quarn::Field::BeginSpawnDraw(9, 0, 1.0f).seed, Quarn::Field::BeginSpawnDraw(9, 1, 1.0f).seed);
    // The same field and placeholder always draw the same.
    EXPECT_EQ(Quarn::Field::BeginSpawnDraw(9, 4, 1.0f).seed, Quarn::Field::BeginSpawnDraw(9, 4, 1.0f).seed);
}

}  // namespace
