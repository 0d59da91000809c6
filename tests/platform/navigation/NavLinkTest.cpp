/*
 * Checks how links join rooms that share no floor, first through path queries and then with an
 * agent that walks through one. The mesh is built before any link exists, so the tests show links
 * being added to, changed on and removed from a finished mesh. Path lengths count the walked parts
 * and leave out the jumps, which the expected figures rely on.
 */
#include <gtest/gtest.h>

#include "platform/navigation/NavFixture.h"

using namespace Engine;
using namespace NavTest;

namespace {

// Two rooms 30 apart that nothing joins, and a third one beyond the second.
class NavLinkTest : public NavFixture {
  protected:
    // The west room spans x -25 to -15, the east room x 15 to 25, and the far room z 35 to 45 at
    // the same x as the east one.
    void SetUp() override {
        NavFixture::SetUp();
        Floor("west room", {-20, 0, 0}, 10, 10);
        Floor("east room", {20, 0, 0}, 10, 10);
        Floor("far room", {20, 0, 40}, 10, 10);
        BuildSurface();
    }
};

TEST_F(NavLinkTest, ATeleportLinkJoinsRoomsThatDoNotTouch) {
    // Partial and not Invalid, because both ends lie on the mesh and just have no way between
    // them.
    EXPECT_EQ(Navigation::CalculatePath({-22, 0, 0}, {22, 0, 0}).status, NavPathStatus::Partial);

    auto& doorway = Object::Create("doorway");
    doorway.AddComponent<NavLink>(glm::vec3(-17, 0, 2), glm::vec3(17, 0, -2));
    Step();
    NavPath path = Navigation::CalculatePath({-22, 0, 0}, {22, 0, 0});
    ASSERT_EQ(path.status, NavPathStatus::Complete);
    ASSERT_EQ(path.jumps.size(), 1u);
    // A jump is the index of the corner where it begins, and the corner after it is the landing
    // point, so that one must exist too.
    const std::size_t jump = path.jumps[0];
    ASSERT_LT(jump + 1, path.corners.size());
    EXPECT_LT(Flat(path.corners[jump], {-17, 0, 2}), 0.05f);
    EXPECT_LT(Flat(path.corners[jump + 1], {17, 0, -2}), 0.05f);
    // Walked: from the start to the link's start, and from its end to the target; the jump counts nothing.
    const float walked =
        glm::distance(glm::vec2(-22, 0), glm::vec2(-17, 2)) + glm::distance(glm::vec2(17, -2), glm::vec2(22, 0));
    // Two legs of about 5.39 make 10.77; counting the jump would add some 34 more.
    EXPECT_NEAR(path.Length(), walked, 0.05f);

    // Both ways by default; one way only when asked.
    EXPECT_EQ(Navigation::CalculatePath({22, 0, 0}, {-22, 0, 0}).status, NavPathStatus::Complete);
    doorway.GetComponent<NavLink>()->SetBidirectional(false);
    Step();
    EXPECT_EQ(Navigation::CalculatePath({22, 0, 0}, {-22, 0, 0}).status, NavPathStatus::Partial);
    EXPECT_EQ(Navigation::CalculatePath({-22, 0, 0}, {22, 0, 0}).status, NavPathStatus::Complete);

    // Switched off, it joins nothing.
    doorway.GetComponent<NavLink>()->SetEnabled(false);
    // Asked without a Step in between, so switching off has to take effect at once.
    EXPECT_EQ(Navigation::CalculatePath({-22, 0, 0}, {22, 0, 0}).status, NavPathStatus::Partial);
}

TEST_F(NavLinkTest, LinksChainThroughRooms) {
    Object::Create("west to east").AddComponent<NavLink>(glm::vec3(-16, 0, 0), glm::vec3(16, 0, 0));
    Object::Create("east to far").AddComponent<NavLink>(glm::vec3(20, 0, 4), glm::vec3(20, 0, 36));
    // A link whose end lies off the mesh joins nothing.
    Object::Create("into the void").AddComponent<NavLink>(glm::vec3(-20, 0, 4), glm::vec3(0, 0, 80));
    // The way is 4 to the first link, about 5.66 across the east room and 4 after the second link,
    // 13.66 in all.
    NavPath path = Navigation::CalculatePath({-20, 0, 0}, {20, 0, 40});
    ASSERT_EQ(path.status, NavPathStatus::Complete);
    EXPECT_EQ(path.jumps.size(), 2u);
    EXPECT_NEAR(path.Length(), 4 + glm::distance(glm::vec2(16, 0), glm::vec2(20, 4)) + 4, 0.05f);
}

TEST_F(NavLinkTest, AnAgentIsTeleportedAcrossAndWalksOn) {
    auto& link = Object::Create("doorway").AddComponent<NavLink>(glm::vec3(-17, 0, 0), glm::vec3(17, 0, 0));
    auto& walker = Object::Create("walker");
    walker.SetPosition({-22, 0, 0});
    auto& agent = walker.AddComponent<NavAgent>();
    agent.SetSpeed(5);
    int crossings = 0;
    // Both arguments are compared by address, so the signal must hand over the very agent and link
    // of this test.
    auto connection = agent.LinkCrossed.Connect([&](NavAgent& who, NavLink& through) {
        EXPECT_EQ(&who, &agent);
        EXPECT_EQ(&through, &link);
        ++crossings;
    });
    ASSERT_TRUE(agent.SetDestination({22, 0, 0}));
    // 5 up to the link and 5 after it; the 34 between its ends are left out here as well.
    EXPECT_NEAR(agent.RemainingDistance(), 10.0f, 0.05f);
    NavPath ahead = agent.Path();
    EXPECT_EQ(ahead.status, NavPathStatus::Complete);
    EXPECT_EQ(ahead.jumps.size(), 1u);
    EXPECT_NEAR(ahead.Length(), 10.0f, 0.05f);

    // Walking only ever moves it a step at a time, apart from the one jump.
    glm::vec3 last = walker.Position();
    int jumps = 0;
    // 4 s for a walk of 10 at speed 5, which takes 2 s plus the time to speed up and brake.
    for (int frame = 0; frame < 30 * 4; ++frame) {
        Step();
        const float moved = Flat(last, walker.Position());
        // A walked frame covers at most 5 / 30, about 0.17, and the jump 34, so 1 tells them apart
        // clearly.
        if (moved > 1.0f) {
            ++jumps;
            // The tolerance of 0.2 leaves room for one frame's walking beyond the landing point.
            EXPECT_LT(Flat(walker.Position(), {17, 0, 0}), 0.2f);
        } else {
            EXPECT_LE(moved, 5.0f / 30 + 1e-3f);
        }
        last = walker.Position();
    }
    EXPECT_EQ(jumps, 1);
    // One jump seen in the positions has to match one signal, so a crossing is neither missed nor
    // reported twice.
    EXPECT_EQ(crossings, 1);
    EXPECT_LT(Flat(walker.Position(), {22, 0, 0}), 0.01f);
    EXPECT_LT(agent.RemainingDistance(), 0.01f);
}

}  // namespace
