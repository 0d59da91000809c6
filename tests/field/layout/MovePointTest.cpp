/*
 * Checks doorways inside a running world, from the layout to the player's walk through them. Room
 * and Door build the scene, Step runs frames, and MovePointController then joins the doorways from
 * a seed and removes the rooms that are left over. The later tests use a joined doorway to move
 * the player and to find a path into the next room. Frames must run before the controller is
 * called, and again after it where the navigation mesh is needed.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "field/FieldPlayer.h"
#include "field/layout/MovePoint.h"
#include "field/layout/MovePointController.h"
#include "field/npc/FieldNPC.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavSurface.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/BoxCollider.h"

namespace {

using Quarn::Field::FieldType;
using Quarn::Field::MovePoint;
using Quarn::Field::MovePointController;

class MovePointTest : public testing::Test {
  protected:
    void SetUp() override {
        // World and clock are shared by the whole program, so each test starts both anew. With the
        // virtual clock, time passes by the frames that Step runs and not by real time.
        Engine::World::Get().Reset();
        Engine::Clock::Reset();
        Engine::Clock::SetVirtual(true);
    }
    void TearDown() override { Engine::World::Get().Reset(); }

    // Thirty frames make one second.
    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Engine::World::Get().Frame(1.0 / 30);
    }

    // A room of 8 m square with its floor, somewhere no other room touches.
    static Engine::Object& Room(const std::string& name, float x) {
        auto& room = Engine::Object::Create(name);
        room.SetPosition({x, 0, 0});
        auto& floor = Engine::Object::Create("floor", &room);
        // The box is 1 m high, so lowering its centre by half a metre puts the walking surface at
        // height 0.
        floor.SetLocalPosition({0, -0.5f, 0});
        floor.AddComponent<Engine::BoxCollider>(glm::vec3(0), glm::vec3(8, 1, 8));
        return room;
    }

    // A doorway on the room's north side: arrivals stand 1.5 m inside it.
    static MovePoint& Door(Engine::Object& room, const std::string& name, bool osu, std::vector<int> groups,
                           int onlyOne = -1) {
        auto& object = Engine::Object::Create(name, &room);
        // The floor reaches 4 m from the centre, so the doorway stands half a metre inside its
        // edge.
        object.SetLocalPosition({0, 0, 3.5f});
        auto& point = object.AddComponent<MovePoint>();
        point.osu = osu;
        point.groupList = std::move(groups);
        point.onlyOneGroupNum = onlyOne;
        // InitMovePoints throws for a doorway whose room is not set, as a test below shows.
        point.parrentRoom = &room;
        auto& come = Engine::Object::Create("come", &object);
        come.SetLocalPosition({0, 0, -1.5f});
        // Turned by 180 degrees, the marker looks away from the doorway and into the room. It
        // serves as both position and rotation of an arrival.
        come.SetLocalEulerAngles({0, 180, 0});
        point.comePositionTarget = &come;
        point.comeRotationTarget = &come;
        return point;
    }
};

TEST_F(MovePointTest, TheLayoutKeepsOneVariantJoinsItAndRemovesWhatIsLeftOver) {
    // The hall leads to one of two variants of the next room, and to one of two side rooms.
    auto& hall = Room("hall", 0);
    auto& toNext = Door(hall, "hall_next", true, {1});
    auto& toSide = Door(hall, "hall_side", true, {2});
    // Door puts each doorway at the same spot, so the hall's second one is moved to the east side.
    toSide.Owner().SetLocalPosition({3.5f, 0, 0});
    auto& a = Room("variant_a", 20);
    auto& b = Room("variant_b", 40);
    // Both variants carry the only-one number 9, so one of them goes before the joins are drawn.
    // The side rooms below have no such number and compete for the join itself.
    Door(a, "a_in", false, {1}, 9);
    Door(b, "b_in", false, {1}, 9);
    auto& sideA = Room("side_a", 60);
    auto& sideB = Room("side_b", 80);
    Door(sideA, "side_a_in", false, {2});
    Door(sideB, "side_b_in", false, {2});
    Step();

    // Puts the shared generator into a known state, to be compared after the layout has made its
    // own draws.
    Engine::Random::Global().InitState(555);
    const auto before = Engine::Random::Global().GetState();
    MovePointController controller(FieldType::castle_dungeon, "");
    controller.InitMovePoints(31);
    EXPECT_EQ(Engine::Random::Global().GetState(), before) << "the layout's draws leave the shared generator alone";

    // The losing rooms are switched off within the call itself; their objects are destroyed only
    // later.
    EXPECT_NE(a.ActiveSelf(), b.ActiveSelf()) << "exactly one variant stays";
    EXPECT_NE(sideA.ActiveSelf(), sideB.ActiveSelf()) << "the side room that was not joined goes";
    auto* next = toNext.PairPoint();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->ParrentRoom()->ActiveSelf());
    EXPECT_EQ(next->PairPoint(), &toNext) << "joined both ways";
    ASSERT_NE(toSide.PairPoint(), nullptr);
    EXPECT_TRUE(toSide.PairPoint()->ParrentRoom()->ActiveSelf());

    // Taken while both rooms still exist. One is destroyed during the frames that follow, so its
    // plain reference may no longer be used, whereas its handle turns false. Forty frames are 1.33
    // seconds.
    Engine::Handle<Engine::Object> handleA(a), handleB(b);
    Step(40);
    EXPECT_NE(static_cast<bool>(handleA), static_cast<bool>(handleB)) << "a removed room is gone a second later";
}

TEST_F(MovePointTest, TheSameSeedGivesTheSameLayoutAndAFieldWithoutDoorwaysDrawsNothing) {
    // Returns the partner's name as a copy, since the next build resets the world that holds the
    // doorway.
    auto build = [] {
        Engine::World::Get().Reset();
        auto& hall = Room("hall", 0);
        Door(hall, "hall_next", true, {1});
        for (int k = 0; k < 4; ++k)
            Door(Room("room" + std::to_string(k), 20.0f * (k + 1)), "in" + std::to_string(k), false, {1});
        Step();
        MovePointController(FieldType::snow_dungeon, "").InitMovePoints(77);
        return Engine::World::Get().Find("hall/hall_next")->GetComponent<MovePoint>()->PairPoint()->Name();
    };
    const std::string first = build();
    EXPECT_EQ(build(), first);

    // An empty world has no ends to draw for.
    Engine::World::Get().Reset();
    Engine::Random::Global().InitState(3);
    const auto before = Engine::Random::Global().GetState();
    MovePointController(FieldType::forest_dungeon, "").InitMovePoints(77);
    EXPECT_EQ(Engine::Random::Global().GetState(), before);
}

TEST_F(MovePointTest, ADoorwayWithoutARoomStopsTheFieldFromStarting) {
    auto& hall = Room("hall", 0);
    Door(hall, "hall_next", true, {1});
    auto& lost = Door(Room("other", 20), "other_in", false, {1});
    // The doorway object itself stays in place; only its link to the room is taken away.
    lost.parrentRoom.Reset();
    Step();
    MovePointController controller(FieldType::cave_dungeon, "");
    EXPECT_THROW(controller.InitMovePoints(1), std::runtime_error);
}

TEST_F(MovePointTest, UsingADoorwayTakesThePlayerToItsPartnerAndPathsLeadThroughIt) {
    auto& hall = Room("hall", 0);
    auto& out = Door(hall, "hall_next", true, {1});
    auto& far = Room("far", 30);
    auto& in = Door(far, "far_in", false, {1});
    auto& player = Engine::Object::Create("Player");
    player.SetPosition({0, 0, 0});
    auto& agent = player.AddComponent<Engine::NavAgent>();
    player.AddComponent<Quarn::Field::FieldPlayer>();
    auto& surface = Engine::Object::Create("Navigation").AddComponent<Engine::NavSurface>();
    // The mesh has to be there after the few frames below, so it is not built in the background.
    surface.SetAsynchronous(false);
    Step();
    MovePointController(FieldType::castle_dungeon, "").InitMovePoints(5);
    ASSERT_EQ(out.PairPoint(), &in);
    // The frames come after the joins so that the mesh can take in the link between the two
    // doorways.
    Step(3);
    ASSERT_TRUE(Engine::Navigation::HasMesh());

    // The floors end at x 4 and x 26, and no ground lies between them. A complete path can
    // therefore only come from the doorway's link, which is the single jump counted below.
    const auto path = Engine::Navigation::CalculatePath({0, 0, 0}, {30, 0, -2});
    EXPECT_EQ(path.status, Engine::NavPathStatus::Complete) << "a walk into the joined room goes through the doorway";
    EXPECT_EQ(path.jumps.size(), 1u);

    out.UseMovePoint();
    // The far room is at x 30, its doorway at z 3.5 and the marker 1.5 m further in, so the player
    // arrives at (30, 2).
    EXPECT_NEAR(player.Position().x, 30.0f, 0.3f);
    EXPECT_NEAR(player.Position().z, 2.0f, 0.3f);
    EXPECT_NEAR(player.Forward().z, -1.0f, 0.01f) << "facing the partner's arrival marker, into its room";
    // After the move the agent has to be switched on and stand on the mesh again, or the player
    // could not walk on from there.
    EXPECT_TRUE(agent.Enabled());
    EXPECT_TRUE(agent.IsOnNavMesh());

    // From the doorway at z 3.5 the two points lie 2.5 m and 4.5 m away, one on each side of the
    // limit.
    EXPECT_TRUE(out.IsReach({0, 0, 1.0f}));
    EXPECT_FALSE(out.IsReach({0, 0, -1.0f})) << "3.5 m from the doorway's reach point at most";
}

TEST_F(MovePointTest, ASealedDoorwayOpensOnlyOnceTheMasterIsBeaten) {
    auto& hall = Room("hall", 0);
    auto& out = Door(hall, "hall_vault", true, {6});
    out.isBlockedByDengeonMaster = true;
    Door(Room("vault", 30), "vault_in", false, {6});
    auto& player = Engine::Object::Create("Player");
    player.AddComponent<Engine::NavAgent>();
    player.AddComponent<Quarn::Field::FieldPlayer>();
    auto& master = Engine::Object::Create("Master", &hall);
    auto& npc = master.AddComponent<Quarn::Field::FieldNPC>();
    Step();
    npc.param.rarity = 100;
    MovePointController(FieldType::castle_dungeon, "").InitMovePoints(5);
    // A sealed doorway is joined like any other; the seal is looked at only when the doorway is
    // used.
    ASSERT_NE(out.PairPoint(), nullptr);

    out.UseMovePoint();
    EXPECT_NEAR(player.Position().x, 0.0f, 0.01f) << "refused while the master lives";
    // Destroyed at once rather than at a later frame, because the doorway is used again with no
    // frame in between. The second use succeeds, so the master is looked for anew each time.
    Engine::Object::DestroyImmediate(master);
    out.UseMovePoint();
    EXPECT_NEAR(player.Position().x, 30.0f, 0.3f);
}

}  // namespace
