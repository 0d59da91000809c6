#include <gtest/gtest.h>

#include "platform/navigation/NavFixture.h"

using namespace Engine;
using namespace NavTest;

namespace {

class NavPathTest : public NavFixture {};

// Does the segment from a to b cross the line z = 0 somewhere with x below `limit`?
bool CrossesWallBelow(const glm::vec3& a, const glm::vec3& b, float limit) {
    if ((a.z < 0) == (b.z < 0)) return false;
    float t = a.z / (a.z - b.z);
    return a.x + (b.x - a.x) * t < limit;
}

TEST_F(NavPathTest, GoesAroundAWall) {
    Floor("floor", {0, 0, 0}, 20, 20);
    // From the left edge to x = 4, 2 high: the way from one side to the other leads round its right end.
    Wall("wall", {-3, 0, 0}, {14, 2, 0.4f});
    BuildSurface();

    NavPath path = Navigation::CalculatePath({-5, 0, -5}, {-5, 0, 5});
    ASSERT_EQ(path.status, NavPathStatus::Complete);
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_LT(Flat(path.corners.front(), {-5, 0, -5}), 0.05f);
    EXPECT_LT(Flat(path.corners.back(), {-5, 0, 5}), 0.05f);
    for (std::size_t i = 1; i < path.corners.size(); ++i)
        EXPECT_FALSE(CrossesWallBelow(path.corners[i - 1], path.corners[i], 4.2f)) << "segment " << i;
    // Round the end at x = 4, kept a radius (0.4) and half the wall (0.2) away: twice the hypotenuse of 9.6 by 5
    // at the least, 21.6.
    EXPECT_GT(path.Length(), 21.4f);
    EXPECT_LT(path.Length(), 22.6f);
    EXPECT_TRUE(path.jumps.empty());

    // A straight line over the mesh is stopped by the wall's edge, and one beside it is not.
    NavRaycastHit blocked = Navigation::Raycast({-5, 0, -5}, {-5, 0, 5});
    EXPECT_TRUE(blocked.hit);
    EXPECT_NEAR(blocked.position.z, -0.6f, 0.25f);
    EXPECT_NEAR(blocked.distance, 4.4f, 0.25f);
    EXPECT_NEAR(blocked.normal.z, -1.0f, 0.05f);
    NavRaycastHit open = Navigation::Raycast({6, 0, -5}, {6, 0, 5});
    EXPECT_FALSE(open.hit);
    EXPECT_LT(Flat(open.position, {6, 0, 5}), 0.05f);
}

TEST_F(NavPathTest, SamplesPointsNearTheMeshOnly) {
    Floor("floor", {0, 0, 0}, 10, 10);
    Wall("pillar", {0, 0, 0}, {2, 3, 2});
    BuildSurface();
    struct Case {
        const char* what;
        glm::vec3 point;
        float maxDistance;
        bool found;
        glm::vec3 expected;
    };
    const Case cases[] = {
        {"on the floor", {3, 0, 3}, 0.5f, true, {3, 0, 3}},
        {"above the floor", {3, 1, 3}, 1.5f, true, {3, 0, 3}},
        {"too far above", {3, 1, 3}, 0.5f, false, {}},
        // The pillar's side and the walker's radius keep the nearest point 1.4 from its middle.
        {"inside the pillar", {0.9f, 0, 0}, 1.0f, true, {1.4f, 0, 0}},
        {"off the floor's edge", {7, 0, 0}, 3.0f, true, {4.6f, 0, 0}},
        {"far away", {40, 0, 0}, 3.0f, false, {}},
        {"negative distance", {3, 0, 3}, -1.0f, false, {}},
    };
    for (const Case& c : cases) {
        auto found = Navigation::SamplePosition(c.point, c.maxDistance);
        ASSERT_EQ(found.has_value(), c.found) << c.what;
        if (found) {
            EXPECT_LT(Flat(*found, c.expected), 0.25f) << c.what;
            EXPECT_NEAR(found->y, 0.0f, 0.15f) << c.what;
        }
    }
}

TEST_F(NavPathTest, AnUnreachableTargetGivesAPartialPathToTheNearestPoint) {
    Floor("floor", {0, 0, 0}, 20, 20);
    // A closed pen from x 4 to 8 and z -2 to 2: its inside is floor that nothing joins to the rest.
    Wall("west", {4, 0, 0}, {0.4f, 2, 4.4f});
    Wall("east", {8, 0, 0}, {0.4f, 2, 4.4f});
    Wall("north", {6, 0, 2}, {4.4f, 2, 0.4f});
    Wall("south", {6, 0, -2}, {4.4f, 2, 0.4f});
    BuildSurface();

    ASSERT_TRUE(Navigation::SamplePosition({6, 0, 0}, 0.5f));
    NavPath path = Navigation::CalculatePath({-5, 0, 0}, {6, 0, 0});
    EXPECT_EQ(path.status, NavPathStatus::Partial);
    ASSERT_FALSE(path.corners.empty());
    // Outside the west wall: its face at 3.8, less the radius.
    EXPECT_LT(Flat(path.corners.back(), {3.4f, 0, 0}), 0.4f);

    // A target nowhere near the mesh has no path at all.
    EXPECT_EQ(Navigation::CalculatePath({-5, 0, 0}, {60, 0, 0}).status, NavPathStatus::Invalid);
    EXPECT_EQ(Navigation::CalculatePath({-5, 30, 0}, {5, 0, 0}).status, NavPathStatus::Invalid);

    // An agent sent there walks to that point and stops short.
    auto& walker = Object::Create("walker");
    walker.SetPosition({-5, 0, 0});
    auto& agent = walker.AddComponent<NavAgent>();
    agent.SetSpeed(4);
    EXPECT_TRUE(agent.SetDestination({6, 0, 0}));
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Partial);
    Step(30 * 5);
    EXPECT_LT(Flat(walker.Position(), {3.4f, 0, 0}), 0.4f);
    EXPECT_LT(agent.RemainingDistance(), 0.01f);
    EXPECT_EQ(glm::length(agent.Velocity()), 0.0f);

    EXPECT_FALSE(agent.SetDestination({60, 0, 0}));
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Invalid);
}

TEST_F(NavPathTest, NothingIsOnTheMeshWithoutOne) {
    EXPECT_FALSE(Navigation::HasMesh());
    EXPECT_FALSE(Navigation::SamplePosition({0, 0, 0}, 10));
    EXPECT_EQ(Navigation::CalculatePath({0, 0, 0}, {1, 0, 0}).status, NavPathStatus::Invalid);
    EXPECT_TRUE(Navigation::Raycast({0, 0, 0}, {1, 0, 0}).hit);

    // A scene with nothing walkable leaves none either.
    Wall("pole", {0, 0, 0}, {0.2f, 5, 0.2f});
    auto& surface = BuildSurface();
    EXPECT_FALSE(surface.HasMesh());
    EXPECT_FALSE(Navigation::HasMesh());
}

}  // namespace
