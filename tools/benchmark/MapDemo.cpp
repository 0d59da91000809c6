// Draws a map from the tilted play view into a PNG:
//   hm-map-demo CONTENT_DIR [OUT.png] [DISTANCE] [TILES [LATITUDE LONGITUDE]]
// TILES is a `map.tiles` value (the sample map when left out); the view looks at the middle of the map or the point.
// Prints the triangles of each group and the time a frame takes to draw, for a look; nothing is asserted.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <thread>

#include "DemoScene.h"
#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/Paths.h"
#include "platform/core/World.h"
#include "platform/map/AttributionLabel.h"
#include "platform/map/TileMap.h"
#include "platform/map/TileSource.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OrbitCamera.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "platform/text/Font.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/WidgetTree.h"
#include "platform/window/Window.h"

using namespace Engine;

// Returns 2 when the content directory is missing from the command line, 1 when the graphics, the
// map source or the PNG fails, and 0 once the picture is written. The scene is built first, then
// stepped until its tiles are in, and only then counted, timed and drawn.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: hm-map-demo CONTENT_DIR [OUT.png] [DISTANCE] [TILES [LATITUDE LONGITUDE]]\n");
        return 2;
    }
    Paths::SetContentRoot(argv[1]);
    const char* out = argc > 2 ? argv[2] : "map.png";
    const float distance = argc > 3 ? static_cast<float>(std::atof(argv[3])) : 140.0f;
    auto graphics = Demo::OpenGraphics();
    if (!graphics) return 1;

    Atmosphere& air = Atmosphere::Current();
    air = Atmosphere{};
    // Fog and far clip plane both scale with the viewing distance: at 140 the fog runs from 168 to
    // 560 and the far plane lies at 840, so what is cut off there is already past the fog's end.
    air.fogStart = distance * 1.2f;
    air.fogEnd = distance * 4.0f;
    Object& sun = Object::Create("Sun");
    sun.SetEulerAngles({55.0f, -35.0f, 0.0f});
    sun.AddComponent<Light>();

    Object& root = Object::Create("Map");
    auto& map = root.AddComponent<Map::TileMap>();
    std::string error;
    map.SetSource(Map::SourceFromSetting(argc > 4 ? argv[4] : "", error));
    if (!error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // A latitude without a longitude is ignored, since both must be given to move the centre.
    if (argc > 6) map.SetCenter({std::atof(argv[5]), std::atof(argv[6])});

    Object& eye = Object::Create("Camera");
    auto& camera = eye.AddComponent<Camera>();
    camera.SetClipPlanes(1.0f, distance * 6.0f);
    auto& orbit = eye.AddComponent<OrbitCamera>();
    orbit.SetDistanceLimits(10, 2000);
    orbit.SetDistance(distance);
    orbit.SetPitch(45.0f);
    orbit.SetYaw(20.0f);
    orbit.SetTarget({0, 0, 0});

    // At least two frames run even if nothing is pending yet, and at most 3000, so a tile that
    // never arrives cannot hang the tool. The world's time moves by a fixed step, so the sleep is
    // what gives loading real time.
    for (int frame = 0; frame < 3000 && (frame < 2 || map.Pending() > 0); ++frame) {
        World::Get().Frame(1.0 / 30);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::map<std::string, std::size_t> byGroup;
    for (MeshRenderer* r : World::Get().FindObjectsOfType<MeshRenderer>())
        if (r->Mesh()) {
            const Object& o = r->Owner();
            // A piece counts under its parent's name, so two pieces of 300 and 200 triangles below
            // one parent add 500 to a single line. Groups of the same name are merged.
            const Object& group = o.Name().starts_with("Piece") && o.Parent() ? *o.Parent() : o;
            byGroup[group.Name()] += r->Mesh()->TriangleCount();
        }
    for (auto& [group, count] : byGroup) std::printf("  %s: %zu triangles\n", group.c_str(), count);
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 10; ++i) graphics->renderer->RenderFrame(World::Get(), graphics->window->Target(), {});
    // Reading back has to wait for the drawing, so it belongs inside the timed span; its own cost
    // is shared among the ten frames.
    graphics->window->Target().ReadPixels();
    const RenderStats& stats = graphics->renderer->Stats();
    std::printf("  %.1f ms a frame drawn; %d pieces drawn, %d out of view\n",
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / 10,
                stats.objectsDrawn, stats.objectsCulled);
    // The label is made after the timing, so the figures above cover the map alone.
    Object& canvas = Object::Create("Canvas");
    canvas.AddComponent<Ui::Canvas>();
    Map::MakeAttributionLabel(canvas, map);
    World::Get().Frame(1.0 / 30);
    graphics->renderer->RenderFrame(World::Get(), graphics->window->Target(),
                                    [](Painter& painter) { Ui::DrawCanvases(painter); });
    if (!graphics->window->Target().SavePng(out)) {
        std::fprintf(stderr, "could not write %s\n", out);
        return 1;
    }
    std::size_t triangles = 0;
    for (MeshRenderer* r : World::Get().FindObjectsOfType<MeshRenderer>())
        if (r->Mesh()) triangles += r->Mesh()->TriangleCount();
    std::printf("%s: %d tiles, %zu triangles, %zu water features, attribution \"%s\"\n", out, map.LoadedCount(),
                triangles, World::Get().FindAllWithTag(Map::TileMap::kWaterTag).size(), map.Attribution().c_str());
    // The world is emptied while the window and renderer still exist, as they go only when main
    // returns. The map reference must not be used after this.
    World::Get().Reset();
    return 0;
}
