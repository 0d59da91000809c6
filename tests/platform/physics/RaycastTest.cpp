/*
 * Casts rays at a small row of shapes and checks what they hit, how far away, and with which
 * normal. The fixture's scene serves the basic rules on distance, layers and triggers; later tests
 * add meshes, capsules or coinciding boxes to it. Expected distances follow from the positions by
 * plain arithmetic and are compared with a small tolerance. A final test covers layer masks and
 * layer names without any world.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsFixture.h"

using namespace Engine;
using namespace PhysicsTest;

namespace {

class RaycastTest : public PhysicsFixture {
  protected:
    // Along +z from the origin at height 1: a trigger ball at 2, a wall on layer 3 at 5, a ball at 10, all of
    // radius or half depth 0.5; below them a floor whose top is y = 0.
    void SetUp() override {
        // The base goes first because it resets the world; run afterwards, it would throw these
        // shapes away.
        PhysicsFixture::SetUp();
        Box("floor", {0, -0.5f, 0}, {40, 1, 40});
        Ball("trigger", {0, 1, 2}, 0.5f, true);
        Box("wall", {0, 1, 5}, glm::vec3(1), 3);
        Ball("ball", {0, 1, 10});
    }
};

TEST_F(RaycastTest, NearestHitHonoursDistanceLayersAndTriggers) {
    struct Case {
        const char* what;
        glm::vec3 origin, direction;
        float maxDistance;
        LayerMask mask;
        QueryTriggers triggers;
        const char* expected;  // nullptr: no hit
        float distance;
        glm::vec3 normal;
    };
    const auto all = LayerMask::All();
    const auto in = QueryTriggers::Include;
    const auto ignore = QueryTriggers::Ignore;
    // Two rows need working out. Slanted: (3, -4, 0) has length 5, so each unit travelled falls
    // 0.8, and a drop of 3 takes 3 / 0.8 = 3.75. Grazing: 0.3 off the ball's centre, the surface
    // lies sqrt(0.25 - 0.09) = 0.4 before it, at z = 9.6, which is 2.6 from z = 7; the normal is
    // (0.3, 0, -0.4) / 0.5.
    const Case cases[] = {
        {"trigger counts", {0, 1, 0}, {0, 0, 1}, Physics::kInfinity, all, in, "trigger", 1.5f, {0, 0, -1}},
        {"trigger skipped", {0, 1, 0}, {0, 0, 1}, Physics::kInfinity, all, ignore, "wall", 4.5f, {0, 0, -1}},
        {"direction need not be unit", {0, 1, 0}, {0, 0, 7}, Physics::kInfinity, all, ignore, "wall", 4.5f, {0, 0, -1}},
        {"wall's layer masked out",
         {0, 1, 0},
         {0, 0, 1},
         Physics::kInfinity,
         ~LayerMask::Of(3),
         ignore,
         "ball",
         9.5f,
         {0, 0, -1}},
        {"only the wall's layer",
         {0, 1, 0},
         {0, 0, 1},
         Physics::kInfinity,
         LayerMask::Of(3),
         in,
         "wall",
         4.5f,
         {0, 0, -1}},
        {"too short", {0, 1, 0}, {0, 0, 1}, 4.4f, all, ignore, nullptr, 0, {}},
        {"just long enough", {0, 1, 0}, {0, 0, 1}, 4.6f, all, ignore, "wall", 4.5f, {0, 0, -1}},
        {"down onto the floor", {3, 5, 3}, {0, -1, 0}, Physics::kInfinity, all, in, "floor", 5.0f, {0, 1, 0}},
        {"up into the sky", {3, 5, 3}, {0, 1, 0}, Physics::kInfinity, all, in, nullptr, 0, {}},
        {"backwards, past the floor's edge", {0, 1, 0}, {0, 0, -1}, Physics::kInfinity, all, in, nullptr, 0, {}},
        {"slanted onto the floor", {0, 3, 0}, {3, -4, 0}, Physics::kInfinity, all, in, "floor", 3.75f, {0, 1, 0}},
        {"far away, endless ray",
         {0, 1, -1e5f},
         {0, 0, 1},
         Physics::kInfinity,
         all,
         ignore,
         "wall",
         1e5f + 4.5f,
         {0, 0, -1}},
        {"grazing the ball's side",
         {0.3f, 1, 7},
         {0, 0, 1},
         Physics::kInfinity,
         all,
         in,
         "ball",
         2.6f,
         {0.6f, 0, -0.8f}},
        {"zero direction", {0, 1, 0}, {0, 0, 0}, Physics::kInfinity, all, in, nullptr, 0, {}},
        {"zero distance", {0, 1, 0}, {0, 0, 1}, 0.0f, all, in, nullptr, 0, {}},
        {"negative distance", {0, 1, 0}, {0, 0, 1}, -5.0f, all, in, nullptr, 0, {}},
        {"starting inside the wall", {0, 1, 5}, {0, 0, 1}, Physics::kInfinity, all, ignore, "ball", 4.5f, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        auto hit = Physics::Raycast(c.origin, c.direction, c.maxDistance, c.mask, c.triggers);
        if (!c.expected) {
            // The message is built only when the check fails, that is, when there is a hit to read
            // the name from.
            EXPECT_FALSE(hit) << c.what << ": hit " << hit->object->Name();
            continue;
        }
        ASSERT_TRUE(hit) << c.what;
        EXPECT_EQ(hit->object->Name(), c.expected) << c.what;
        EXPECT_EQ(hit->object, &hit->collider->Owner()) << c.what;
        // Grows with distance beyond 1000: floats near 100000 are about 0.008 apart, so the fixed
        // 0.002 could not be met there. For that row it comes to about 0.2.
        float tolerance = 2e-3f * std::max(1.0f, c.distance / 1000.0f);
        EXPECT_NEAR(hit->distance, c.distance, tolerance) << c.what;
        // Distance is in world units, not in lengths of the given direction: {0, 0, 7} with 4.5
        // means z = 4.5. The row with a zero direction never gets here, where normalizing it would
        // divide by zero.
        glm::vec3 expectedPoint = c.origin + glm::normalize(c.direction) * c.distance;
        EXPECT_LT(glm::distance(hit->point, expectedPoint), tolerance * 2) << c.what;
        EXPECT_LT(glm::distance(hit->normal, c.normal), 2e-3f) << c.what;
    }
}

// From z = -3 each distance is 3 more than from the origin: 4.5, 7.5 and 12.5. The floor is
// missing because the ray runs level above it.
TEST_F(RaycastTest, AllHitsComeNearestFirstOncePerCollider) {
    auto hits = Physics::RaycastAll({0, 1, -3}, {0, 0, 1});
    std::string seen;
    for (const auto& h : hits) seen += h.object->Name() + " ";
    EXPECT_EQ(seen, "trigger wall ball ");
    // Fatal, because the lines below index into the list.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_NEAR(hits[0].distance, 4.5f, 2e-3f);
    EXPECT_NEAR(hits[1].distance, 7.5f, 2e-3f);
    EXPECT_NEAR(hits[2].distance, 12.5f, 2e-3f);

    // A closed mesh is crossed twice; it reports once, where the ray enters.
    auto& cube = Object::Create("cube");
    cube.SetPosition({0, 1, 20});
    cube.AddComponent<MeshCollider>(UnitCubeMesh());
    // With triggers ignored the three hits are wall, ball and cube. The cube's near face is at z =
    // 19.5, so 22.5 away; its far face at 23.5 must not show up as a fourth hit.
    hits = Physics::RaycastAll({0, 1, -3}, {0, 0, 1}, 100, LayerMask::All(), QueryTriggers::Ignore);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[2].object, &cube);
    EXPECT_NEAR(hits[2].distance, 22.5f, 2e-3f);
    // The ray ends at 1, short of the trigger ball at 1.5.
    EXPECT_TRUE(Physics::RaycastAll({0, 1, 0}, {0, 0, 1}, 1.0f).empty());
}

TEST_F(RaycastTest, TiesGoToTheEarlierCollider) {
    // Three boxes in one place. The first is taken out and put back, so the world holds it after the others.
    auto& first = Box("first", {0, 1, -10});
    Box("second", {0, 1, -10});
    Box("third", {0, 1, -10});
    // The casts between the switches matter: a query makes the collision world take in pending
    // changes, so the collider really leaves and returns. Switched off and on with no query
    // between, it might never have left its place.
    Physics::Raycast({0, 1, 0}, {0, 0, -1});
    first.GetComponent<Collider>()->SetEnabled(false);
    Physics::Raycast({0, 1, 0}, {0, 0, -1});
    first.GetComponent<Collider>()->SetEnabled(true);

    // All three front faces are 9.5 away, so distance cannot decide and the order of creation
    // must.
    auto hit = Physics::Raycast({0, 1, 0}, {0, 0, -1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &first);
    auto hits = Physics::RaycastAll({0, 1, 0}, {0, 0, -1});
    std::string seen;
    for (const auto& h : hits) seen += h.object->Name() + " ";
    EXPECT_EQ(seen, "first second third ");
}

TEST_F(RaycastTest, MeshesAreHitFromEitherSideUnderScaleAndRotation) {
    // The unit cube stretched to 4 x 2 x 2, then turned a quarter about y: 2 deep along x, 4 along z.
    auto& cube = Object::Create("cube");
    cube.SetPosition({20, 1, 0});
    cube.SetLocalScale({4, 2, 2});
    // The quarter turn swaps the extents, and the distances below would show it missing: along x
    // the near face is at 19 rather than 18, along z at -2 rather than -1.
    cube.SetEulerAngles({0, 90, 0});
    cube.AddComponent<MeshCollider>(UnitCubeMesh());

    auto outside = Physics::Raycast({10, 1, 0}, {1, 0, 0});
    ASSERT_TRUE(outside);
    EXPECT_NEAR(outside->distance, 9.0f, 2e-3f);
    EXPECT_LT(glm::distance(outside->normal, glm::vec3(-1, 0, 0)), 1e-3f);
    auto alongZ = Physics::Raycast({20, 1, -10}, {0, 0, 1});
    ASSERT_TRUE(alongZ);
    EXPECT_NEAR(alongZ->distance, 8.0f, 2e-3f);
    // From inside, the far wall, its normal turned towards the ray.
    auto inside = Physics::Raycast({20, 1, 0}, {1, 0, 0});
    ASSERT_TRUE(inside);
    EXPECT_NEAR(inside->distance, 1.0f, 2e-3f);
    // The wall at x = 21 faces outwards along +x, yet the normal comes back as -x, against the
    // ray. A box collider behaves otherwise: a ray starting inside the wall of the table above
    // does not hit it at all.
    EXPECT_LT(glm::distance(inside->normal, glm::vec3(-1, 0, 0)), 1e-3f);
}

TEST_F(RaycastTest, MeshTrianglesPointingPastTheVerticesAreLeftOut) {
    // Two quads in one mesh: the second names a vertex that does not exist and must neither crash nor be hit.
    auto mesh = std::make_shared<MeshData>(*QuadMesh(2));
    // These become vertices 4, 5 and 6, after the quad's four. The triangle 4, 5, 6 covers the
    // half of its square where z <= x + 6 and is wound to face down, so the ray from above meets
    // it from behind.
    for (glm::vec3 p : {glm::vec3(-1, 0, 5), glm::vec3(1, 0, 5), glm::vec3(1, 0, 7)}) mesh->vertices.push_back({p});
    mesh->indices.insert(mesh->indices.end(), {4, 5, 6, 4, 6, 99});
    // Two objects share the mesh, and so its tree.
    for (float x : {50.0f, 60.0f}) {
        auto& o = Object::Create("sheet");
        o.SetPosition({x, 5, 0});
        o.AddComponent<MeshCollider>(mesh);
    }
    for (float x : {50.0f, 60.0f}) {
        auto hit = Physics::Raycast({x, 10, 0}, {0, -1, 0});
        ASSERT_TRUE(hit) << x;
        EXPECT_NEAR(hit->distance, 5.0f, 1e-3f);
        EXPECT_LT(glm::distance(hit->normal, glm::vec3(0, 1, 0)), 1e-3f);
        // The point (0.8, 5.5) satisfies 5.5 <= 0.8 + 6 and so lies on the intact triangle.
        EXPECT_TRUE(Physics::Raycast({x + 0.8f, 10, 5.5f}, {0, -1, 0})) << "the good triangle of the second quad";
        // The point (-0.8, 6.5) lies beyond the diagonal, where the triangle naming vertex 99
        // would have been.
        auto bad = Physics::Raycast({x - 0.8f, 10, 6.5f}, {0, -1, 0});
        EXPECT_TRUE(!bad || bad->object->Name() == "floor") << "the broken triangle";
    }
}

TEST_F(RaycastTest, CapsuleFollowsItsAxisAndScale) {
    // Radius 0.5 and length 3 along x; the object doubles x, so the capsule spans x = 27 .. 33 with radius 0.5 and
    // its caps are centred on x = 27.5 and 32.5. Hits on the round caps are good to a few thousandths.
    auto& o = Object::Create("capsule");
    o.SetPosition({30, 1, 0});
    o.SetLocalScale({2, 1, 1});
    o.AddComponent<CapsuleCollider>(glm::vec3(0), 0.5f, 3.0f, CapsuleAxis::X);
    // On the caps, the offset from the cap's centre gives the depth. At x = 32.9 it is 0.4, so the
    // surface is sqrt(0.25 - 0.16) = 0.3 in front of the axis, and the normal is (0.4, 0, -0.3) /
    // 0.5. At 27.2 the offset is -0.3 and the depth 0.4. At 26.9 the ray passes 0.1 beyond the
    // tip.
    struct Case {
        glm::vec3 origin, direction;
        float distance;  // < 0: miss
        glm::vec3 normal;
    } cases[] = {
        {{20, 1, 0}, {1, 0, 0}, 7.0f, {-1, 0, 0}},
        {{31.0f, 1, -5}, {0, 0, 1}, 4.5f, {0, 0, -1}},
        {{32.9f, 1, -5}, {0, 0, 1}, 5.0f - 0.3f, {0.8f, 0, -0.6f}},
        {{27.2f, 1, -5}, {0, 0, 1}, 5.0f - 0.4f, {-0.6f, 0, -0.8f}},
        {{26.9f, 1, -5}, {0, 0, 1}, -1, {}},
    };
    for (const auto& c : cases) {
        // Layer 0 without triggers leaves out the wall and the trigger ball.
        auto hit = Physics::Raycast(c.origin, c.direction, 50, LayerMask::Of(0), QueryTriggers::Ignore);
        if (c.distance < 0) {
            // The ray may meet something else; it just must not meet the capsule.
            EXPECT_TRUE(!hit || hit->object != &o) << c.origin.x;
            continue;
        }
        ASSERT_TRUE(hit) << c.origin.x;
        EXPECT_EQ(hit->object, &o);
        EXPECT_NEAR(hit->distance, c.distance, 5e-3f) << c.origin.x;
        EXPECT_LT(glm::distance(hit->normal, c.normal), 1e-2f) << c.origin.x;
    }
}

TEST(LayerMaskTest, MasksByNumberAndName) {
    EXPECT_EQ(LayerMask::Of(0, 3).bits, 0b1001u);
    // Layer 31 is the highest that fits the 32 bits.
    EXPECT_EQ(LayerMask::Of(31).bits, 0x80000000u);
    EXPECT_EQ(LayerMask::Of(-1, 32).bits, 0u) << "out of range adds nothing";
    EXPECT_TRUE(Layers::Define("Water", 4));
    EXPECT_TRUE(Layers::Define("Ground", 8));
    EXPECT_FALSE(Layers::Define("Sky", 32));
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::NameToLayer("Water"), 4);
    // A refused definition leaves the name unknown, and an unknown name gives -1.
    EXPECT_EQ(Layers::NameToLayer("Sky"), -1);
    // Names and numbers can be mixed: 16 + 256 + 2.
    EXPECT_EQ(LayerMask::Of("Water", "Ground", 1).bits, (1u << 4) | (1u << 8) | 2u);
    // An unknown name adds no bit, so the mask matches nothing.
    EXPECT_EQ(LayerMask::Of("Nowhere").bits, 0u);
    // A name names one layer: moving it frees the old index.
    EXPECT_TRUE(Layers::Define("Water", 5));
    EXPECT_EQ(Layers::NameToLayer("Water"), 5);
    EXPECT_EQ(Layers::LayerToName(4), "");
    EXPECT_EQ(Layers::LayerToName(5), "Water");
    EXPECT_TRUE(LayerMask::Of("Water").Contains(5));
    // Even the full mask denies an index outside 0 to 31.
    EXPECT_FALSE(LayerMask::All().Contains(32));
}

}  // namespace
