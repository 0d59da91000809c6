#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshData.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/window/Window.h"

namespace Engine::Testing {

// A square of side `size` in the x-y plane at z = 0, facing -z, one colour.
inline SharedMesh Square(float size = 1.0f, glm::vec4 color = glm::vec4(1.0f)) {
    auto mesh = std::make_shared<MeshData>();
    const float h = size * 0.5f;
    for (glm::vec2 p : {glm::vec2(-h, -h), glm::vec2(h, -h), glm::vec2(h, h), glm::vec2(-h, h)})
        mesh->vertices.push_back({{p.x, p.y, 0.0f}, {0, 0, -1}, color, {p.x / size + 0.5f, 0.5f - p.y / size}});
    mesh->indices = {0, 2, 1, 0, 3, 2};
    return mesh;
}

// A flat-shaded box centred on the origin.
inline SharedMesh Box(glm::vec3 size, glm::vec4 color = glm::vec4(1.0f)) {
    auto mesh = std::make_shared<MeshData>();
    const glm::vec3 h = size * 0.5f;
    const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const glm::vec3& n : normals) {
        const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        const glm::vec3 v = glm::cross(n, u);
        const auto base = static_cast<std::uint32_t>(mesh->vertices.size());
        for (glm::vec2 c : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)})
            mesh->vertices.push_back({(n + u * c.x + v * c.y) * h, n, color, (c + 1.0f) * 0.5f});
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh->indices.push_back(base + i);
    }
    return mesh;
}

// An item as a widget shows it: an unlit square of one colour far from the world, at x = 100, and a camera of its own
// 3 m in front of it that the frame does not use.
struct ItemOnView {
    Object& item;
    Camera& camera;
};
inline ItemOnView ItemWithItsOwnCamera(glm::vec4 color) {
    Object& item = Object::Create("item");
    item.SetPosition({100, 0, 0});
    auto& square = item.AddComponent<MeshRenderer>(Square(1.0f));
    square.Material().lit = false;
    square.Material().tint = color;
    Object& eye = Object::Create("itemCamera", &item);
    eye.SetLocalPosition({0, 0, -3});
    Camera& camera = eye.AddComponent<Camera>();
    camera.SetEnabled(false);
    return {item, camera};
}

// A hidden offscreen window with a renderer; tests that draw skip when no GL context can be made.
class RenderTest : public testing::Test {
  protected:
    void SetUp() override {
        World::Get().Reset();
        Clock::Reset();
        Clock::SetVirtual(true);
        Atmosphere::Current() = Atmosphere{};
        WindowOptions options;
        options.hidden = true;
        std::string error;
        window_ = Window::Create(options, error);
        ASSERT_TRUE(window_) << error;
        renderer_ = Renderer::Create();
        ASSERT_TRUE(renderer_);
    }
    void TearDown() override {
        World::Get().Reset();
        renderer_.reset();
        window_.reset();
    }
    // One frame of logic, then the frame drawn into the window's target and read back.
    Image Frame(const Renderer::DrawUi& ui = {}) {
        World::Get().Frame(1.0 / 30);
        renderer_->RenderFrame(World::Get(), window_->Target(), ui);
        return window_->Target().ReadPixels();
    }

    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
};

// The pixel at x, y counted from the top left.
inline glm::ivec4 PixelAt(const Image& image, int x, int y) {
    const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Colours compare within a few steps of rounding.
inline ::testing::AssertionResult Near(glm::ivec4 actual, glm::ivec3 expected, int tolerance = 4) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(actual[i] - expected[i]) > tolerance)
            return ::testing::AssertionFailure()
                   << "got (" << actual.r << ", " << actual.g << ", " << actual.b << ") but expected (" << expected.r
                   << ", " << expected.g << ", " << expected.b << ")";
    return ::testing::AssertionSuccess();
}

}  // namespace Engine::Testing
