/*
 * Pins down two pure lookups: StyleOf, which turns a layer name, geometry type and "class"
 * property into a drawing group and width, and BuildingHeight, which turns a feature's properties
 * into a height. The features are made by hand, so neither tile data nor a world is needed and the
 * tests share no state.
 */
#include <gtest/gtest.h>

#include "platform/map/MapStyle.h"

namespace Engine::Map {
namespace {

// An empty kind adds no "class" property at all, so the table's rows with "" stand for features
// that lack one.
TileFeature Feature(GeometryType type, std::string kind) {
    TileFeature f;
    f.type = type;
    if (!kind.empty()) f.properties.emplace_back("class", std::move(kind));
    return f;
}

// Both schemas through the one table: the OpenMapTiles layers and those of the sample map.
TEST(MapStyle, BothSchemasMeetInOneTable) {
    using G = FeatureGroup;
    using T = GeometryType;
    struct Case {
        const char* layer;
        T type;
        const char* kind;
        // nullopt means StyleOf must give no style; the row's width is then not compared.
        std::optional<G> group;
        float width;
    };
    for (const Case& c : {
             Case{"water", T::Polygon, "lake", G::Water, 0},
             Case{"water", T::LineString, "", std::nullopt, 0},
             Case{"waterway", T::LineString, "river", G::Water, 12},
             Case{"waterway", T::LineString, "stream", G::Water, 4},
             Case{"park", T::Polygon, "nature_reserve", G::Green, 0},
             Case{"landcover", T::Polygon, "grass", G::Green, 0},
             Case{"landcover", T::Polygon, "rock", std::nullopt, 0},
             Case{"landuse", T::Polygon, "park", G::Green, 0},
             Case{"landuse", T::Polygon, "residential", std::nullopt, 0},
             Case{"transportation", T::LineString, "minor", G::Roads, 6},
             Case{"transportation", T::Polygon, "pedestrian", G::Roads, 0},
             Case{"transportation", T::LineString, "rail", std::nullopt, 0},
             Case{"road", T::LineString, "street", G::Roads, 6},
             Case{"road", T::LineString, "major_rail", std::nullopt, 0},
             Case{"building", T::Polygon, "", G::Buildings, 0},
             Case{"building", T::Point, "", std::nullopt, 0},
             Case{"poi_label", T::Point, "park", std::nullopt, 0},
             Case{"boundary", T::LineString, "", std::nullopt, 0},
         }) {
        auto style = StyleOf(c.layer, Feature(c.type, c.kind));
        SCOPED_TRACE(testing::Message() << c.layer << " " << c.kind);
        // Both optionals are dereferenced further down, so a mismatch has to end the test here.
        ASSERT_EQ(style.has_value(), c.group.has_value());
        if (!style) continue;
        EXPECT_EQ(style->group, *c.group);
        EXPECT_EQ(style->width, c.width);
    }
}

// The height is held between bounds: "0" comes out as 2.5 and "200" as 6.0, while "20" still ends
// up above "5". A feature with no height counts as one of 6 m.
TEST(MapStyle, BuildingsStayLow) {
    auto withHeight = [](const char* key, const char* metres) {
        TileFeature f;
        f.properties.emplace_back(key, metres);
        return f;
    };
    EXPECT_EQ(BuildingHeight(withHeight("height", "0")), 2.5f);
    EXPECT_EQ(BuildingHeight(withHeight("render_height", "200")), 6.0f);
    EXPECT_GT(BuildingHeight(withHeight("height", "20")), BuildingHeight(withHeight("height", "5")));
    EXPECT_EQ(BuildingHeight(TileFeature{}), BuildingHeight(withHeight("height", "6")));
}

}  // namespace
}  // namespace Engine::Map
