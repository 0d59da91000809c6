#pragma once

#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/World.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavLink.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/navigation/NavSurface.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/BoxCollider.h"

namespace NavTest {

class NavFixture : public testing::Test {
  protected:
    void SetUp() override {
        Engine::World::Get().Reset();
        Engine::Clock::Reset();
        Engine::Clock::SetVirtual(true);
    }
    void TearDown() override { Engine::World::Get().Reset(); }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Engine::World::Get().Frame(1.0 / 30);
    }

    // A surface of the whole scene, built at once on this thread.
    static Engine::NavSurface& BuildSurface() {
        auto& surface = Engine::Object::Create("Navigation").AddComponent<Engine::NavSurface>();
        surface.BuildNow();
        return surface;
    }
};

// A solid box: floors have their top at the given height, walls stand on the floor.
inline Engine::Object& Block(const std::string& name, const glm::vec3& centre, const glm::vec3& size,
                             Engine::Object* parent = nullptr) {
    auto& o = Engine::Object::Create(name, parent);
    o.SetPosition(centre);
    o.AddComponent<Engine::BoxCollider>(glm::vec3(0), size);
    return o;
}
inline Engine::Object& Floor(const std::string& name, const glm::vec3& middle, float width, float depth,
                             Engine::Object* parent = nullptr) {
    return Block(name, middle - glm::vec3(0, 0.5f, 0), {width, 1, depth}, parent);
}
inline Engine::Object& Wall(const std::string& name, const glm::vec3& foot, const glm::vec3& size) {
    return Block(name, foot + glm::vec3(0, size.y / 2, 0), size);
}

// Horizontal distance: the mesh's heights are only as fine as its cells.
inline float Flat(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

}  // namespace NavTest
