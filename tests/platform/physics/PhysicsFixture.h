/*
 * Shared ground for the physics tests: a fixture that empties the world around each test, and
 * short builders for objects with one collider and for small meshes. The builders put their
 * objects into the one global world, so they rely on the fixture having reset it. Names turns a
 * query's result into a string that a test can compare in one line.
 */
#pragma once

#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"

namespace PhysicsTest {

class PhysicsFixture : public testing::Test {
  protected:
    void SetUp() override {
        Engine::World::Get().Reset();
        Engine::Clock::Reset();
        Engine::Clock::SetVirtual(true);
    }
    void TearDown() override { Engine::World::Get().Reset(); }
    // Runs whole frames of a thirtieth of a second.
    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Engine::World::Get().Frame(1.0 / 30);
    }
};

// The size is the full edge length, so the default box reaches 0.5 from its position on each side.
inline Engine::Object& Box(const std::string& name, const glm::vec3& position, const glm::vec3& size = glm::vec3(1),
                           int layer = 0) {
    auto& o = Engine::Object::Create(name);
    o.SetPosition(position);
    o.SetLayer(layer);
    o.AddComponent<Engine::BoxCollider>(glm::vec3(0), size);
    return o;
}
inline Engine::Object& Ball(const std::string& name, const glm::vec3& position, float radius = 0.5f,
                            bool trigger = false) {
    auto& o = Engine::Object::Create(name);
    o.SetPosition(position);
    o.AddComponent<Engine::SphereCollider>(glm::vec3(0), radius).SetIsTrigger(trigger);
    return o;
}

// The names of the objects the colliders belong to, in the order given.
inline std::string Names(const std::vector<Engine::Collider*>& colliders) {
    std::string out;
    // The space goes before every name but the first, so two colliders give "a b" and an empty
    // list gives "".
    for (auto* c : colliders) out += (out.empty() ? "" : " ") + c->Owner().Name();
    return out;
}

// A closed cube of 12 triangles around the origin, of edge 1, faces wound outwards.
inline Engine::SharedMesh UnitCubeMesh() {
    auto mesh = std::make_shared<Engine::MeshData>();
    // Corners 0 to 3 lie at z = -0.5, and 4 to 7 in the same order at z = 0.5.
    const glm::vec3 corner[8] = {{-.5f, -.5f, -.5f}, {.5f, -.5f, -.5f}, {.5f, .5f, -.5f}, {-.5f, .5f, -.5f},
                                 {-.5f, -.5f, .5f},  {.5f, -.5f, .5f},  {.5f, .5f, .5f},  {-.5f, .5f, .5f}};
    for (const auto& p : corner) mesh->vertices.push_back({p});
    // For the first triangle 0, 2, 1 the edges (1, 1, 0) and (1, 0, 0) have the cross product (0,
    // 0, -1), which points out of the face at z = -0.5.
    mesh->indices = {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                     3, 6, 2, 3, 7, 6, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5};
    return mesh;
}

// A flat square of edge `size` at y = 0, two triangles.
inline Engine::SharedMesh QuadMesh(float size) {
    auto mesh = std::make_shared<Engine::MeshData>();
    float h = size / 2;
    for (glm::vec3 p : {glm::vec3(-h, 0, -h), glm::vec3(h, 0, -h), glm::vec3(h, 0, h), glm::vec3(-h, 0, h)})
        mesh->vertices.push_back({p});
    // Wound so that the normals point up, along +y.
    mesh->indices = {0, 2, 1, 0, 3, 2};
    return mesh;
}

}  // namespace PhysicsTest
