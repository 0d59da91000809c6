#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The shaped primitives a part can be made of. Sizes are in metres; see Primitives.h for where each sits.
enum class ModelShapeKind {
    None,
    Box,
    BevelBox,
    Cylinder,
    Cone,
    Sphere,
    Hemisphere,
    Capsule,
    Wedge,
    Torus,
    Lathe,
    Extrude
};

// One primitive with every parameter any kind reads; each kind uses its own few and ignores the rest.
struct ModelShape {
    ModelShapeKind kind = ModelShapeKind::None;
    glm::vec3 size{1.0f};           // box, bevel_box, wedge: full extents
    float bevel = 0.05f;            // bevel_box: width of the cut along each edge
    float radius = 0.5f;            // cylinder, cone (base), sphere, hemisphere, capsule, torus (ring)
    float radiusTop = 0.0f;         // cone: 0 for a point, more for a frustum
    float height = 1.0f;            // cylinder, cone, capsule (caps included)
    float thickness = 0.1f;         // torus: radius of the tube
    float arc = 360.0f;             // torus: degrees of ring; less than a full turn gets end caps
    float peak = 0.5f;              // wedge: where the ridge sits across the width, 0 to 1
    float depth = 0.1f;             // extrude: thickness along z
    int segments = 8;               // around the axis
    int rings = 3;                  // hemisphere and capsule: rings per dome; torus: sides of the tube
    int detail = 1;                 // sphere: subdivisions of the icosahedron
    std::vector<glm::vec2> points;  // lathe: (radius, y) bottom to top; extrude: outline (x, y)
    glm::vec3 offset{0.0f};         // moves the mesh away from the part's pivot
};

// A local transform as written: rotation in degrees, read as Object::SetLocalEulerAngles reads it.
struct ModelTransform {
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};
    glm::vec3 scale{1.0f};
};

struct ModelPart {
    std::string name;
    int parent = -1;  // index into ModelDef::parts, always lower than this part's own; -1 for the root
    ModelShape shape;
    ModelTransform rest;
    glm::vec4 color{1.0f};
};

// An empty transform the game anchors things to: a weapon in a hand, a label over a head.
struct ModelPoint {
    std::string name;
    int parent = -1;
    ModelTransform transform;
};

enum class ModelEase { Linear, Smooth };

// Channels are offsets from the part's rest pose: position adds, rotation turns after the rest rotation, scale
// multiplies. A channel a key leaves out is interpolated between the keys that give it.
struct ModelKey {
    float time = 0.0f;  // 0 to 1 through the state
    std::optional<glm::vec3> position;
    std::optional<glm::vec3> rotation;  // degrees
    std::optional<glm::vec3> scale;
    ModelEase ease = ModelEase::Smooth;  // how the motion from this key to the next one runs
};

struct ModelTrack {
    int part = 0;
    std::vector<ModelKey> keys;  // by time, no two at the same time
};

struct ModelState {
    std::string name;
    float length = 1.0f;  // seconds
    bool loop = true;
    std::vector<ModelTrack> tracks;
};

// A model as its file describes it, with names resolved to indices.
struct ModelDef {
    std::string name;
    std::vector<ModelPart> parts;  // parents before their children
    std::vector<ModelPoint> points;
    std::vector<ModelState> states;

    int PartIndex(std::string_view part) const;
    const ModelState* State(std::string_view state) const;
};

}  // namespace Engine
