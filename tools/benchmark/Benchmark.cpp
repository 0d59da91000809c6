// Times a frame of 300 lit objects of 500 triangles and 100 labels through the engine, against a bare GL loop that
// draws the same: hm-benchmark [FRAMES]. Prints both medians in milliseconds and their ratio.
#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "BareLoop.h"
#include "DemoScene.h"
#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "platform/text/Font.h"
#include "platform/ui/WidgetTree.h"
#include "platform/window/Window.h"

using namespace Engine;

namespace {

constexpr int kObjects = 300;
constexpr int kLabels = 100;

// Takes down what the labels ask the painter to draw, for the bare loop to draw the same.
class GlyphRecorder final : public Painter {
  public:
    std::vector<Bench::GlyphDraw> glyphs;
    void FillRect(const Rect&, const glm::vec4&, float) override {}
    void StrokeRect(const Rect&, const glm::vec4&, float, float) override {}
    void DrawSprite(const Sprite& sprite, const Rect& rect, const glm::vec4& tint, bool) override {
        glyphs.push_back({rect, sprite.region, tint});
    }
    void PushClip(const Rect&) override {}
    void PopClip() override {}
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 300;
    auto graphics = Demo::OpenGraphics();
    if (!graphics) return 1;
    auto& window = graphics->window;
    auto& renderer = graphics->renderer;
    Object& eye = Demo::BuildMeadow(kObjects, false);
    World::Get().Frame(1.0 / 30);
    RenderTarget& target = window->Target();
    const Camera& camera = *eye.GetComponent<Camera>();

    // The same objects for the bare loop, in creation order.
    std::vector<SharedMesh> meshes = Demo::BenchmarkMeshes();
    std::vector<glm::mat4> models;
    std::size_t triangles = 0;
    for (const MeshRenderer* r : World::Get().FindObjectsOfType<MeshRenderer>()) {
        models.push_back(r->Owner().WorldMatrix());
        triangles += r->Mesh()->TriangleCount();
        // Hand the engine the very meshes the bare loop uses, in the same order.
        const_cast<MeshRenderer*>(r)->SetMesh(meshes[(models.size() - 1) * 7 % meshes.size()]);
    }
    const float aspect = static_cast<float>(target.Width()) / static_cast<float>(target.Height());
    const glm::mat4 viewProjection = camera.ProjectionMatrix(aspect) * camera.ViewMatrix();
    Demo::BuildLabels(kLabels);
    Font* font = Font::Default();
    if (!font) {
        std::fprintf(stderr, "no font: the labels cannot be drawn\n");
        return 1;
    }
    // Laid out once, as labels are while their text stays; the glyphs are in the atlas before the first frame.
    Ui::PrepareCanvases();
    GlyphRecorder recorder;
    Ui::DrawCanvases(recorder);
    Bench::BareLoop bareLoop(meshes, models, viewProjection, font->Atlas(), recorder.glyphs, target.Width(),
                             target.Height());
    const auto ui = [](Painter& p) { Ui::DrawCanvases(p); };
    // The two alternate in short runs, so that whatever else the machine does weighs on both alike.
    std::vector<double> bare, engine;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    auto time = [&](auto&& draw) {
        const Uint64 start = SDL_GetPerformanceCounter();
        draw();
        return static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 / frequency;
    };
    constexpr int kRun = 10;
    for (int round = 0; round * kRun < frames + kRun; ++round)
        for (int i = 0; i < kRun; ++i) {
            const double a = time([&] { bareLoop.Frame(); });
            const double b = time([&] {
                renderer->RenderFrame(World::Get(), target, ui);
                glFinish();
            });
            if (round == 0) continue;  // warming up
            bare.push_back(a);
            engine.push_back(b);
        }
    if (argc > 2) target.SavePng(argv[2]);

    const double bareMs = Median(bare), engineMs = Median(engine);
    std::printf("objects %zu, triangles %zu, labels %d of %zu glyphs, %d x %d, %zu frames each\n", models.size(),
                triangles, kLabels, recorder.glyphs.size(), target.Width(), target.Height(), engine.size());
    std::printf("bare GL loop   median %.2f ms\n", bareMs);
    std::printf("engine frame   median %.2f ms (%d draw calls, %d drawn, %d culled)\n", engineMs,
                renderer->Stats().drawCalls, renderer->Stats().objectsDrawn, renderer->Stats().objectsCulled);
    std::printf("ratio          %.3f\n", bareMs > 0.0 ? engineMs / bareMs : 0.0);
    return 0;
}
