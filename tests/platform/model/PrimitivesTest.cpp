#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <string>

#include "platform/model/Primitives.h"

using namespace Engine;

namespace {

struct Bounds {
    glm::vec3 lo{1e9f}, hi{-1e9f};
};

Bounds BoundsOf(const MeshData& m) {
    Bounds b;
    for (const auto& v : m.vertices) {
        b.lo = glm::min(b.lo, v.position);
        b.hi = glm::max(b.hi, v.position);
    }
    return b;
}

// The divergence theorem: positive only when every face winds counter-clockwise seen from outside, and equal to
// the enclosed volume only when the surface is closed.
float SignedVolume(const MeshData& m) {
    double v = 0.0;
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        glm::dvec3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                   c = m.vertices[m.indices[i + 2]].position;
        v += glm::dot(a, glm::cross(b, c)) / 6.0;
    }
    return static_cast<float>(v);
}

ModelShape Shape(ModelShapeKind kind) {
    ModelShape s;
    s.kind = kind;
    return s;
}

}  // namespace

// Analytic volumes of the faceted solids, worked out by hand, with the bounds each must fill.
TEST(Primitives, ClosedSolidsWithOutwardFacesAndTheRightVolume) {
    const float pi = glm::pi<float>();
    struct Case {
        std::string label;
        ModelShape shape;
        float volume;
        float tolerance;  // relative
        glm::vec3 lo, hi;
    };
    std::vector<Case> cases;
    {
        auto s = Shape(ModelShapeKind::Box);
        s.size = {1, 2, 3};
        cases.push_back({"box", s, 6.0f, 1e-5f, {-0.5f, -1, -1.5f}, {0.5f, 1, 1.5f}});
    }
    {
        // A box less 12 edge prisms (b²/2 × inner length) and, at each corner, a b-cube but for the tetrahedron
        // (b³/6) that the corner face leaves.
        auto s = Shape(ModelShapeKind::BevelBox);
        s.size = {1, 1, 1};
        s.bevel = 0.1f;
        float b = 0.1f, v = 1.0f - 12 * (b * b / 2) * 0.8f - 8 * (5 * b * b * b / 6);
        cases.push_back({"bevel_box", s, v, 1e-4f, glm::vec3(-0.5f), glm::vec3(0.5f)});
    }
    {
        auto s = Shape(ModelShapeKind::Cylinder);
        s.radius = 1;
        s.height = 2;
        s.segments = 6;  // a hexagon of circumradius 1 has area 3√3/2
        cases.push_back({"cylinder", s, 3.0f * std::sqrt(3.0f), 1e-4f, {-1, -1, -0.8660254f}, {1, 1, 0.8660254f}});
    }
    {
        auto s = Shape(ModelShapeKind::Cone);
        s.radius = 1;
        s.height = 3;
        s.segments = 4;  // a square pyramid with base diagonal 2: base area 2, volume 2 × 3 / 3
        cases.push_back({"cone", s, 2.0f, 1e-4f, {-1, -1.5f, -1}, {1, 1.5f, 1}});
    }
    {
        auto s = Shape(ModelShapeKind::Cone);
        s.radius = 1;
        s.radiusTop = 0.5f;
        s.height = 1;
        s.segments = 4;  // a square frustum: h/3 (A + √(A a) + a), A = 2, a = 0.5
        cases.push_back({"frustum", s, (2.0f + 1.0f + 0.5f) / 3.0f, 1e-4f, {-1, -0.5f, -1}, {1, 0.5f, 1}});
    }
    {
        auto s = Shape(ModelShapeKind::Sphere);
        s.radius = 1;
        s.detail = 2;
        cases.push_back({"sphere", s, 4.0f / 3.0f * pi, 0.05f, glm::vec3(-1), glm::vec3(1)});
    }
    {
        auto s = Shape(ModelShapeKind::Hemisphere);
        s.radius = 1;
        s.segments = 16;
        s.rings = 6;
        cases.push_back({"hemisphere", s, 2.0f / 3.0f * pi, 0.05f, {-1, 0, -1}, {1, 1, 1}});
    }
    {
        auto s = Shape(ModelShapeKind::Capsule);
        s.radius = 0.5f;
        s.height = 3;
        s.segments = 16;
        s.rings = 6;
        cases.push_back({"capsule",
                         s,
                         pi * 0.25f * 2 + 4.0f / 3.0f * pi * 0.125f,
                         0.05f,
                         {-0.5f, -1.5f, -0.5f},
                         {0.5f, 1.5f, 0.5f}});
    }
    {
        auto s = Shape(ModelShapeKind::Wedge);
        s.size = {2, 1, 4};
        s.peak = 0.25f;
        cases.push_back({"wedge", s, 4.0f, 1e-5f, {-1, -0.5f, -2}, {1, 0.5f, 2}});
    }
    {
        // Pappus: tube cross-section area (a square of half-diagonal 0.25) × the path of its centre.
        auto s = Shape(ModelShapeKind::Torus);
        s.radius = 1;
        s.thickness = 0.25f;
        s.segments = 24;
        s.rings = 4;
        float polygonPath = 24 * 2 * std::sin(pi / 24);
        cases.push_back({"torus", s, 0.125f * polygonPath, 0.02f, {-1.25f, -0.25f, -1.25f}, {1.25f, 0.25f, 1.25f}});
    }
    {
        auto s = Shape(ModelShapeKind::Torus);
        s.radius = 1;
        s.thickness = 0.25f;
        s.segments = 12;
        s.rings = 4;
        s.arc = 180;  // half a ring, capped at both ends
        float polygonPath = 12 * 2 * std::sin(pi / 24);
        cases.push_back({"half torus", s, 0.125f * polygonPath, 0.03f, {-1.25f, -0.25f, -1.25f}, {1.25f, 0.25f, 0}});
    }
    {
        // A goblet-like profile with an open top rim: a cylinder of radius 1 from y 0 to 1 topped by a cone.
        auto s = Shape(ModelShapeKind::Lathe);
        s.points = {{0, 0}, {1, 0}, {1, 1}, {0, 2}};
        s.segments = 4;
        cases.push_back({"lathe", s, 2.0f + 2.0f / 3.0f, 1e-4f, {-1, 0, -1}, {1, 2, 1}});
    }
    {
        // An L, concave: three unit squares, extruded 0.5 deep, written clockwise.
        auto s = Shape(ModelShapeKind::Extrude);
        s.points = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
        s.depth = 0.5f;
        cases.push_back({"extrude", s, 1.5f, 1e-5f, {0, 0, -0.25f}, {2, 2, 0.25f}});
    }
    for (const auto& c : cases) {
        MeshData m = BuildShapeMesh(c.shape, {1, 0, 0, 1});
        SCOPED_TRACE(c.label);
        ASSERT_GT(m.TriangleCount(), 0u);
        EXPECT_NEAR(SignedVolume(m), c.volume, c.volume * c.tolerance);
        Bounds b = BoundsOf(m);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(b.lo[axis], c.lo[axis], 1e-4f) << "axis " << axis;
            EXPECT_NEAR(b.hi[axis], c.hi[axis], 1e-4f) << "axis " << axis;
        }
        // Flat shading: each triangle has its own three vertices, all carrying the face's unit normal.
        ASSERT_EQ(m.vertices.size(), m.indices.size());
        for (std::size_t i = 0; i < m.indices.size(); i += 3) {
            const Vertex &a = m.vertices[m.indices[i]], &v1 = m.vertices[m.indices[i + 1]],
                         &v2 = m.vertices[m.indices[i + 2]];
            glm::vec3 face = glm::normalize(glm::cross(v1.position - a.position, v2.position - a.position));
            EXPECT_NEAR(glm::length(a.normal), 1.0f, 1e-5f);
            EXPECT_GT(glm::dot(face, a.normal), 0.9999f);
            EXPECT_EQ(a.normal, v1.normal);
            EXPECT_EQ(a.color, glm::vec4(1, 0, 0, 1));
        }
    }
}

TEST(Primitives, SameShapeGivesTheSameMeshAndOffsetMovesIt) {
    auto s = Shape(ModelShapeKind::Capsule);
    s.radius = 0.2f;
    s.height = 1;
    MeshData a = BuildShapeMesh(s, glm::vec4(1));
    MeshData b = BuildShapeMesh(s, glm::vec4(1));
    ASSERT_EQ(a.vertices.size(), b.vertices.size());
    for (std::size_t i = 0; i < a.vertices.size(); ++i) EXPECT_EQ(a.vertices[i].position, b.vertices[i].position);
    EXPECT_EQ(a.indices, b.indices);

    s.offset = {0, -0.5f, 2};
    Bounds moved = BoundsOf(BuildShapeMesh(s, glm::vec4(1)));
    EXPECT_NEAR(moved.lo.y, -1.0f, 1e-5f);
    EXPECT_NEAR(moved.hi.y, 0.0f, 1e-5f);
    EXPECT_NEAR(moved.lo.z, 1.8f, 1e-5f);
}

TEST(Primitives, TriangleCountsStayLowPoly) {
    auto cone = Shape(ModelShapeKind::Cone);
    cone.segments = 8;
    EXPECT_EQ(BuildShapeMesh(cone, glm::vec4(1)).TriangleCount(), 8u + 6u) << "sides and a base, no slivers at the tip";
    auto sphere = Shape(ModelShapeKind::Sphere);
    for (auto [detail, triangles] : {std::pair{0, 20u}, {1, 80u}, {2, 320u}}) {
        sphere.detail = detail;
        EXPECT_EQ(BuildShapeMesh(sphere, glm::vec4(1)).TriangleCount(), triangles) << "detail " << detail;
    }
    auto bevel = Shape(ModelShapeKind::BevelBox);
    EXPECT_EQ(BuildShapeMesh(bevel, glm::vec4(1)).TriangleCount(), 12u + 24u + 8u);
}
