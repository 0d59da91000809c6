#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/navigation/NavFixture.h"
#include "platform/navigation/NavGeometry.h"
#include "platform/render/MeshRenderer.h"

using namespace Engine;
using namespace NavTest;

namespace {

class NavSurfaceTest : public NavFixture {
  protected:
    // Frames until the surface's build on its thread has taken over; the wait is bounded, never timed.
    static void WaitForBuild(NavSurface& surface) {
        for (int i = 0; i < 20000 && surface.IsBuilding(); ++i) {
            Step();
            if (surface.IsBuilding()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_FALSE(surface.IsBuilding());
    }
};

TEST_F(NavSurfaceTest, BuildsAgainForAGeneratedLayout) {
    // Rooms are laid out under one object; the surface builds from that subtree only.
    auto& rooms = Object::Create("Rooms");
    auto& surface = rooms.AddComponent<NavSurface>();
    surface.SetCollect(NavCollect::Children);
    Floor("hall", {0, 0, 0}, 10, 10, &rooms);
    auto& cellar = Floor("cellar", {0, 0, 20}, 10, 10, &rooms);
    Floor("outside the layout", {-20, 0, 0}, 10, 10);
    int built = 0;
    auto connection = surface.Built.Connect([&](NavSurface&) { ++built; });
    EXPECT_TRUE(surface.IsBuilding());  // asked for when enabled, done on a thread
    WaitForBuild(surface);
    ASSERT_TRUE(surface.HasMesh());
    EXPECT_EQ(built, 1);
    EXPECT_EQ(NavSurface::InFlight(), 0);
    EXPECT_TRUE(Navigation::SamplePosition({0, 0, 20}, 0.3f));
    EXPECT_FALSE(Navigation::SamplePosition({-20, 0, 0}, 0.3f));
    EXPECT_EQ(Navigation::CalculatePath({0, 0, 0}, {0, 0, 20}).status, NavPathStatus::Partial);

    // The layout grows a corridor between the two rooms and drops a side room it had made.
    auto& side = Floor("side room", {12, 0, 0}, 4, 4, &rooms);
    surface.BuildNow();
    EXPECT_TRUE(Navigation::SamplePosition({12, 0, 0}, 0.3f));
    Floor("corridor", {0, 0, 10}, 3, 12, &rooms);
    side.SetActive(false);
    surface.RequestBuild();
    auto& walker = Object::Create("walker");
    walker.SetPosition({0, 0, -3});
    auto& agent = walker.AddComponent<NavAgent>();
    agent.SetDestination({0, 0, 20});
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Partial);
    WaitForBuild(surface);
    EXPECT_EQ(built, 3);
    EXPECT_FALSE(Navigation::SamplePosition({12, 0, 0}, 0.3f));
    EXPECT_EQ(Navigation::CalculatePath({0, 0, 0}, {0, 0, 20}).status, NavPathStatus::Complete);
    // The walker planned again on the new mesh.
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Complete);

    // Marked to be left out, a room is no ground.
    cellar.AddComponent<NavGeometry>(NavGeometryMode::Ignore);
    surface.BuildNow();
    EXPECT_FALSE(Navigation::SamplePosition({0, 0, 24}, 0.3f));
}

TEST_F(NavSurfaceTest, MarkedMeshesCountAsGround) {
    auto& model = Object::Create("model");
    auto mesh = std::make_shared<MeshData>();
    for (glm::vec3 p : {glm::vec3(-5, 0, -5), glm::vec3(5, 0, -5), glm::vec3(5, 0, 5), glm::vec3(-5, 0, 5)})
        mesh->vertices.push_back({p});
    mesh->indices = {0, 2, 1, 0, 3, 2};
    model.AddComponent<MeshRenderer>(mesh);
    auto& surface = BuildSurface();
    EXPECT_FALSE(surface.HasMesh());
    model.AddComponent<NavGeometry>();
    surface.BuildNow();
    EXPECT_TRUE(Navigation::SamplePosition({0, 0, 0}, 0.3f));
}

// A dungeon of 4 by 3 rooms of 20 by 20 with pillars, walls with doorways and a door in each doorway: the figures
// are printed for a look, never asserted.
TEST_F(NavSurfaceTest, BuildTimeOfADungeon) {
    constexpr int kColumns = 4, kRows = 3;
    constexpr float kRoom = 20;
    std::vector<NavObstacle*> doors;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const glm::vec3 middle(c * kRoom, 0, r * kRoom);
            Floor("floor", middle, kRoom, kRoom);
            for (int p = 0; p < 4; ++p)
                Wall("pillar", middle + glm::vec3(p % 2 ? 5 : -5, 0, p / 2 ? 5 : -5), {1, 3, 1});
            // The east and north walls, each with a doorway 2 wide in its middle.
            for (int side = 0; side < 2; ++side) {
                const glm::vec3 along = side ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1);
                const glm::vec3 across = side ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0);
                const glm::vec3 base = middle + across * (kRoom / 2);
                const glm::vec3 size = along * 9.0f + across * 0.4f + glm::vec3(0, 3, 0);
                Wall("wall", base + along * 5.5f, size);
                Wall("wall", base - along * 5.5f, size);
                auto& door = Object::Create("door");
                door.SetPosition(base + glm::vec3(0, 1, 0));
                doors.push_back(
                    &door.AddComponent<NavObstacle>(glm::vec3(0), along * 2.0f + across * 0.2f + glm::vec3(0, 2, 0)));
            }
        }
    }
    auto& surface = Object::Create("Navigation").AddComponent<NavSurface>();
    surface.BuildNow();
    ASSERT_TRUE(surface.HasMesh());
    const NavBuildStats& stats = surface.LastBuild();

    // Opening every door re-carves their tiles; one frame takes at most a few of them.
    for (auto* door : doors) door->SetEnabled(false);
    int frames = 0;
    double slowest = 0;
    auto began = std::chrono::steady_clock::now();
    NavPathStatus across = NavPathStatus::Invalid;
    do {
        auto frameBegan = std::chrono::steady_clock::now();
        Step();
        slowest = std::max(
            slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frameBegan).count());
        ++frames;
        across = Navigation::CalculatePath({0, 0, 0}, {60, 0, 40}).status;
    } while (across != NavPathStatus::Complete && frames < 100);
    const double opening = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();

    // Twenty walkers crossing the dungeon, in frames without drawing.
    for (int i = 0; i < 20; ++i) {
        auto& walker = Object::Create("walker");
        walker.SetPosition({static_cast<float>(i % 5) - 2.0f, 0, static_cast<float>(i / 5) - 2.0f});
        walker.AddComponent<NavAgent>().SetDestination({60, 0, 40});
    }
    began = std::chrono::steady_clock::now();
    Step(30);
    const double walking =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count() / 30;

    std::printf("dungeon mesh: %d triangles, %d tiles, %d polygons, built in %.1f ms\n", stats.triangles, stats.tiles,
                stats.polygons, stats.milliseconds);
    std::printf("opening %zu doors: %d frames, %.1f ms, slowest frame %.2f ms; path across: %s\n", doors.size(), frames,
                opening, slowest, std::string(EnumName(across)).c_str());
    std::printf("20 walkers: %.3f ms a frame\n", walking);
}

}  // namespace
