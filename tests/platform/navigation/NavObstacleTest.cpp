#include <gtest/gtest.h>

#include "platform/navigation/NavFixture.h"

using namespace Engine;
using namespace NavTest;

namespace {

// A room cut in two by a wall along z = 0 with a doorway 2 wide in its middle, and a door that fills it.
class NavObstacleTest : public NavFixture {
  protected:
    void SetUp() override {
        NavFixture::SetUp();
        Floor("floor", {0, 0, 0}, 20, 20);
        Wall("west wall", {-5.5f, 0, 0}, {9, 2.5f, 0.4f});
        Wall("east wall", {5.5f, 0, 0}, {9, 2.5f, 0.4f});
        door_ = &Object::Create("door");
        door_->SetPosition({0, 1, 0});
        // The door can be tapped; its collider never becomes part of the mesh.
        door_->AddComponent<BoxCollider>(glm::vec3(0), glm::vec3(2, 2, 0.2f));
        obstacle_ = &door_->AddComponent<NavObstacle>(glm::vec3(0), glm::vec3(2, 2, 0.2f));
        BuildSurface();
    }
    static NavPathStatus Through() { return Navigation::CalculatePath({0, 0, -5}, {0, 0, 5}).status; }

    Object* door_ = nullptr;
    NavObstacle* obstacle_ = nullptr;
};

TEST_F(NavObstacleTest, AClosedDoorBlocksAndAnOpenedOneFrees) {
    EXPECT_EQ(Through(), NavPathStatus::Partial);
    EXPECT_FALSE(Navigation::SamplePosition({0, 0, 0}, 0.3f));

    obstacle_->SetEnabled(false);
    Step();
    NavPath open = Navigation::CalculatePath({0, 0, -5}, {0, 0, 5});
    EXPECT_EQ(open.status, NavPathStatus::Complete);
    EXPECT_NEAR(open.Length(), 10.0f, 0.1f);

    obstacle_->SetEnabled(true);
    Step();
    EXPECT_EQ(Through(), NavPathStatus::Partial);

    // A door that goes for good (opened through its lock) frees the way too.
    Object::Destroy(*door_);
    Step(2);
    EXPECT_EQ(Through(), NavPathStatus::Complete);
}

TEST_F(NavObstacleTest, MovingOrResizingReCarves) {
    struct Case {
        const char* what;
        glm::vec3 position, size;
        NavPathStatus expected;
    };
    const Case cases[] = {
        {"slid aside", {3, 1, 0}, {2, 2, 0.2f}, NavPathStatus::Complete},
        {"back in the doorway", {0, 1, 0}, {2, 2, 0.2f}, NavPathStatus::Partial},
        // The doorway is open 1.2 wide between the walls' widened ends; a thin post at its side leaves 0.9.
        {"a thin post at the side", {0.8f, 1, 0}, {0.2f, 2, 0.2f}, NavPathStatus::Complete},
        {"the post in the middle", {0, 1, 0}, {0.2f, 2, 0.2f}, NavPathStatus::Partial},
        // Hanging higher than a walker is tall, it lets them under; hanging lower, it does not.
        {"lifted above the walkers", {0, 4.5f, 0}, {2, 2, 0.2f}, NavPathStatus::Complete},
        {"hanging low", {0, 2.5f, 0}, {2, 2, 0.2f}, NavPathStatus::Partial},
    };
    for (const Case& c : cases) {
        door_->SetPosition(c.position);
        obstacle_->SetSize(c.size);
        Step();
        EXPECT_EQ(Through(), c.expected) << c.what;
    }
}

TEST_F(NavObstacleTest, TurnsWithItsObject) {
    // A long thin box, its length along its own z, turned 45 degrees about the vertical: it now lies along the
    // diagonal through (2, 2) and leaves (2, -2) free.
    door_->SetPosition({0, 1, 4});
    door_->SetEulerAngles({0, 45, 0});
    obstacle_->SetSize({0.2f, 2, 6});
    Step();
    EXPECT_FALSE(Navigation::SamplePosition({2, 0, 6}, 0.2f));
    EXPECT_FALSE(Navigation::SamplePosition({-2, 0, 2}, 0.2f));
    EXPECT_TRUE(Navigation::SamplePosition({2, 0, 2}, 0.2f));
    EXPECT_TRUE(Navigation::SamplePosition({-2, 0, 6}, 0.2f));
    // Tilted, it keeps only its turn about the vertical.
    door_->SetEulerAngles({30, 45, 0});
    Step();
    EXPECT_FALSE(Navigation::SamplePosition({2, 0, 6}, 0.2f));
    EXPECT_TRUE(Navigation::SamplePosition({2, 0, 2}, 0.2f));
}

TEST_F(NavObstacleTest, AWalkerStopsAtTheClosedDoorAndGoesOnWhenItOpens) {
    auto& walker = Object::Create("walker");
    walker.SetPosition({0, 0, -5});
    auto& agent = walker.AddComponent<NavAgent>();
    agent.SetSpeed(3);
    ASSERT_TRUE(agent.SetDestination({0, 0, 5}));
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Partial);
    Step(30 * 4);
    // Before the door: its half thickness and a walker's radius from the doorway's middle.
    EXPECT_NEAR(walker.Position().z, -0.5f, 0.25f);
    EXPECT_NEAR(walker.Position().x, 0.0f, 0.1f);
    EXPECT_LT(agent.RemainingDistance(), 0.01f);

    obstacle_->SetEnabled(false);
    Step();
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Complete);
    Step(30 * 3);
    EXPECT_LT(Flat(walker.Position(), {0, 0, 5}), 0.01f);
}

}  // namespace
