#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/OrbitCamera.h"

using namespace Engine;

namespace {

class CameraTest : public testing::Test {
  protected:
    void SetUp() override { World::Get().Reset(); }
    void TearDown() override { World::Get().Reset(); }
};

// A camera at the origin looking north (+z) with a 90 degree view: at distance d the screen spans d each way.
TEST_F(CameraTest, WorldToScreenFollowsTheLeftHandedView) {
    Camera& camera = Object::Create("camera").AddComponent<Camera>();
    camera.SetFieldOfView(90.0f);
    const glm::vec2 screen(200.0f, 200.0f);
    struct Case {
        glm::vec3 world;
        glm::vec3 expected;
    };
    for (auto [world, expected] : {Case{{0, 0, 5}, {100, 100, 5}},   // straight ahead: the centre
                                   Case{{1, 0, 2}, {150, 100, 2}},   // east is right
                                   Case{{0, 1, 1}, {100, 200, 1}},   // up is up, at the top edge
                                   Case{{-2, -1, 4}, {50, 75, 4}}})  // west and below
    {
        const glm::vec3 got = camera.WorldToScreen(world, screen);
        EXPECT_NEAR(got.x, expected.x, 1e-3f) << world.x << " " << world.y << " " << world.z;
        EXPECT_NEAR(got.y, expected.y, 1e-3f) << world.x << " " << world.y << " " << world.z;
        EXPECT_NEAR(got.z, expected.z, 1e-3f);
    }
    EXPECT_LT(camera.WorldToScreen({0, 0, -3}, screen).z, 0.0f) << "behind the camera";
}

TEST_F(CameraTest, ScreenRayPassesThroughThePointSeenThere) {
    Object& o = Object::Create("camera");
    Camera& camera = o.AddComponent<Camera>();
    o.SetPosition({3, 7, -4});
    o.SetEulerAngles({35, -20, 0});
    const glm::vec2 screen(540, 960);
    for (glm::vec3 point : {glm::vec3(0, 0, 10), glm::vec3(5, 1, 3), glm::vec3(-6, -2, 20)}) {
        const glm::vec3 at = camera.WorldToScreen(point, screen);
        ASSERT_GT(at.z, 0.0f);
        const Ray ray = camera.ScreenPointToRay(glm::vec2(at), screen);
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        // The closest point of the ray to `point` is `point` itself.
        const float t = glm::dot(point - ray.origin, ray.direction);
        EXPECT_GT(t, 0.0f);
        EXPECT_LT(glm::distance(ray.GetPoint(t), point), 2e-3f * t);
    }
}

TEST_F(CameraTest, OrbitSitsBehindAndAboveItsTargetAndStaysInItsLimits) {
    Object& o = Object::Create("camera");
    Camera& camera = o.AddComponent<Camera>();
    OrbitCamera& orbit = o.AddComponent<OrbitCamera>();
    orbit.SetDistanceLimits(5, 50);
    orbit.SetPitchLimits(20, 89);
    orbit.SetTarget({10, 0, 20});
    orbit.SetDistance(10);
    const float s = 10.0f * std::sqrt(0.5f);
    struct Case {
        float yaw;
        glm::vec3 position;
    };
    // Pitch 45: looking north the camera stands south of the target; turned east it stands west.
    for (auto [yaw, position] : {Case{0, {10, s, 20 - s}}, Case{90, {10 - s, s, 20}}, Case{180, {10, s, 20 + s}}}) {
        orbit.SetPitch(45);
        orbit.SetYaw(yaw);
        orbit.Apply();
        EXPECT_LT(glm::distance(o.Position(), position), 1e-3f) << "yaw " << yaw;
        // The centre of the screen looks at the target on the ground.
        glm::vec3 hit;
        ASSERT_TRUE(IntersectGround(camera.ScreenPointToRay({270, 480}, {540, 960}), 0.0f, hit));
        EXPECT_LT(glm::distance(hit, orbit.Target()), 1e-2f) << "yaw " << yaw;
    }
    orbit.Zoom(100.0f);
    EXPECT_FLOAT_EQ(orbit.Distance(), 5.0f);
    orbit.Zoom(0.001f);
    EXPECT_FLOAT_EQ(orbit.Distance(), 50.0f);
    orbit.Orbit(0, 200);
    EXPECT_FLOAT_EQ(orbit.Pitch(), 89.0f);
    orbit.Orbit(0, -200);
    EXPECT_FLOAT_EQ(orbit.Pitch(), 20.0f);
}

TEST_F(CameraTest, MainIsTheEnabledCameraOfLowestDepth) {
    Camera& a = Object::Create("a").AddComponent<Camera>();
    Camera& b = Object::Create("b").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &a);
    b.SetDepth(-1);
    EXPECT_EQ(Camera::Main(), &b);
    b.Owner().SetActive(false);
    EXPECT_EQ(Camera::Main(), &a);
    Object::DestroyImmediate(a.Owner());
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
