#include <gtest/gtest.h>
#include <zlib.h>

#include <nlohmann/json.hpp>
#include <set>

#include "MapFixtures.h"
#include "platform/location/GeoFrame.h"
#include "platform/map/Tessellator.h"
#include "platform/map/TileMesher.h"
#include "platform/map/VectorTile.h"

namespace Engine::Map {
namespace {

using Testing::ReadBytes;

const TileId kSampleTile{15, 5238, 12666};

std::string Gzip(const std::string& bytes) {
    z_stream s{};
    deflateInit2(&s, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&s, bytes.size()) + 32, '\0');
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    s.avail_in = static_cast<uInt>(bytes.size());
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = static_cast<uInt>(out.size());
    deflate(&s, Z_FINISH);
    out.resize(s.total_out);
    deflateEnd(&s);
    return out;
}

std::size_t Triangles(const TileMeshes& m, FeatureGroup g) {
    return m.Triangles(g);
}

// Every fixture of the package: a tile the format allows is read, one it forbids outright is refused as a whole, and
// either way the tile still gets its ground.
TEST(VectorTile, EveryFixtureIsReadOrRefusedAndLeavesGround) {
    auto folder = Testing::TilePackage() / "fixtures";
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    std::vector<std::filesystem::path> fixtures;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) fixtures.push_back(entry.path());
    std::sort(fixtures.begin(), fixtures.end());
    ASSERT_EQ(fixtures.size(), 74u);
    GeoFrame frame(TileToGeo({14, 8192, 8192}, 0.5, 0.5));
    Tessellator tessellator;
    for (const auto& dir : fixtures) {
        SCOPED_TRACE(dir.filename().string());
        auto info = nlohmann::json::parse(ReadBytes(dir / "info.json"));
        DecodedTile decoded = DecodeTile(ReadBytes(dir / "tile.mvt"));
        const auto& validity = info["validity"];
        // 051 and 057 hold the same geometry, a MoveTo of 536870911 points that gives one, and the package marks
        // one valid and the other not; both are refused.
        bool sameAs051 = dir.filename() == "057";
        if (validity["v2"].get<bool>() && !sameAs051) {
            EXPECT_TRUE(decoded.Ok()) << decoded.error;
        } else if (validity.value("error", "") == "fatal" || sameAs051) {
            EXPECT_FALSE(decoded.Ok());
        }
        if (!decoded.Ok()) {
            EXPECT_TRUE(decoded.tile.layers.empty());
        }
        TileMeshes meshes =
            BuildTileMeshes({14, 8192, 8192}, decoded.Ok() ? &decoded.tile : nullptr, frame, tessellator);
        EXPECT_EQ(Triangles(meshes, FeatureGroup::Ground), 2u);
    }
}

TEST(VectorTile, ShapesAndPropertiesComeOutAsWritten) {
    auto fixture = [](const char* n) { return ReadBytes(Testing::TilePackage() / "fixtures" / n / "tile.mvt"); };
    DecodedTile polygon = DecodeTile(fixture("019"));
    ASSERT_TRUE(polygon.Ok()) << polygon.error;
    ASSERT_EQ(polygon.tile.layers.size(), 1u);
    const TileFeature& f = polygon.tile.layers[0].features.at(0);
    EXPECT_EQ(f.type, GeometryType::Polygon);
    ASSERT_EQ(f.parts.size(), 1u);
    EXPECT_EQ(f.parts[0].size(), 3u);  // the closing point is not repeated

    DecodedTile all = DecodeTile(fixture("038"));
    ASSERT_TRUE(all.Ok()) << all.error;
    const auto& props = all.tile.layers.at(0).features.at(0).properties;
    std::set<std::string> values;
    for (const auto& [k, v] : props) values.insert(v);
    EXPECT_TRUE(values.contains("true") || values.contains("false"));
    EXPECT_GE(props.size(), 7u);

    // A feature without a type, or with an odd list of tags, is dropped and the rest of the tile kept.
    for (const char* n : {"003", "005"}) {
        DecodedTile d = DecodeTile(fixture(n));
        EXPECT_TRUE(d.Ok()) << n << ": " << d.error;
        EXPECT_EQ(d.skippedFeatures, 1) << n;
    }
}

TEST(VectorTile, CutOffTilesAreRefusedWithoutHarm) {
    std::string whole = ReadBytes(Testing::SampleTiles() / "15-5238-12666.mvt");
    ASSERT_GT(whole.size(), 1000u);
    ASSERT_TRUE(DecodeTile(whole).Ok());
    int refused = 0;
    for (std::size_t cut : {std::size_t{1}, std::size_t{7}, whole.size() / 5, whole.size() / 2, whole.size() - 3}) {
        DecodedTile d = DecodeTile(std::string_view(whole).substr(0, cut));
        if (!d.Ok()) ++refused;
    }
    EXPECT_EQ(refused, 5);

    std::string packed = Gzip(whole), raw;
    ASSERT_TRUE(Inflate(packed, raw));
    EXPECT_EQ(raw, whole);
    EXPECT_FALSE(Inflate(std::string_view(packed).substr(0, packed.size() / 2), raw));
    // A stream that would swell past the limit is refused, not followed.
    EXPECT_FALSE(Inflate(Gzip(std::string(1 << 20, 'a')), raw, 1 << 16));
}

TEST(VectorTile, SampleTileBuildsEveryGroupOnItsSquare) {
    DecodedTile decoded = DecodeTile(ReadBytes(Testing::SampleTiles() / "15-5238-12666.mvt"));
    ASSERT_TRUE(decoded.Ok()) << decoded.error;
    GeoFrame frame(TileToGeo(kSampleTile, 0.5, 0.5));
    Tessellator tessellator;
    TileMeshes meshes = BuildTileMeshes(kSampleTile, &decoded.tile, frame, tessellator);
    EXPECT_GT(meshes.features, 100);
    EXPECT_GT(Triangles(meshes, FeatureGroup::Buildings), 1000u);
    EXPECT_GT(Triangles(meshes, FeatureGroup::Roads), 100u);
    EXPECT_GT(Triangles(meshes, FeatureGroup::Green), 0u);

    // The tile is about 967 m across at this latitude; nothing of it strays beyond its buffer, and every face of
    // the flat groups looks up.
    const double half = 40075016.7 * std::cos(37.7664 * 3.14159265358979 / 180.0) / 32768 / 2;
    for (FeatureGroup g : {FeatureGroup::Ground, FeatureGroup::Green, FeatureGroup::Roads}) {
        ASSERT_FALSE(meshes.groups[static_cast<int>(g)].empty());
        for (const auto& mesh : meshes.groups[static_cast<int>(g)])
            for (std::size_t t = 0; t + 2 < mesh->indices.size(); t += 3) {
                const glm::vec3 a = mesh->vertices[mesh->indices[t]].position;
                const glm::vec3 b = mesh->vertices[mesh->indices[t + 1]].position;
                const glm::vec3 c = mesh->vertices[mesh->indices[t + 2]].position;
                ASSERT_GT(glm::cross(b - a, c - a).y, 0.0f) << EnumName(g) << " triangle " << t / 3;
                ASSERT_LT(std::abs(a.x), half * 1.2) << EnumName(g);
                ASSERT_LT(std::abs(a.z), half * 1.2) << EnumName(g);
            }
    }
    // Buildings and roads come in pieces of the tile, so that those out of view are skipped.
    EXPECT_EQ(meshes.groups[static_cast<int>(FeatureGroup::Buildings)].size(), 16u);
    for (const auto& piece : meshes.groups[static_cast<int>(FeatureGroup::Buildings)]) {
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const auto& v : piece->vertices) lo = glm::min(lo, v.position), hi = glm::max(hi, v.position);
        EXPECT_LT(std::max(hi.x - lo.x, hi.z - lo.z), half) << "a quarter of the tile across, and what sticks out";
    }
    ASSERT_EQ(meshes.groups[static_cast<int>(FeatureGroup::Ground)].size(), 1u);
    const auto& ground = *meshes.groups[static_cast<int>(FeatureGroup::Ground)][0];
    float minX = 1e9f, maxX = -1e9f;
    for (const auto& v : ground.vertices) minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
    EXPECT_NEAR(maxX - minX, 2 * half, 2 * half * 0.01);
}

}  // namespace
}  // namespace Engine::Map
