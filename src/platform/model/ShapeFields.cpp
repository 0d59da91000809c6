/*
 * Turns the YAML fields of one model part into a checked ModelShape. A constant table ties each
 * shape name to its kind and to the fields it allows and requires; FindShapeFields picks the row
 * and ReadShape applies it to the part's field map. Every failed check goes through StrictYaml and
 * throws, so a returned shape has passed the checks for its kind.
 */
#include "platform/model/ShapeFields.h"

#include <fmt/format.h>

#include <array>

namespace Engine {
namespace {

// The first list holds the allowed fields, the second the required ones, so a cone may leave out
// 'radius_top' and 'segments' but not 'radius'. FindShapeFields hands out pointers into this
// table, which stay valid because it is never changed.
const std::array<ShapeFields, 11> kShapes = {{
    {"box", ModelShapeKind::Box, {"size"}, {"size"}},
    {"bevel_box", ModelShapeKind::BevelBox, {"size", "bevel"}, {"size"}},
    {"cylinder", ModelShapeKind::Cylinder, {"radius", "height", "segments"}, {"radius", "height"}},
    {"cone", ModelShapeKind::Cone, {"radius", "radius_top", "height", "segments"}, {"radius", "height"}},
    {"sphere", ModelShapeKind::Sphere, {"radius", "detail"}, {"radius"}},
    {"hemisphere", ModelShapeKind::Hemisphere, {"radius", "segments", "rings"}, {"radius"}},
    {"capsule", ModelShapeKind::Capsule, {"radius", "height", "segments", "rings"}, {"radius", "height"}},
    {"wedge", ModelShapeKind::Wedge, {"size", "peak"}, {"size"}},
    {"torus", ModelShapeKind::Torus, {"radius", "thickness", "segments", "sides", "arc"}, {"radius", "thickness"}},
    {"lathe", ModelShapeKind::Lathe, {"profile", "segments"}, {"profile"}},
    {"extrude", ModelShapeKind::Extrude, {"outline", "depth"}, {"outline", "depth"}},
}};

// Each segment must have its ends strictly on opposite sides of the other. Sharing an end gives a
// product of 0 and does not count, so neighbouring edges of an outline pass.
bool SegmentsCross(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d) {
    auto side = [](glm::vec2 p, glm::vec2 q, glm::vec2 r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    return side(a, b, c) * side(a, b, d) < 0.0f && side(c, d, a) * side(c, d, b) < 0.0f;
}

}  // namespace

const ShapeFields* FindShapeFields(std::string_view name) {
    for (const auto& s : kShapes)
        if (s.name == name) return &s;
    return nullptr;
}

// Fields that are absent keep the ModelShape defaults. Required fields are checked first, before
// anything is read.
ModelShape ReadShape(const StrictYaml& y, const ShapeFields& shape, const StrictYaml::Fields& f,
                     const std::string& entry) {
    for (auto field : shape.required)
        if (!f.count(field)) y.Fail(entry, fmt::format("a {} needs '{}'", shape.name, field));
    ModelShape s;
    s.kind = shape.kind;
    auto get = [&](std::string_view field) -> const YAML::Node* {
        auto it = f.find(field);
        return it == f.end() ? nullptr : &it->second;
    };
    // Checks the value even when the field is absent, so callers ask for the field first where the
    // shape may not have it.
    auto positive = [&](std::string_view field, float& out) {
        if (auto* n = get(field)) out = y.Float(*n, entry, field);
        if (out <= 0.0f) y.Fail(entry, fmt::format("'{}' must be more than 0", field));
    };
    auto within = [&](std::string_view field, auto& out, auto lo, auto hi) {
        if (auto* n = get(field)) {
            // The type of the target picks the reader: an int refuses text such as '3.5', a float
            // takes it.
            if constexpr (std::is_same_v<std::decay_t<decltype(out)>, int>)
                out = y.Int(*n, entry, field);
            else
                out = y.Float(*n, entry, field);
        }
        if (out < lo || out > hi) y.Fail(entry, fmt::format("'{}' must lie from {} to {}", field, lo, hi));
    };
    if (auto* n = get("size")) {
        s.size = y.Vec3(*n, entry, "size");
        if (s.size.x <= 0.0f || s.size.y <= 0.0f || s.size.z <= 0.0f)
            y.Fail(entry, "every side of 'size' must be more than 0");
    }
    if (s.kind == ModelShapeKind::BevelBox) {
        // Needs 'size' read first. The limit stays under half the shortest side so that opposite
        // bevels cannot meet: a size of 1, 0.4, 2 allows up to 0.18.
        within("bevel", s.bevel, 0.0f, std::min({s.size.x, s.size.y, s.size.z}) * 0.45f);
    }
    if (get("radius")) positive("radius", s.radius);
    if (get("height")) positive("height", s.height);
    if (get("thickness")) positive("thickness", s.thickness);
    if (get("depth")) positive("depth", s.depth);
    if (get("radius_top")) within("radius_top", s.radiusTop, 0.0f, 1000.0f);
    within("segments", s.segments, 3, 48);
    within("detail", s.detail, 0, 2);
    if (s.kind == ModelShapeKind::Torus) {
        // A torus keeps its 'sides' in rings, 6 unless given, and has its own range for them;
        // BuildShapeMesh reads them back from there.
        s.rings = 6;
        within("sides", s.rings, 3, 24);
        within("arc", s.arc, 1.0f, 360.0f);
        if (s.thickness >= s.radius) y.Fail(entry, "'thickness' must be less than 'radius'");
    } else {
        within("rings", s.rings, 1, 12);
    }
    within("peak", s.peak, 0.0f, 1.0f);
    if (auto* n = get("profile")) {
        y.Sequence(*n, entry, "profile");
        for (const auto& p : *n) s.points.push_back(y.Vec2(p, entry, "profile"));
        if (s.points.size() < 2) y.Fail(entry, "'profile' needs two points or more");
        for (const auto& p : s.points)
            if (p.x < 0.0f) y.Fail(entry, "a 'profile' radius may not be below 0");
    }
    if (auto* n = get("outline")) {
        y.Sequence(*n, entry, "outline");
        for (const auto& p : *n) s.points.push_back(y.Vec2(p, entry, "outline"));
        const auto& o = s.points;
        if (o.size() < 3) y.Fail(entry, "'outline' needs three points or more");
        for (std::size_t i = 0; i < o.size(); ++i)
            for (std::size_t j = i + 1; j < o.size(); ++j)
                if (SegmentsCross(o[i], o[(i + 1) % o.size()], o[j], o[(j + 1) % o.size()]))
                    y.Fail(entry, "'outline' crosses itself");
        // The shoelace sum, twice the signed area: a unit square gives 2 or -2 by its winding.
        // Only the magnitude is tested, so both windings pass and points on one line fail.
        float area = 0.0f;
        for (std::size_t i = 0; i < o.size(); ++i)
            area += o[i].x * o[(i + 1) % o.size()].y - o[(i + 1) % o.size()].x * o[i].y;
        if (std::abs(area) < 1e-8f) y.Fail(entry, "'outline' encloses nothing");
    }
    return s;
}

}  // namespace Engine
