/*
 * Builds the triangle meshes of one map tile. BuildTileMeshes lays the ground square first, then
 * walks the layers: a feature that has a style gets its points turned into metres about the tile's
 * middle, is assigned to a group and a piece, and is appended to that piece's mesh by the area,
 * ribbon or building helpers. The helpers only append, so the features of a piece share one vertex
 * and index list. Water is also kept as a mesh per feature. At the end the filled pieces are moved
 * into shared read-only meshes and the empty ones are dropped.
 */
#include "platform/map/TileMesher.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/map/Tessellator.h"

namespace Engine::Map {
namespace {

// Coordinates are kept within a tile's width of the tile: past that they can only be broken data, and they would
// stretch a triangle across the map.
constexpr double kReach = 1.0;
// Points of the round joint between two pieces of a ribbon.
constexpr int kJointSides = 6;

// The id and the frame are held by reference, so a Builder must not outlive the arguments of
// BuildTileMeshes. The extent is the number of grid units along a side of the tile and is set anew
// for each layer.
struct Builder {
    const TileId& id;
    const GeoFrame& frame;
    glm::dvec3 origin;
    double extent = 4096.0;

    // A point of the tile grid as metres about the origin, on the ground plane (x east, y north).
    glm::dvec2 ToLocal(const TilePoint& p) const {
        // Grid units become fractions of the tile before they are clamped: with an extent of 4096,
        // x = 2048 gives 0.5, while x = 12288 gives 3.0 and is held at 2.0.
        double u = std::clamp(static_cast<double>(p.x) / extent, -kReach, 1.0 + kReach);
        double v = std::clamp(static_cast<double>(p.y) / extent, -kReach, 1.0 + kReach);
        glm::dvec3 w = frame.ToWorld(TileToGeo(id, u, v));
        // World z becomes the second coordinate here, and At puts it back into z. World height is
        // dropped, since the helpers are given the height to draw at.
        return {w.x - origin.x, w.z - origin.z};
    }
};

glm::vec3 At(glm::dvec2 p, float y) {
    return {static_cast<float>(p.x), y, static_cast<float>(p.y)};
}

// One triangle facing up, whichever way its points turn.
void AddUpTriangle(MeshData& m, glm::dvec2 a, glm::dvec2 b, glm::dvec2 c, float y, const glm::vec4& color) {
    // Twice the signed area. Zero means the three points lie on one line, as in a ribbon of width
    // 0, and such a triangle has no face to draw.
    double turn = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (turn == 0.0) return;
    // Counter-clockwise seen from above (x east, y north) faces up.
    if (turn < 0.0) std::swap(b, c);
    // Indices count from the vertices already in the mesh, so the base has to be read before the
    // new ones go in.
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    // c goes in before b: with y up, east cross north points down, so the order that is
    // counter-clockwise on the map would face the ground.
    for (glm::dvec2 p : {a, c, b}) m.vertices.push_back({At(p, y), {0, 1, 0}, color, {}});
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
}

void AddQuad(MeshData& m, const glm::vec3 (&corners)[4], const glm::vec3& normal, const glm::vec4& color) {
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    for (const auto& p : corners) m.vertices.push_back({p, normal, color, {}});
    // Wound so that the normal is the front.
    glm::vec3 faceNormal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    // The corners must run round the quad in order, because both windings split it along the
    // diagonal from corner 0 to corner 2.
    if (glm::dot(faceNormal, normal) >= 0.0f)
        m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    else
        m.indices.insert(m.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
}

bool FillArea(MeshData& m, const std::vector<std::vector<glm::dvec2>>& rings, float y, const glm::vec4& color,
              Tessellator& tessellator) {
    std::vector<glm::dvec2> triangles;
    // The triangles are gathered apart from the mesh, so a failed fill leaves the mesh as it was.
    if (!tessellator.Fill(rings, triangles)) return false;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
        AddUpTriangle(m, triangles[i], triangles[i + 1], triangles[i + 2], y, color);
    return true;
}

void AddRibbon(MeshData& m, const std::vector<glm::dvec2>& line, float width, float y, const glm::vec4& color) {
    const double half = width * 0.5;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        glm::dvec2 a = line[i], b = line[i + 1];
        glm::dvec2 d = b - a;
        double length = glm::length(d);
        // Guards the division by the length below. The end points of a skipped piece still get
        // their joints.
        if (length <= 1e-6) continue;
        // The offset square to the piece: from (0, 0) to (10, 0) with a width of 4 it is (0, 2),
        // so the strip covers y from -2 to 2.
        glm::dvec2 side = glm::dvec2(-d.y, d.x) / length * half;
        AddUpTriangle(m, a - side, b - side, b + side, y, color);
        AddUpTriangle(m, a - side, b + side, a + side, y, color);
    }
    // Round joints and ends, so that bends show no notch.
    for (const glm::dvec2& p : line) {
        // A fan of six triangles about the point. A line of three points thus costs 2 * 2 + 3 * 6
        // = 22 triangles.
        for (int k = 0; k < kJointSides; ++k) {
            double a0 = 2.0 * std::numbers::pi * k / kJointSides;
            double a1 = 2.0 * std::numbers::pi * (k + 1) / kJointSides;
            AddUpTriangle(m, p, p + glm::dvec2(std::cos(a0), std::sin(a0)) * half,
                          p + glm::dvec2(std::cos(a1), std::sin(a1)) * half, y, color);
        }
    }
}

void AddBuilding(MeshData& m, const std::vector<std::vector<glm::dvec2>>& rings, float height,
                 Tessellator& tessellator) {
    // The roof comes first: if its rings cannot be filled, no walls are added either and the mesh
    // stays unchanged.
    if (!FillArea(m, rings, height, RoofColor(), tessellator)) return;
    const glm::vec4 wall = GroupColor(FeatureGroup::Buildings);
    for (const auto& ring : rings) {
        for (std::size_t i = 0; i < ring.size(); ++i) {
            // The modulo joins the last point to the first, since decoded rings do not repeat
            // their first point: in a ring of four, the edge of i = 3 runs from ring[3] to
            // ring[0].
            glm::dvec2 a = ring[i], b = ring[(i + 1) % ring.size()];
            glm::dvec2 d = b - a;
            double length = glm::length(d);
            if (length <= 1e-6) continue;
            // Outer rings turn counter-clockwise seen from above and holes the other way, so the outside of a
            // wall is on the right of its edge.
            glm::vec3 normal(static_cast<float>(d.y / length), 0.0f, static_cast<float>(-d.x / length));
            const glm::vec3 corners[4] = {At(a, 0.0f), At(b, 0.0f), At(b, height), At(a, height)};
            AddQuad(m, corners, normal, wall);
        }
    }
}

// Moves the contents out, so the caller must be done with the mesh. Null stands for a mesh without
// triangles.
SharedMesh Share(MeshData& m) {
    if (m.indices.empty()) return nullptr;
    return std::make_shared<const MeshData>(std::move(m));
}

}  // namespace

std::size_t TileMeshes::Triangles(FeatureGroup group) const {
    // The meshes are used without a null check, which holds because BuildTileMeshes adds only
    // those that Share returned.
    std::size_t n = 0;
    for (const auto& mesh : groups[static_cast<int>(group)]) n += mesh->TriangleCount();
    return n;
}

TileMeshes BuildTileMeshes(const TileId& id, const VectorTile* tile, const GeoFrame& frame, Tessellator& tessellator) {
    TileMeshes out;
    out.id = id;
    // Vertices are stored as floats. Measuring from the tile's middle keeps their values small,
    // and so precise, wherever the tile lies.
    out.origin = frame.ToWorld(TileToGeo(id, 0.5, 0.5));
    Builder builder{id, frame, out.origin};
    constexpr int kPieces = kPiecesPerSide * kPiecesPerSide;
    std::array<std::array<MeshData, kPieces>, EnumCount<FeatureGroup>()> meshes;
    auto cutUp = [](FeatureGroup g) { return g == FeatureGroup::Buildings || g == FeatureGroup::Roads; };
    // The piece a feature goes to, by where it begins in the tile.
    auto pieceOf = [&](FeatureGroup g, const TilePoint& first, double extent) {
        if (!cutUp(g)) return 0;
        auto cell = [](double t) { return std::clamp(static_cast<int>(t * kPiecesPerSide), 0, kPiecesPerSide - 1); };
        // Row first, then column: with an extent of 4096, the point (3000, 1000) lies in column 2
        // (2.93) and row 0 (0.98), which is piece 2. Points beyond the tile's edge are clamped
        // into the border cells. A feature goes whole into one piece, even where it crosses into
        // others.
        return cell(static_cast<double>(first.y) / extent) * kPiecesPerSide +
               cell(static_cast<double>(first.x) / extent);
    };

    // The ground: the tile's square, corner to corner with its neighbours, so that tiles show no gaps.
    {
        // 4096 is a full side only while the builder has its default extent, so the ground must be
        // laid before the layers change it.
        glm::dvec2 nw = builder.ToLocal({0, 0}), ne = builder.ToLocal({4096, 0});
        glm::dvec2 sw = builder.ToLocal({0, 4096}), se = builder.ToLocal({4096, 4096});
        const glm::vec4 color = GroupColor(FeatureGroup::Ground);
        MeshData& ground = meshes[static_cast<int>(FeatureGroup::Ground)][0];
        AddUpTriangle(ground, nw, sw, se, 0.0f, color);
        AddUpTriangle(ground, nw, se, ne, 0.0f, color);
    }

    if (tile) {
        for (const TileLayer& layer : tile->layers) {
            // Needed before ToLocal and pieceOf run for this layer. ReadLayer refuses an extent of
            // 0, so a decoded tile brings no division by zero.
            builder.extent = layer.extent;
            for (const TileFeature& feature : layer.features) {
                auto style = StyleOf(layer.name, feature);
                if (!style) continue;
                std::vector<std::vector<glm::dvec2>> parts;
                for (const auto& part : feature.parts) {
                    auto& local = parts.emplace_back();
                    for (const TilePoint& p : part) local.push_back(builder.ToLocal(p));
                }
                // pieceOf needs a first point, and a feature whose geometry was empty has none.
                if (feature.parts.empty() || feature.parts[0].empty()) continue;
                int piece = pieceOf(style->group, feature.parts[0][0], builder.extent);
                MeshData& mesh = meshes[static_cast<int>(style->group)][piece];
                const float y = GroupHeight(style->group);
                const glm::vec4 color = GroupColor(style->group);
                auto keepWater = [&](MeshData& own) {
                    // Copies a water feature into the merged mesh, shifting its indices: behind 30
                    // existing vertices, its index 0 becomes 30.
                    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
                    mesh.vertices.insert(mesh.vertices.end(), own.vertices.begin(), own.vertices.end());
                    for (auto index : own.indices) mesh.indices.push_back(base + index);
                    // Must come after the copying above, because Share empties the mesh it is
                    // given.
                    if (auto shared = Share(own))
                        out.water.push_back({std::string(KindOf(layer.name, feature)), layer.name, shared});
                };
                if (style->group == FeatureGroup::Buildings) {
                    AddBuilding(mesh, parts, BuildingHeight(feature), tessellator);
                    std::vector<std::vector<glm::vec2>> rings;
                    for (const auto& part : parts)
                        if (part.size() >= 3) rings.emplace_back(part.begin(), part.end());
                    if (!rings.empty()) out.buildings.push_back(BuildingPlan::Of(std::move(rings)));
                } else if (feature.type == GeometryType::Polygon && style->group == FeatureGroup::Water) {
                    MeshData own;
                    // The continue passes over the count at the end of the loop, so an area that
                    // cannot be filled is not counted.
                    if (!FillArea(own, parts, y, color, tessellator)) continue;
                    keepWater(own);
                } else if (feature.type == GeometryType::Polygon) {
                    if (!FillArea(mesh, parts, y, color, tessellator)) continue;
                } else if (style->group == FeatureGroup::Water) {
                    MeshData own;
                    for (const auto& line : parts) AddRibbon(own, line, style->width, y, color);
                    keepWater(own);
                } else {
                    for (const auto& line : parts) AddRibbon(mesh, line, style->width, y, color);
                }
                ++out.features;
            }
        }
    }
    // Empty pieces leave no gap in the list, so a position in groups[g] is not a piece number.
    for (std::size_t g = 0; g < meshes.size(); ++g)
        for (MeshData& piece : meshes[g])
            if (auto shared = Share(piece)) out.groups[g].push_back(std::move(shared));
    return out;
}

}  // namespace Engine::Map
