/*
 * Builds the random dungeons from the built content and checks that no seed cuts the entrance off
 * from the exit or the master. For one seed, LayOut empties the world, builds the scene's objects
 * and lets the move points choose and join rooms; what is left in the world is the result that the
 * tests read back. The first test follows the doorway joins as a graph, while the second builds a
 * navigation mesh and asks for real paths. World and clock are global, so each layout has to start
 * from a reset world and each test from a reset clock.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "field/FieldInterfaces.h"
#include "field/layout/MovePoint.h"
#include "field/layout/MovePointController.h"
#include "field/scene/FieldKindRegistry.h"
#include "field/scene/FieldSceneFile.h"
#include "field/scene/FieldTemplateFiles.h"
#include "platform/core/Clock.h"
#include "platform/core/Paths.h"
#include "platform/core/World.h"
#include "platform/model/ModelLibrary.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/navigation/NavSurface.h"
#include "platform/navigation/Navigation.h"

namespace {

using Quarn::Field::FieldType;
using Quarn::Field::MovePoint;
using Quarn::Field::MovePointController;
namespace Scene = Quarn::Field::Scene;

// Takes the path of the running program and goes up two folders, so a program at /b/tests/t reads
// /b/content. It relies on Linux's /proc, and read_symlink throws if the link can't be read.
std::filesystem::path BuiltContent() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

struct Dungeon {
    const char* scene;
    FieldType type;
};
constexpr Dungeon kDungeons[] = {{"RandomCastle", FieldType::castle_dungeon},
                                 {"RandomCave", FieldType::cave_dungeon},
                                 {"RandomSnowMountain", FieldType::snow_dungeon},
                                 {"RandomForest", FieldType::forest_dungeon}};

class RandomDungeonLayout : public testing::Test {
  protected:
    // Runs once before the first test, so both tests share the loaded models, field kinds and
    // templates. The message may call front() because the assertion evaluates it only when it
    // fails, which is when the list has an entry.
    static void SetUpTestSuite() {
        Engine::Paths::SetContentRoot(BuiltContent());
        Engine::ModelLibrary::LoadFolder(BuiltContent() / "models");
        Scene::RegisterFieldKinds();
        const auto problems = Scene::FieldTemplateFiles::LoadFolder(BuiltContent() / "field_templates");
        ASSERT_TRUE(problems.empty()) << problems.front();
    }
    void SetUp() override {
        Engine::Clock::Reset();
        Engine::Clock::SetVirtual(true);
    }
    void TearDown() override { Engine::World::Get().Reset(); }
    static void Step(int frames) {
        for (int i = 0; i < frames; ++i) Engine::World::Get().Frame(1.0 / 30);
    }

    // The scene's rooms as the designer wrote them, laid out from the seed. Joins are not stored here: whether a
    // kind of dungeon stores them changes nothing of what a first visit draws.
    static void LayOut(const Scene::FieldSceneFile& file, std::int32_t seed) {
        // LayOut runs many times within one test, so the rooms of the seed before must go first or
        // they would be counted with the new ones.
        Engine::World::Get().Reset();
        std::vector<std::string> problems;
        {
            // The inner braces end the batch before the problems are checked and before the move
            // points are initialised.
            Engine::World::Batch batch;
            file.BuildObjects(problems);
        }
        ASSERT_TRUE(problems.empty()) << problems.front();
        MovePointController(FieldType::castle_dungeon, "").InitMovePoints(seed);
    }

    // The room an object of that name prefix stands in, among the rooms still there.
    static Engine::Object* RoomOf(std::string_view prefix) {
        // The search starts at the parent, so a room whose own name matches doesn't count as its
        // own room. A match with no room above it is passed over and the search goes on; null
        // means that no match stands in a room.
        for (Engine::Object* o : Engine::World::Get().AllObjects())
            if (o->Name().starts_with(prefix))
                for (Engine::Object* up = o->Parent(); up; up = up->Parent())
                    if (up->CompareTag("Room")) return up;
        return nullptr;
    }

    // The rooms reached from the entrance through joined doorways.
    static std::set<Engine::Object*> Reached() {
        // Joins are kept one way, from a point's room to the room of its pair. A point with no
        // pair, or whose pair has no room or an inactive one, adds no edge.
        std::map<Engine::Object*, std::vector<Engine::Object*>> joins;
        for (MovePoint* point : Engine::World::Get().FindObjectsOfType<MovePoint>())
            if (auto* pair = point->PairPoint())
                if (pair->ParrentRoom() && pair->ParrentRoom()->ActiveInHierarchy())
                    joins[point->ParrentRoom()].push_back(pair->ParrentRoom());
        std::set<Engine::Object*> seen;
        // A depth-first walk, with the list used as a stack.
        std::vector<Engine::Object*> open{Engine::World::Get().Find("entrance")};
        while (!open.empty()) {
            Engine::Object* room = open.back();
            open.pop_back();
            // Drops a null entry, which is what a missing entrance gives, and a room already seen;
            // without the second check two rooms joined both ways would keep the loop going for
            // ever.
            if (!room || !seen.insert(room).second) continue;
            for (Engine::Object* next : joins[room]) open.push_back(next);
        }
        return seen;
    }
};

TEST_F(RandomDungeonLayout, OverTwoHundredSeedsTheEntranceReachesTheExitAndTheMaster) {
    for (const auto& [name, type] : kDungeons) {
        const auto file = Scene::FieldSceneFile::Load(Scene::FieldSceneFile::Folder(), name);
        std::set<std::string> roomsSeen;
        for (std::int32_t seed = -100; seed < 100; ++seed) {
            // The factor sets neighbouring seeds 7919 apart, from -791900 to 784001, with zero and
            // negative values among them. Failure messages print the seed before the
            // multiplication, so "seed -100" is reproduced with -791900.
            LayOut(file, seed * 7919);
            // A failed ASSERT inside LayOut returns only from LayOut, so the test has to stop
            // itself here.
            if (HasFatalFailure()) return;
            const auto reached = Reached();
            Engine::Object* exit = RoomOf("spot_exit");
            Engine::Object* master = RoomOf("spot_master");
            ASSERT_NE(exit, nullptr) << name << " seed " << seed;
            ASSERT_NE(master, nullptr) << name << " seed " << seed;
            EXPECT_TRUE(reached.contains(exit)) << name << " seed " << seed << ": the exit";
            EXPECT_TRUE(reached.contains(master)) << name << " seed " << seed << ": the master";
            const auto rooms = Engine::World::Get().FindAllWithTag("Room");
            EXPECT_EQ(rooms.size(), reached.size()) << name << " seed " << seed << ": every room left is reached";
            EXPECT_EQ(rooms.size(), 8u) << name << " seed " << seed;
            for (Engine::Object* room : rooms) roomsSeen.insert(room->Name());
            // The placeholders the field will call are those of the rooms that stay: a removed room spawns nothing.
            int placeholders = 0;
            for (auto* placeholder : Engine::World::Get().FindObjectsOfType<Quarn::Field::FieldObject>()) {
                // Field objects that spawn nothing are left out of the count.
                if (!placeholder->Owner().GetComponent<Quarn::Field::ISpawnable>()) continue;
                ++placeholders;
                // Only the direct parent is looked at, so a placeholder has to hang straight under
                // its room; one nested deeper fails the check.
                Engine::Object* room = placeholder->Owner().Parent();
                EXPECT_TRUE(room && reached.contains(room))
                    << name << " seed " << seed << ": " << placeholder->Owner().Name();
            }
            EXPECT_GE(placeholders, 10) << name << " seed " << seed;
        }
        // Names are gathered over all 200 layouts of a dungeon. One layout holds 8 rooms, so 13
        // names can only come from different seeds keeping different rooms.
        EXPECT_EQ(roomsSeen.size(), 13u) << name << ": every room of the library comes up";
    }
}

TEST_F(RandomDungeonLayout, TheBuiltMeshWalksFromTheEntranceToTheExitAndTheMaster) {
    for (const auto& [name, type] : kDungeons) {
        const auto file = Scene::FieldSceneFile::Load(Scene::FieldSceneFile::Folder(), name);
        for (std::int32_t seed : {1, 2, 3, 40, 500}) {
            LayOut(file, seed);
            if (HasFatalFailure()) return;
            // Made after LayOut, whose reset would have removed it, and built on the rooms that
            // are left.
            auto& surface = Engine::Object::Create("Navigation").AddComponent<Engine::NavSurface>();
            surface.BuildNow();
            const glm::vec3 start = Engine::World::Get().Find("entrance")->Position() + glm::vec3(0, 0, -1);
            // The exit is walked to past closed doors; the master only once the door before it is picked.
            {
                Step(2);
                // Partial means the path stops short of its target, here at the door that is still
                // closed before the master.
                const auto closed =
                    Engine::Navigation::CalculatePath(start, Engine::World::Get().Find("master")->Position());
                EXPECT_EQ(closed.status, Engine::NavPathStatus::Partial) << name << " seed " << seed;
            }
            // The closed pass must come first: the second pass disables every obstacle, and
            // nothing enables them again before the next layout.
            for (bool doorsOpen : {false, true}) {
                const char* spot = doorsOpen ? "spot_master_1" : "spot_exit_1";
                if (doorsOpen)
                    for (auto* obstacle : Engine::World::Get().FindObjectsOfType<Engine::NavObstacle>())
                        obstacle->SetEnabled(false);
                // Frames are run between changing the obstacles and asking for a path.
                Step(2);
                Engine::Object* target = nullptr;
                for (Engine::Object* o : Engine::World::Get().AllObjects())
                    if (o->Name() == spot) target = o;
                ASSERT_NE(target, nullptr);
                const auto path = Engine::Navigation::CalculatePath(start, target->Position());
                EXPECT_EQ(path.status, Engine::NavPathStatus::Complete) << name << " seed " << seed << " to " << spot;
                EXPECT_GE(path.jumps.size(), 2u) << "through doorways";
            }
        }
    }
}

}  // namespace
