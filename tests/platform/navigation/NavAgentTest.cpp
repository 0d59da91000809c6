/*
 * Walks a NavAgent over a 20 by 20 floor in steps of 1/30 s and checks where it stands, how far it
 * has to go and whether it holds a path. The first three tests build the mesh before they create
 * the agent, while the last creates the agent first to show a destination waiting for a mesh. The
 * world and its clock are reset before each test, so no agent or surface carries over.
 */
#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/navigation/NavFixture.h"

using namespace Engine;
using namespace NavTest;

namespace {

class NavAgentTest : public NavFixture {
  protected:
    // Lays the floor but builds no mesh; that is left to the tests, since one of them needs an
    // agent that starts without it.
    void SetUp() override {
        NavFixture::SetUp();
        Floor("floor", {0, 0, 0}, 20, 20);
    }
    // The position is set before the agent is added, so the agent finds its object already in
    // place when it is enabled.
    static NavAgent& Walker(const glm::vec3& at) {
        auto& o = Object::Create("walker");
        o.SetPosition(at);
        return o.AddComponent<NavAgent>();
    }
};

TEST_F(NavAgentTest, ReachesItsDestinationWithinTheStoppingDistance) {
    BuildSurface();
    auto& agent = Walker({-5, 0, 0});
    agent.SetSpeed(3);
    agent.SetAcceleration(8);
    agent.SetStoppingDistance(0.5f);
    ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
    EXPECT_TRUE(agent.HasPath());
    EXPECT_FALSE(agent.PathPending());
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Complete);
    // The whole way to the target, 10, with the stopping distance not taken off; that is why 0.5
    // is left at the end.
    EXPECT_NEAR(agent.RemainingDistance(), 10.0f, 0.01f);

    const double began = Clock::Time();
    double arrived = -1;
    float previous = agent.RemainingDistance();
    // 180 frames are 6 s, well past the expected arrival, so the later checks also show that it
    // stays where it stopped.
    for (int frame = 0; frame < 30 * 6; ++frame) {
        Step();
        const float remaining = agent.RemainingDistance();
        EXPECT_LE(remaining, previous + 1e-4f) << "frame " << frame;
        EXPECT_LE(glm::length(agent.Velocity()), 3.0f + 1e-3f);
        // Keeps the first arrival only; -1 stands for not arrived and fails the assertion after
        // the loop.
        if (arrived < 0 && remaining <= 0.5f + 1e-3f) arrived = Clock::Time() - began;
        previous = remaining;
    }
    ASSERT_GT(arrived, 0);
    // 9.5 at 3 a second, with 0.375 s (0.5625 of the way) to speed up and as long to brake: 3.54 s, a little less
    // in steps of a frame.
    EXPECT_NEAR(arrived, 3.54, 0.1);
    EXPECT_NEAR(agent.RemainingDistance(), 0.5f, 0.01f);
    EXPECT_NEAR(agent.Owner().Position().x, 4.5f, 0.01f);
    EXPECT_EQ(glm::length(agent.Velocity()), 0.0f);
    // It faces where it went.
    const glm::vec3 forward = agent.Owner().Rotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.x, 1.0f, 1e-3f);
}

TEST_F(NavAgentTest, StandsWhileStoppedAndKeepsItsPath) {
    BuildSurface();
    auto& agent = Walker({-5, 0, 0});
    agent.SetDestination({5, 0, 0});
    Step(15);
    const glm::vec3 at = agent.Owner().Position();
    agent.SetIsStopped(true);
    Step(30);
    // Compared exactly: a stop takes hold on the spot, with no braking distance.
    EXPECT_EQ(agent.Owner().Position(), at);
    EXPECT_TRUE(agent.HasPath());
    EXPECT_EQ(glm::length(agent.Velocity()), 0.0f);
    agent.SetIsStopped(false);
    Step(30 * 5);
    EXPECT_LT(Flat(agent.Owner().Position(), {5, 0, 0}), 0.01f);

    // Reset, it stands where it is and has nothing left to walk.
    agent.SetDestination({-5, 0, 0});
    Step(10);
    agent.ResetPath();
    const glm::vec3 here = agent.Owner().Position();
    Step(10);
    EXPECT_EQ(agent.Owner().Position(), here);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.RemainingDistance(), 0.0f);
}

TEST_F(NavAgentTest, SwitchedOffAndOnOrMovedFromOutsideItStandsWhereItWasPut) {
    BuildSurface();
    auto& agent = Walker({-5, 0.7f, 0});
    // Enabled above the floor, it is put on it.
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_NEAR(agent.Owner().Position().y, 0.0f, 0.15f);
    agent.SetDestination({5, 0, 0});
    Step(10);

    // As a warp to another room is done: off, moved, on.
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.HasPath());
    // A disabled agent refuses a destination instead of keeping it for later.
    EXPECT_FALSE(agent.SetDestination({0, 0, 5}));
    agent.Owner().SetPosition({3, 0.5f, -6});
    agent.SetEnabled(true);
    EXPECT_LT(Flat(agent.Owner().Position(), {3, 0, -6}), 0.01f);
    EXPECT_NEAR(agent.Owner().Position().y, 0.0f, 0.15f);
    EXPECT_FALSE(agent.HasPath());
    // These frames would show a leftover of the old path pulling it away.
    Step(10);
    EXPECT_LT(Flat(agent.Owner().Position(), {3, 0, -6}), 0.01f);

    // Moved while walking, it drops the old path.
    agent.SetDestination({-5, 0, -6});
    Step(5);
    // The agent stays enabled here, so it has to notice the foreign position by itself while
    // stepping.
    agent.Owner().SetPosition({0, 0, 6});
    Step(10);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_LT(Flat(agent.Owner().Position(), {0, 0, 6}), 0.01f);

    // Warp: onto the mesh, or refused far from it.
    EXPECT_TRUE(agent.Warp({1, 0.3f, 1}));
    EXPECT_LT(Flat(agent.Owner().Position(), {1, 0, 1}), 0.01f);
    // The floor ends at 10, so this point is far off the mesh; a refused warp leaves the agent
    // where it was.
    EXPECT_FALSE(agent.Warp({40, 0, 40}));
    EXPECT_LT(Flat(agent.Owner().Position(), {1, 0, 1}), 0.01f);
}

TEST_F(NavAgentTest, WaitsForTheMeshWhenItHasNoneYet) {
    auto& agent = Walker({-5, 0, 0});
    EXPECT_FALSE(agent.IsOnNavMesh());
    // Without a mesh the request is accepted and held as pending, with the distance reported as
    // unknown rather than as 0, which would read as arrived.
    EXPECT_TRUE(agent.SetDestination({5, 0, 0}));
    EXPECT_TRUE(agent.PathPending());
    EXPECT_EQ(agent.RemainingDistance(), NavAgent::kUnknownDistance);
    Step(5);
    EXPECT_EQ(agent.Owner().Position(), glm::vec3(-5, 0, 0));

    BuildSurface();
    // No frame runs between the build and these checks: the waiting agent is placed and its path
    // planned as part of BuildNow.
    EXPECT_FALSE(agent.PathPending());
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Complete);
    Step(30 * 5);
    EXPECT_LT(Flat(agent.Owner().Position(), {5, 0, 0}), 0.01f);
}

}  // namespace
