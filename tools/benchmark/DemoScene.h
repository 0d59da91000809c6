#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/render/MeshData.h"
#include "platform/render/Painter.h"

namespace Engine {
class Object;
class Renderer;
class Window;
}  // namespace Engine

namespace Engine::Demo {

// A closed flat-shaded solid turned about the y axis: `profile` holds (radius, height) from bottom to top, and the
// solid has (profile.size() - 1) * segments * 2 triangles, so a profile of 11 points and 25 segments makes 500.
SharedMesh Lathe(const std::vector<glm::vec2>& profile, int segments, glm::vec4 bottomColor, glm::vec4 topColor);
SharedMesh Box(glm::vec3 size, glm::vec4 color);

// A hidden offscreen window with its renderer and a virtual clock, as both tools draw; nothing, after a line on
// standard error, when either cannot start.
struct Graphics {
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
};
std::optional<Graphics> OpenGraphics();

// Shapes of 500 triangles each: a round tree, a fir, a rock, a mushroom, a hut.
std::vector<SharedMesh> BenchmarkMeshes();

// A meadow with a village's worth of trees, rocks and huts, a sun, sky and fog, and an orbit camera over it.
// `count` objects stand on a grid, in view. Returns the camera's object.
Object& BuildMeadow(int count, bool withGround);

// A parchment tag for panels, and where the n-th of `count` labels goes on the canvas.
Image LabelAtlas();
Rect LabelRect(int index, int count);

// A canvas of `count` labels, one in each LabelRect, with words of the length a name on the map has. Returns the
// canvas's object.
Object& BuildLabels(int count);

}  // namespace Engine::Demo
