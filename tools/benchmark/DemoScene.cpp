/*
 * Builds what gets drawn and timed: a hidden window with a renderer, lathe-turned meshes, a square
 * field of objects under an orbit camera, and a canvas of text labels. BuildMeadow and BuildLabels
 * create their objects with Object::Create, using the meshes of BenchmarkMeshes and the places of
 * LabelRect. Positions, turns and sizes follow from the index and the count, so equal counts give
 * equal scenes.
 */
#include "DemoScene.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <glm/gtc/constants.hpp>

#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OrbitCamera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "platform/window/Window.h"

namespace Engine::Demo {

std::optional<Graphics> OpenGraphics() {
    // Must come before the window is made. The last argument, 0, keeps a driver already set in the
    // environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WindowOptions options;
    options.hidden = true;
    std::string error;
    Graphics graphics;
    graphics.window = Window::Create(options, error);
    if (!graphics.window) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return std::nullopt;
    }
    graphics.renderer = Renderer::Create();
    if (!graphics.renderer) {
        std::fprintf(stderr, "the renderer could not start\n");
        return std::nullopt;
    }
    Clock::SetVirtual(true);
    return graphics;
}

// Turns a profile of (radius, height) points, listed from the bottom up, around the y axis. Each
// band between two points gives segments * 2 triangles, so 11 points and 25 segments make 10 * 25
// * 2 = 500. The profile must not be empty, as its first and last points are read at once.
SharedMesh Lathe(const std::vector<glm::vec2>& profile, int segments, glm::vec4 bottomColor, glm::vec4 topColor) {
    auto mesh = std::make_shared<MeshData>();
    const float top = profile.back().y, bottom = profile.front().y;
    auto point = [&](std::size_t ring, int segment) {
        const float a = glm::two_pi<float>() * static_cast<float>(segment) / static_cast<float>(segments);
        return glm::vec3(profile[ring].x * std::sin(a), profile[ring].y, profile[ring].x * std::cos(a));
    };
    for (std::size_t ring = 0; ring + 1 < profile.size(); ++ring)
        for (int s = 0; s < segments; ++s) {
            const glm::vec3 quad[4] = {point(ring, s), point(ring, s + 1), point(ring + 1, s + 1), point(ring + 1, s)};
            // Colour goes by the height of the band's middle, one shade per band; the floor of
            // 0.001 avoids dividing by zero when the whole profile is flat.
            const float t = ((profile[ring].y + profile[ring + 1].y) * 0.5f - bottom) / std::max(top - bottom, 1e-3f);
            const glm::vec4 color = glm::mix(bottomColor, topColor, t);
            for (auto [a, b, c] : {std::array{0, 2, 1}, std::array{0, 3, 2}}) {
                // Taking c before b makes the normal point outwards for a profile running upwards.
                glm::vec3 n = glm::cross(quad[c] - quad[a], quad[b] - quad[a]);
                // Where a ring has radius 0 two corners coincide and one triangle of the quad has
                // no area. It is kept, so the triangle count holds, and gets a normal straight
                // down at a bottom tip or up at a top one, as a zero vector cannot be normalized.
                n = glm::length(n) > 1e-8f ? glm::normalize(n) : glm::vec3(0, profile[ring].x == 0 ? -1 : 1, 0);
                const auto base = static_cast<std::uint32_t>(mesh->vertices.size());
                // Triangles share no vertices, so each keeps its own normal and the facets show.
                for (int i : {a, b, c}) mesh->vertices.push_back({quad[i], n, color, {0, 0}});
                mesh->indices.insert(mesh->indices.end(), {base, base + 1, base + 2});
            }
        }
    return mesh;
}

SharedMesh Box(glm::vec3 size, glm::vec4 color) {
    auto mesh = std::make_shared<MeshData>();
    const glm::vec3 h = size * 0.5f;
    for (glm::vec3 n : {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, -1, 0),
                        glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)}) {
        const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        const glm::vec3 v = glm::cross(n, u);
        const auto base = static_cast<std::uint32_t>(mesh->vertices.size());
        // Adding n, u and v gives a corner of the cube from -1 to 1, which h scales to the wanted
        // size. Four vertices per face keep the edges hard: 24 vertices and 12 triangles in all.
        for (glm::vec2 c : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)})
            mesh->vertices.push_back({(n + u * c.x + v * c.y) * h, n, color, (c + 1.0f) * 0.5f});
        mesh->indices.insert(mesh->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    return mesh;
}

// Order and number both count: BuildMeadow picks by i * 7 % 5, and the bare loop by the same step
// modulo the list's length. Each profile starts and ends at radius 0, which closes the shape.
std::vector<SharedMesh> BenchmarkMeshes() {
    const glm::vec4 bark{0.45f, 0.3f, 0.2f, 1}, leaf{0.42f, 0.66f, 0.3f, 1}, fir{0.2f, 0.45f, 0.3f, 1};
    const glm::vec4 stone{0.55f, 0.52f, 0.5f, 1}, cap{0.86f, 0.3f, 0.22f, 1}, stem{0.95f, 0.9f, 0.8f, 1};
    const glm::vec4 wall{0.93f, 0.82f, 0.62f, 1}, thatch{0.78f, 0.55f, 0.3f, 1};
    // Eleven points a profile, 25 segments: 500 triangles each.
    return {
        Lathe({{0, 0},
               {0.15f, 0},
               {0.15f, 0.8f},
               {0.6f, 0.9f},
               {0.85f, 1.2f},
               {0.95f, 1.6f},
               {0.9f, 2.0f},
               {0.75f, 2.3f},
               {0.5f, 2.55f},
               {0.25f, 2.7f},
               {0, 2.75f}},
              25, bark, leaf),
        Lathe({{0, 0},
               {0.12f, 0},
               {0.12f, 0.5f},
               {0.8f, 0.6f},
               {0.3f, 1.3f},
               {0.65f, 1.35f},
               {0.22f, 2.0f},
               {0.48f, 2.05f},
               {0.15f, 2.6f},
               {0.05f, 2.9f},
               {0, 3.0f}},
              25, bark, fir),
        Lathe({{0, 0},
               {0.5f, 0},
               {0.7f, 0.1f},
               {0.78f, 0.25f},
               {0.75f, 0.4f},
               {0.65f, 0.55f},
               {0.5f, 0.65f},
               {0.35f, 0.72f},
               {0.2f, 0.76f},
               {0.08f, 0.78f},
               {0, 0.78f}},
              25, stone, stone * 1.1f),
        Lathe({{0, 0},
               {0.18f, 0},
               {0.16f, 0.3f},
               {0.15f, 0.55f},
               {0.5f, 0.55f},
               {0.62f, 0.62f},
               {0.6f, 0.75f},
               {0.5f, 0.88f},
               {0.34f, 0.97f},
               {0.15f, 1.02f},
               {0, 1.03f}},
              25, stem, cap),
        Lathe({{0, 0},
               {1.0f, 0},
               {1.0f, 0.5f},
               {1.0f, 1.0f},
               {1.05f, 1.05f},
               {1.25f, 1.1f},
               {1.0f, 1.4f},
               {0.75f, 1.7f},
               {0.5f, 2.0f},
               {0.2f, 2.35f},
               {0, 2.5f}},
              25, wall, thatch),
    };
}

Object& BuildMeadow(int count, bool withGround) {
    Atmosphere& air = Atmosphere::Current();
    // The atmosphere is shared, so settings left by an earlier scene are wiped before the fog is
    // set.
    air = Atmosphere{};
    air.fogStart = 25.0f;
    air.fogEnd = 90.0f;

    Object& sun = Object::Create("Sun");
    sun.SetEulerAngles({50.0f, -35.0f, 0.0f});
    sun.AddComponent<Light>();

    // Without the ground the counted objects are the only ones given a mesh here, which lets the
    // benchmark match them one to one with its own list.
    if (withGround) {
        Object& ground = Object::Create("Ground");
        ground.SetPosition({0, -0.05f, 0});
        auto& r = ground.AddComponent<MeshRenderer>(Box({120, 0.1f, 120}, {0.55f, 0.72f, 0.36f, 1}));
        r.Material().castsShadow = false;
        Object& pond = Object::Create("Pond");
        pond.SetPosition({-4.5f, 0.02f, 3.0f});
        auto& water = pond.AddComponent<MeshRenderer>(Lathe({{0, 0}, {3.0f, 0}, {3.2f, 0.02f}, {0, 0.02f}}, 9,
                                                            {0.35f, 0.62f, 0.78f, 1}, {0.45f, 0.72f, 0.86f, 1}));
        water.Material().alpha = 0.85f;
        water.Material().emission = {0.04f, 0.06f, 0.08f};
    }

    const std::vector<SharedMesh> meshes = BenchmarkMeshes();
    // The side of the smallest square that holds the count: 300 gives 18, filling 17 rows. For 0
    // the side is 0, but the loop that divides by it does not run.
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    const float spacing = 2.2f;
    for (int i = 0; i < count; ++i) {
        Object& o = Object::Create("Thing");
        const int gx = i % side, gz = i / side;
        // A little jitter from the index alone, so that the field is the same on every run.
        const float jx = std::sin(static_cast<float>(i) * 12.9898f) * 0.6f;
        // The jitter is at most 0.6 each way against a spacing of 2.2, so neighbouring centres
        // stay at least 1.0 apart.
        const float jz = std::cos(static_cast<float>(i) * 78.233f) * 0.6f;
        o.SetPosition({(static_cast<float>(gx) - static_cast<float>(side) * 0.5f) * spacing + jx, 0.0f,
                       (static_cast<float>(gz) - static_cast<float>(side) * 0.5f) * spacing + jz});
        o.SetEulerAngles({0, static_cast<float>(i * 47 % 360), 0});
        const float scale = 0.8f + 0.4f * std::abs(std::sin(static_cast<float>(i) * 3.1f));
        o.SetLocalScale(scale);
        o.AddComponent<MeshRenderer>(meshes[static_cast<std::size_t>(i * 7 % 5)]);
    }

    Object& eye = Object::Create("Camera");
    auto& camera = eye.AddComponent<Camera>();
    camera.SetFieldOfView(40.0f);
    auto& orbit = eye.AddComponent<OrbitCamera>();
    orbit.SetDistanceLimits(10, 120);
    orbit.SetTarget({0, 0, 0});
    // For 300 objects 18 * 2.2 * 1.35 is about 53.5, inside the limits above; beyond 1600 objects
    // the request passes 120.
    orbit.SetDistance(static_cast<float>(side) * spacing * 1.35f);
    orbit.SetPitch(48.0f);
    orbit.SetYaw(20.0f);
    orbit.Apply();
    return eye;
}

Image LabelAtlas() {
    // A parchment tag with a darker rim: 64 x 16, straight alpha.
    Image image{64, 16, std::vector<std::uint8_t>(64 * 16 * 4)};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 64; ++x) {
            std::uint8_t* p = &image.rgba[static_cast<std::size_t>(y * 64 + x) * 4];
            const bool rim = x < 2 || x > 61 || y < 2 || y > 13;
            // Ink covers rows 6 to 9 in dashes of six texels with gaps of three: x / 3 numbers the
            // blocks, and each third block is left out.
            const bool ink = !rim && y > 5 && y < 10 && (x / 3) % 3 != 0 && x > 6 && x < 56;
            p[0] = rim ? 120 : ink ? 60 : 240;
            p[1] = rim ? 80 : ink ? 40 : 225;
            p[2] = rim ? 40 : ink ? 30 : 190;
            p[3] = 235;
        }
    return image;
}

Rect LabelRect(int index, int count) {
    const int columns = 5;
    // Rounds up, so 100 labels take 20 lines, 80 units apart, from y = 1760 down to 240. Above 150
    // labels the lines come closer than the height of 52 and overlap. The count must be positive,
    // or the line step divides by zero.
    const int rows = (count + columns - 1) / columns;
    const float w = 190.0f, h = 52.0f;
    const int column = index % columns, line = index / columns;
    const float x = 30.0f + static_cast<float>(column) * 210.0f;
    const float y = 1920.0f - 160.0f - static_cast<float>(line) * (1600.0f / static_cast<float>(rows));
    return {x, y, w, h};
}

Object& BuildLabels(int count) {
    static const char* const kNames[] = {"Old Pine",   "Mossy Rock", "Red Cap",  "Mill Hut", "Fir Grove",
                                         "Tall Stone", "Toadstool",  "Old Barn", "Oak",      "Slime Pool"};
    Object& root = Object::Create("Labels");
    root.AddComponent<Ui::Canvas>();
    for (int i = 0; i < count; ++i) {
        Object& o = Object::Create("Label", &root);
        Ui::Widget& w = Ui::Widget::Of(o);
        const Rect r = LabelRect(i, count);
        // Anchors and pivot at the lower left make the anchored position equal to the rectangle's
        // own corner.
        w.SetAnchors({0, 0}, {0, 0});
        w.SetPivot({0, 0});
        w.SetAnchoredPosition({r.x, r.y});
        w.SetSize({r.w, r.h});
        auto& label = o.AddComponent<Ui::Label>();
        // Names repeat after ten labels; the number keeps the texts apart, as in Old Pine 1 and
        // Old Pine 11.
        label.SetText(std::string(kNames[i % 10]) + " " + std::to_string(i + 1));
        label.SetFontSize(26.0f);
        label.SetWrap(false);
        label.SetAlignment(Ui::Align::Center);
        label.SetColor({0.22f, 0.15f, 0.1f, 1.0f});  // ink on the meadow
    }
    return root;
}

}  // namespace Engine::Demo
