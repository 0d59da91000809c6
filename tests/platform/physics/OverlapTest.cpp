#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsFixture.h"

using namespace Engine;
using namespace PhysicsTest;

namespace {

using OverlapTest = PhysicsFixture;

glm::quat Yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}

bool Touches(const glm::vec3& at, float radius, const Object& o) {
    for (Collider* c : Physics::OverlapSphere(at, radius))
        if (&c->Owner() == &o) return true;
    return false;
}

TEST_F(OverlapTest, ShapesFollowRotationAndScale) {
    // A 4 x 1 x 1 box turned 45 degrees about y: its long axis runs along (1, 0, -1).
    auto& turned = Box("turned", {0, 0, 0}, {4, 1, 1});
    turned.SetRotation(Yaw(45));
    // A unit box stretched to 3 x 1 x 1 by its parent's scale of 1.5 and its own of 2 along x.
    auto& parent = Object::Create("parent");
    parent.SetPosition({20, 0, 0});
    parent.SetLocalScale({1.5f, 1, 1});
    auto& stretched = Object::Create("stretched", &parent);
    stretched.SetLocalScale({2, 1, 1});
    stretched.AddComponent<BoxCollider>();
    // A ball of radius 0.5 on an object scaled (1, 3, 1): it stays round, with radius 1.5, centred 1 above the
    // object, which is raised 3 by the scale.
    auto& tall = Object::Create("tall");
    tall.SetPosition({40, 0, 0});
    tall.SetLocalScale({1, 3, 1});
    tall.AddComponent<SphereCollider>(glm::vec3(0, 1, 0), 0.5f);

    struct Case {
        const Object* object;
        glm::vec3 at;
        bool touches;
    } cases[] = {
        {&turned, glm::vec3(1.5f, 0, -1.5f) * 0.9f, true},  // along the turned long axis
        {&turned, {1.5f, 0, 0}, false},                     // where it would reach unturned
        {&turned, {0, 0.6f, 0}, false},
        {&stretched, {21.4f, 0, 0}, true},
        {&stretched, {21.6f, 0, 0}, false},
        {&stretched, {21.56f, 0, 0}, false},  // a gap of 0.01: near is not touching
        {&stretched, {20, 0.6f, 0}, false},
        {&tall, {40, 4.4f, 0}, true},
        {&tall, {41.4f, 3, 0}, true},
        {&tall, {41.6f, 3, 0}, false},
        {&tall, {40, 1.4f, 0}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Touches(c.at, 0.05f, *c.object), c.touches)
            << c.object->Name() << " at " << c.at.x << ", " << c.at.y << ", " << c.at.z;
}

TEST_F(OverlapTest, BoxQueryTurnsWithItsRotation) {
    Ball("north", {0, 0, 1.8f}, 0.1f);
    Ball("east", {1.8f, 0, 0}, 0.1f);
    EXPECT_EQ(Names(Physics::OverlapBox({0, 0, 0}, {2, 0.1f, 0.1f})), "east");
    EXPECT_EQ(Names(Physics::OverlapBox({0, 0, 0}, {2, 0.1f, 0.1f}, Yaw(90))), "north");
    EXPECT_EQ(Names(Physics::OverlapBox({0, 0, 0}, {2, 0.1f, 0.1f}, Yaw(45))), "");
    EXPECT_EQ(Names(Physics::OverlapBox({0, 0, 0}, {2, 0.1f, 2})), "north east");
    EXPECT_TRUE(Physics::OverlapBox({0, 0, 0}, {-2, 1, 1}).empty()) << "negative extents find nothing";
}

TEST_F(OverlapTest, ThinProbeFindsAFlatMeshBelowIt) {
    // A tall, hair-thin box standing on a point of the map, as used to ask whether that point is on water.
    auto& water = Object::Create("Water");
    auto& surface = Object::Create("surface", &water);
    surface.SetPosition({100, 0, 100});
    surface.AddComponent<MeshCollider>(QuadMesh(10));
    const glm::vec3 thin{0.01f, 100, 0.01f};
    auto found = Physics::OverlapBox({103, 0, 98}, thin);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->Owner().Parent()->Name(), "Water");
    EXPECT_TRUE(Physics::OverlapBox({105.5f, 0, 100}, thin).empty());
    EXPECT_TRUE(Physics::OverlapBox({103, 150, 98}, thin).empty()) << "the probe is 200 high, centred at 150";
    // A sphere inside a closed mesh does not touch it: a mesh is only its surface.
    auto& cube = Object::Create("cube");
    cube.SetPosition({0, 50, 0});
    cube.SetLocalScale(4);
    cube.AddComponent<MeshCollider>(UnitCubeMesh());
    EXPECT_TRUE(Physics::OverlapSphere({0, 50, 0}, 1.9f).empty());
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 50, 0}, 2.1f)), "cube");
}

TEST_F(OverlapTest, ResultsComeInCreationOrderAndHonourFilters) {
    // Made far to near, and the first one taken out and put back, so neither place nor the world's own order
    // matches creation.
    auto& a = Box("a", {1.5f, 0, 0}, glm::vec3(1), 2);
    Box("b", {1.0f, 0, 0});
    Ball("c", {0.5f, 0, 0}, 0.5f, true);
    Box("d", {0, 0, 0}, glm::vec3(1), 2);
    Physics::OverlapSphere({0, 0, 0}, 1);
    a.GetComponent<Collider>()->SetEnabled(false);
    Physics::OverlapSphere({0, 0, 0}, 1);
    a.GetComponent<Collider>()->SetEnabled(true);

    EXPECT_EQ(Names(Physics::OverlapSphere({0.75f, 0, 0}, 1)), "a b c d");
    EXPECT_EQ(Names(Physics::OverlapSphere({0.75f, 0, 0}, 1, LayerMask::Of(2))), "a d");
    EXPECT_EQ(Names(Physics::OverlapSphere({0.75f, 0, 0}, 1, LayerMask::All(), QueryTriggers::Ignore)), "a b d");
    EXPECT_EQ(Names(Physics::OverlapSphere({0.75f, 0, 0}, 1, LayerMask::None())), "");
    // The layer is read at the query, so moving an object to another layer needs no resync.
    a.SetLayer(0);
    EXPECT_EQ(Names(Physics::OverlapSphere({0.75f, 0, 0}, 1, LayerMask::Of(2))), "d");
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, -1).empty());
}

// Builds what it needs during its Update and asks about it straight away, as placement code does.
struct SameFramePlacer : Component {
    std::string seen;
    void Update() override {
        Box("placed", {0, 0, 30});
        seen = Names(Physics::OverlapSphere({0, 0, 30}, 1));
        Object* mover = World::Get().Find("mover");
        mover->SetPosition({0, 0, 30});
        seen += " / " + Names(Physics::OverlapSphere({0, 0, 30}, 1));
        mover->GetComponent<BoxCollider>()->SetSize(glm::vec3(0.2f));
        seen += " / " + Names(Physics::OverlapSphere({0, 0, 30.8f}, 0.5f));
    }
};

TEST_F(OverlapTest, QueriesSeeWhatWasPlacedMovedOrResizedEarlierInTheFrame) {
    Box("mover", {50, 0, 0}, glm::vec3(2));
    EXPECT_EQ(Names(Physics::OverlapSphere({50, 0, 0}, 1)), "mover");
    auto& placer = Object::Create("placer").AddComponent<SameFramePlacer>();
    Step();
    EXPECT_EQ(placer.seen, "placed / mover placed / placed");
    // A child moves with its parent.
    auto& parent = Object::Create("parent");
    Box("child", {60, 0, 0}).SetParent(&parent);
    EXPECT_EQ(Names(Physics::OverlapSphere({60, 0, 0}, 0.1f)), "child");
    parent.SetPosition({0, 10, 0});
    EXPECT_EQ(Names(Physics::OverlapSphere({60, 10, 0}, 0.1f)), "child");
    EXPECT_TRUE(Physics::OverlapSphere({60, 0, 0}, 0.1f).empty());
}

// Sets its object where it was told to once the transform is read, as an animator poses its parts, and moves
// another object on the way.
struct LatePlacer final : DeferredTransform {
    Object* object = nullptr;
    Object* other = nullptr;
    glm::vec3 at{0.0f}, otherAt{0.0f};
    void ApplyDeferred() override {
        object->SetPosition(at);
        other->SetPosition(otherAt);
    }
};

// Only the colliders whose objects were told of a move are brought up to date before a query: each way of moving an
// object, whatever was read between, reaches the collision world.
TEST_F(OverlapTest, CollidersFollowTheirObjectsHoweverTheyMove) {
    auto& top = Object::Create("top");
    auto& middle = Object::Create("middle", &top);
    auto& low = Box("low", {0, 0, 0});
    low.SetParent(&middle);
    auto& other = Ball("other", {0, 0, 100}, 0.5f);
    Step();
    auto at = [](const glm::vec3& p) { return Names(Physics::OverlapSphere(p, 0.1f)); };
    EXPECT_EQ(at({0, 0, 0}), "low");

    // Moved between frames.
    low.SetPosition({5, 0, 0});
    Step();
    EXPECT_EQ(at({5, 0, 0}), "low");
    EXPECT_EQ(at({0, 0, 0}), "");
    // An ancestor moved twice, its matrix read by the game in between and not.
    top.SetPosition({0, 10, 0});
    EXPECT_FLOAT_EQ(low.Position().y, 10.0f);
    middle.SetLocalPosition({0, 20, 0});
    top.SetPosition({0, 30, 0});
    EXPECT_EQ(at({5, 50, 0}), "low");
    // Moved, read by the game, and moved back: still where it stands.
    low.SetPosition({7, 0, 0});
    EXPECT_FLOAT_EQ(low.Position().x, 7.0f);
    low.SetPosition({5, 50, 0});
    EXPECT_EQ(at({5, 50, 0}), "low");
    EXPECT_EQ(at({7, 0, 0}), "");
    // Taken from under its parent, which then moves without it.
    low.SetParent(nullptr);
    top.SetPosition({0, -30, 0});
    EXPECT_EQ(at({5, 50, 0}), "low");
    // Switched off, moved and switched on again.
    low.SetActive(false);
    low.SetPosition({-5, 0, 0});
    low.SetActive(true);
    EXPECT_EQ(at({-5, 0, 0}), "low");
    EXPECT_EQ(at({5, 50, 0}), "");
    // A deferred transform, settled by the sync itself, that also moves an object nothing had marked.
    LatePlacer placer;
    placer.object = &low;
    placer.other = &other;
    placer.at = {-5, 0, 40};
    placer.otherAt = {0, 0, 60};
    low.DeferTransform(placer);
    EXPECT_EQ(at({-5, 0, 40}), "low");
    EXPECT_EQ(at({0, 0, 60}), "other");
    EXPECT_EQ(at({0, 0, 100}), "");
    // Resized where it stands and moved in the same frame.
    low.GetComponent<BoxCollider>()->SetSize(glm::vec3(4));
    low.SetPosition({-5, 0, 41});
    Step();
    EXPECT_EQ(at({-5, 0, 42.9f}), "low");
}

TEST_F(OverlapTest, OnlyEnabledCollidersOnActiveObjectsTakePart) {
    auto& disabled = Box("disabled", {0, 0, 0});
    auto& inactive = Box("inactive", {0, 0, 0});
    auto& parent = Object::Create("parent");
    auto& child = Box("child", {0, 0, 0});
    child.SetParent(&parent);
    auto& queued = Box("queued", {0, 0, 0});
    auto& immediate = Box("immediate", {0, 0, 0});
    auto& lateInactive = Object::Create("lateInactive");
    lateInactive.SetActive(false);
    lateInactive.AddComponent<SphereCollider>();
    auto& lateCollider = Object::Create("lateCollider");
    Object::Create("lateChild", &lateCollider).AddComponent<SphereCollider>();
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1)), "disabled inactive child queued immediate lateChild");

    disabled.GetComponent<Collider>()->SetEnabled(false);
    inactive.SetActive(false);
    parent.SetActive(false);
    Object::Destroy(queued);
    Object::DestroyImmediate(immediate);
    lateCollider.SetActive(false);
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1)), "queued")
        << "a queued destruction waits for the frame's end";
    auto hit = Physics::Raycast({0, 0, -5}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &queued);
    Step();
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1)), "");
    EXPECT_FALSE(Physics::Raycast({0, 0, -5}, {0, 0, 1}));

    disabled.GetComponent<Collider>()->SetEnabled(true);
    parent.SetActive(true);
    lateInactive.SetActive(true);
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1)), "disabled child lateInactive");
}

}  // namespace
