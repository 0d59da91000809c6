/*
 * Runs a field scene through its whole load and checks what it builds, spawns and saves. Enter
 * resets the world, makes the manager, the avatar and two rock placeholders, and steps frames
 * until the load has ended. Between two calls of Enter only the databases, the location file and
 * static members live on, and the tests change these to set up the next visit. RockSpawner keeps
 * its notes in static lists, because the placeholders are gone once the load is over.
 */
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
// The built objects are named after the last part of this path, "Rock", which is how BuiltRocks
// tells them from the placeholders.
constexpr const char* kRock = "Prefabs/Field/Test/Rock";

// A placeholder that writes a row at its place and notes each call.
class RockSpawner : public Engine::Component, public Quarn::Field::ISpawnable, public Quarn::Field::IReSpawnable {
  public:
    void SetParam4Spawn(int callCount) override {
        spawned.push_back(callCount);
        // The row carries the template's path, and the load builds the rock from the row; the
        // placeholder itself never becomes one.
        GetComponent<FieldObject>()->Insert2DB(path_);
    }
    const std::string& PrefabPath() const override { return path_; }
    void SetPrefabPath(std::string path) override { path_ = std::move(path); }
    glm::vec3 Position() const override { return Owner().Position(); }
    // Notes the call but writes no row, so a respawn in these tests leaves the number of rows as
    // it was.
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
        // The template adds no RockSpawner, so rocks built from rows are not taken for
        // placeholders and add nothing to the lists.
        Engine::Templates::Register(kRock, [](Object& o) { o.AddComponent<FieldObject>(); });
        FieldDB::CreateTable();
        // The farm's tutorial reads and sets its flag.
        DBHelper::ExeQuery(DBHelper::StatusDBPath(), Flag::CreateTableQuery);
        // The resistances counted at the load end read the player's gear.
        Storage::CreateStorageTable();
        // The lists are static and would still hold the calls of the test before.
        RockSpawner::spawned.clear();
        RockSpawner::respawned.clear();
        // This place differs from the rocks, the saved place and the warp, so the avatar's
        // position tells what put it there.
        FieldPlayerStart = {0, 0, 7};
    }
    void TearDown() override {
        Engine::World::Get().Reset();
        // A pending warp is static and outlives the world; left over, it would move the avatar of
        // the next test.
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
        // This stands for leaving the field. References from an earlier Enter are dead from here
        // on.
        Engine::World::Get().Reset();
        FieldManager* manager = nullptr;
        {
            // The whole scene is made within one batch, and the block closes it before the first
            // frame runs.
            Engine::World::Batch batch;
            manager = &Object::Create("Manager").AddComponent<FieldManager>();
            manager->inspectorFieldParam = Record();
            Object& player = Object::Create("FieldPlayer");
            player.SetPosition(FieldPlayerStart);
            player.AddComponent<Quarn::Field::FieldPlayer>();
            if (warpAtStart) player.AddComponent<StepsToWarpAtStart>();
            // The order matters: the rock at x = 1 comes first and gets call count 0, the one at x
            // = 2 gets 1.
            for (glm::vec3 at : {glm::vec3(1, 0, 0), glm::vec3(2, 0, 0)}) {
                Object& rock = Object::Create("RockPlaceholder");
                rock.SetPosition(at);
                rock.AddComponent<FieldObject>();
                rock.AddComponent<RockSpawner>();
            }
        }
        // At most 60 frames of 1/30 s, so two seconds of game time: a load that never ends fails
        // the check below instead of hanging the test.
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
    // The first spawn also stamps the record, and the day until the next growth counts from there.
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
    // A day has 24 * 60 * 60 = 86400 seconds. One second less grows nothing; exactly a day grows
    // both points.
    for (auto [passed, respawns] : {std::pair{86399, 0}, {86400, 2}}) {
        // The time is moved back in the stored record while the clock stays at kNow, since the
        // next Enter reads the record anew.
        FieldDB::FieldParam stored = FieldDB::Load("plot");
        stored.lastSpawnTime = static_cast<std::int32_t>(kNow - passed);
        FieldDB::Save("plot", stored);
        // The rows stand a little off the placeholders, so both places are free.
        DBHelper::ExeQuery(FieldManager::CurrentFieldDBPath(), "update field_object set pos_json = ?",
                           {std::string(R"({"x":9,"y":0,"z":9})")});
        RockSpawner::respawned.clear();
        Enter();
        EXPECT_EQ(static_cast<int>(RockSpawner::respawned.size()), respawns) << passed << " s";
        // Only a respawn renews the time. A visit that comes too early leaves it alone, so
        // frequent visits do not put off the growth.
        EXPECT_EQ(FieldDB::Load("plot").lastSpawnTime, respawns ? kNow : kNow - passed);
    }

    FieldDB::FieldParam stored = FieldDB::Load("plot");
    stored.lastSpawnTime = static_cast<std::int32_t>(kNow - 90000);
    FieldDB::Save("plot", stored);
    // Row 1 goes back to the first placeholder's place, while the other row stays at (9, 0, 9),
    // where the loop put it.
    DBHelper::ExeQuery(FieldManager::CurrentFieldDBPath(), "update field_object set pos_json = ? where id = 1",
                       {std::string(R"({"x":1,"y":0,"z":0})")});
    RockSpawner::respawned.clear();
    Enter();
    // The only respawn is the second point's, yet its count is 0: the count runs over the points
    // that grow again, not over all placeholders.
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
        // Each Enter writes this file, so without the deletion the "no file" case would find one
        // from an earlier run.
        PlayerFieldLocationSaver::Delete();
        if (c.savedField) PlayerFieldLocationSaver::Save(saved, *c.savedField);
        if (c.warp) Quarn::Field::FieldPlayer::SetWarpPos(*c.warp);
        FieldManager& field = Enter(c.warpAtStart);
        EXPECT_TRUE(field.EndResumePosition()) << c.what;
        EXPECT_EQ(FieldManager::PlayerTrans()->Position(), c.standsAt) << c.what;
        // Whatever decided the place, the load ends by saving it under this field's name, which
        // replaces an entry of another field.
        const auto file = PlayerFieldLocationSaver::Load();
        EXPECT_EQ(file.fieldName, "plot") << c.what;
        EXPECT_EQ(file.position, c.standsAt) << c.what;
        // The warp is used up, so the next field entered does not move the avatar again.
        EXPECT_FALSE(Quarn::Field::FieldPlayer::WarpPos) << c.what;
    }
}

TEST_F(FieldLoadTest, ADamagedLocationFileIsWrittenAnew) {
    // The damage ranges from an empty and a cut-off text to a missing position, a word for a
    // number and a number for the name.
    for (const char* text : {"", "{", R"({"fieldName":"plot"})", R"({"fieldName":"plot","position":{"x":"a"}})",
                             R"({"fieldName":3,"position":{"x":1,"y":2,"z":3}})"}) {
        Engine::Files::Replace(PlayerFieldLocationSaver::SavePath(), text);
        // Load reports every one of these as a runtime_error, and the field's load has to cope
        // with it: the avatar keeps its start place and a good file is written.
        EXPECT_THROW(PlayerFieldLocationSaver::Load(), std::runtime_error) << text;
        Enter();
        EXPECT_EQ(FieldManager::PlayerTrans()->Position(), glm::vec3(0, 0, 7)) << text;
        EXPECT_EQ(PlayerFieldLocationSaver::Load().fieldName, "plot") << text;
    }
}

}  // namespace
