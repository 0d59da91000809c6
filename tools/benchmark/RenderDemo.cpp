// Draws the demo meadow with a few panels over it into a PNG: hm-render-demo [OUT.png]
#include <cstdio>
#include <cstdlib>

#include "DemoScene.h"
#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OrbitCamera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "platform/window/Window.h"

using namespace Engine;

int main(int argc, char** argv) {
    const char* out = argc > 1 ? argv[1] : "meadow.png";
    auto graphics = Demo::OpenGraphics();
    if (!graphics) return 1;
    auto& window = graphics->window;
    auto& renderer = graphics->renderer;
    Object& eye = Demo::BuildMeadow(120, true);
    // A lower, wider view than the benchmark's, so that the sky and the fog show beyond the meadow.
    auto& orbit = *eye.GetComponent<OrbitCamera>();
    orbit.SetPitch(27.0f);
    orbit.SetDistance(34.0f);
    orbit.Apply();

    // What can be tapped stands out: the thing nearest the middle of the view gets an outline and a glow.
    MeshRenderer* nearest = nullptr;
    for (MeshRenderer* r : World::Get().FindObjectsOfType<MeshRenderer>())
        if (r->Owner().Name() == "Thing" &&
            (!nearest || glm::length(r->Owner().Position()) < glm::length(nearest->Owner().Position())))
            nearest = r;
    if (nearest) {
        nearest->Material().outline = true;
        nearest->Material().emission = {0.08f, 0.06f, 0.0f};
    }

    Object& fire = Object::Create("Campfire");
    fire.SetPosition({2.0f, 0.2f, -3.0f});
    auto& sparks = fire.AddComponent<ParticleSystem>();
    sparks.SetSeed(11);
    sparks.Settings().rate = 40.0f;
    sparks.Settings().speed = 1.6f;
    sparks.Settings().speedJitter = 0.6f;
    sparks.Settings().gravity = {0, 0.6f, 0};
    sparks.Settings().lifetime = 1.2f;
    sparks.Settings().additive = true;
    for (int i = 0; i < 45; ++i) World::Get().Frame(1.0 / 30);

    SharedTexture labels = CreateTexture(Demo::LabelAtlas(), true);
    renderer->RenderFrame(World::Get(), window->Target(), [&](Painter& p) {
        // A slate panel with a gold rim at the bottom, a clipped row of tags inside it.
        const Rect panel{60, 80, 960, 300};
        p.FillRect(panel, {0.16f, 0.18f, 0.22f, 0.92f}, 36.0f);
        p.StrokeRect(panel, {0.85f, 0.68f, 0.3f, 1.0f}, 6.0f, 36.0f);
        p.PushClip({90, 110, 900, 240});
        for (int i = 0; i < 5; ++i)
            p.DrawSprite({labels, {}, {4, 4, 4, 4}}, {110.0f + static_cast<float>(i) * 200.0f, 200, 180, 64},
                         glm::vec4(1.0f), true);
        p.PopClip();
        p.FillRect({380, 1760, 320, 96}, {0.85f, 0.68f, 0.3f, 1.0f}, 48.0f);
    });
    if (!window->Target().SavePng(out)) return 1;
    std::printf("%s\n", out);
    return 0;
}
