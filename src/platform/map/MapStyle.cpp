/*
 * Decides which tile features are drawn and how they look. StyleOf finds the layer's rule in a
 * table, checks the shape and the class against it, and returns the group with a line width, or
 * nothing for a feature to leave out. The group then selects the colour, height and depth layer
 * through the functions further down. Names are matched exactly, so a layer or class must be
 * spelled here as it is in the tiles.
 */
#include "platform/map/MapStyle.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace Engine::Map {
namespace {

// Which features of a layer a rule takes: every one, those of a green class, or those of a road class.
enum class Classes { Any, Green, Road };
enum class Shapes { Areas, Lines, Both };

// What a layer accepts and the group it feeds. StyleOf takes the first rule with a matching name,
// so a second rule for the same layer would have no effect.
struct LayerRule {
    std::string_view layer;
    Shapes shapes;
    Classes classes;
    FeatureGroup group;
};

// The one table of layers: the OpenMapTiles names and those of the sample map side by side. Layers not named here
// (labels, borders, contours, railways, places) are left out.
constexpr std::array kLayers{
    LayerRule{"water", Shapes::Areas, Classes::Any, FeatureGroup::Water},
    LayerRule{"waterway", Shapes::Lines, Classes::Any, FeatureGroup::Water},
    LayerRule{"park", Shapes::Areas, Classes::Any, FeatureGroup::Green},               // OpenMapTiles
    LayerRule{"landcover", Shapes::Areas, Classes::Green, FeatureGroup::Green},        // both
    LayerRule{"landuse", Shapes::Areas, Classes::Green, FeatureGroup::Green},          // both
    LayerRule{"landuse_overlay", Shapes::Areas, Classes::Green, FeatureGroup::Green},  // the sample map
    LayerRule{"transportation", Shapes::Both, Classes::Road, FeatureGroup::Roads},     // OpenMapTiles
    LayerRule{"road", Shapes::Both, Classes::Road, FeatureGroup::Roads},               // the sample map
    LayerRule{"building", Shapes::Areas, Classes::Any, FeatureGroup::Buildings},
};

// For the layers that ask for a green class; a feature there without a class, or with one not
// listed, is left out.
constexpr std::string_view kGreenClasses[] = {
    "park",   "grass",       "wood",          "forest",        "scrub",         "cemetery",          "pitch",
    "garden", "golf_course", "agriculture",   "farmland",      "crop",          "recreation_ground", "playground",
    "meadow", "wetland",     "wetland_noveg", "national_park", "village_green", "nature_reserve",
};

// Road widths by class, metres; classes not named here are not drawn (railways, ferries, lifts).
struct RoadWidth {
    std::string_view roadClass;
    float width;
};
// The table is both filter and width: adding a class here makes its roads appear.
constexpr std::array kRoadWidths{
    RoadWidth{"motorway", 11.0f},   RoadWidth{"motorway_link", 6.0f}, RoadWidth{"trunk", 10.0f},
    RoadWidth{"trunk_link", 6.0f},  RoadWidth{"primary", 9.0f},       RoadWidth{"primary_link", 6.0f},
    RoadWidth{"secondary", 8.0f},   RoadWidth{"tertiary", 7.0f},      RoadWidth{"link", 5.0f},
    RoadWidth{"street", 6.0f},      RoadWidth{"minor", 6.0f},         RoadWidth{"street_limited", 5.0f},
    RoadWidth{"residential", 6.0f}, RoadWidth{"service", 3.5f},       RoadWidth{"pedestrian", 3.0f},
    RoadWidth{"track", 2.5f},       RoadWidth{"path", 1.6f},
};

// Rivers and canals are wide, streams and ditches narrow.
float WaterwayWidth(std::string_view kind) {
    // Any other kind, a missing class included, gets the narrow width.
    return kind == "river" || kind == "canal" ? 12.0f : 4.0f;
}

}  // namespace

std::string_view KindOf(std::string_view layer, const TileFeature& feature) {
    std::string_view kind = feature.Property("class");
    // Without a class the result is the caller's own `layer` view, so that text must outlive it.
    return kind.empty() ? layer : kind;
}

std::optional<FeatureStyle> StyleOf(std::string_view layer, const TileFeature& feature) {
    auto rule = std::find_if(kLayers.begin(), kLayers.end(), [&](const LayerRule& r) { return r.layer == layer; });
    if (rule == kLayers.end()) return std::nullopt;
    const bool line = feature.type == GeometryType::LineString;
    const bool area = feature.type == GeometryType::Polygon;
    // Points fail both halves. A layer marked Both takes lines and areas, one marked Areas refuses
    // lines, and one marked Lines refuses areas.
    if (!(area && rule->shapes != Shapes::Lines) && !(line && rule->shapes != Shapes::Areas)) return std::nullopt;
    std::string_view kind = feature.Property("class");
    float width = 0.0f;
    switch (rule->classes) {
        case Classes::Any:
            break;
        case Classes::Green:
            if (std::find(std::begin(kGreenClasses), std::end(kGreenClasses), kind) == std::end(kGreenClasses))
                return std::nullopt;
            break;
        case Classes::Road: {
            auto road = std::find_if(kRoadWidths.begin(), kRoadWidths.end(),
                                     [&](const RoadWidth& r) { return r.roadClass == kind; });
            // No width means no road, for areas as well as lines.
            if (road == kRoadWidths.end()) return std::nullopt;
            width = road->width;
            break;
        }
    }
    // Of the layers in the Water group, `waterway` is the one that takes lines, so the widths
    // apply there.
    if (rule->group == FeatureGroup::Water && line) width = WaterwayWidth(kind);
    if (rule->group == FeatureGroup::Buildings && feature.Property("underground") == "true") return std::nullopt;
    // An area has no line width even if its class has one: a `pedestrian` line is 3 metres wide, a
    // `pedestrian` polygon gets 0.
    return FeatureStyle{rule->group, line ? width : 0.0f};
}

glm::vec4 GroupColor(FeatureGroup group) {
    // Turns bytes into the 0 to 1 range, opaque: 0xaa is 170, or about 0.67.
    auto rgb = [](int r, int g, int b) { return glm::vec4(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); };
    switch (group) {
        case FeatureGroup::Ground:
            return rgb(0xaa, 0xa6, 0x76);
        case FeatureGroup::Green:
            return rgb(0x7d, 0x9c, 0x52);
        case FeatureGroup::Water:
            return rgb(0x6f, 0x97, 0xb3);
        case FeatureGroup::Roads:
            return rgb(0xc6, 0xb9, 0x96);
        case FeatureGroup::Buildings:
            return rgb(0xc8, 0xb8, 0x9a);
    }
    // Reached by a value without a case above, which shows as white.
    return glm::vec4(1.0f);
}

glm::vec4 RoofColor() {
    return {0xb4 / 255.0f, 0x8a / 255.0f, 0x74 / 255.0f, 1.0f};
}

// The flat groups are stacked 0.1 apart, so that where they overlap they do not share a plane:
// roads over water, water over green, green over the ground.
float GroupHeight(FeatureGroup group) {
    switch (group) {
        case FeatureGroup::Ground:
            return 0.0f;
        case FeatureGroup::Green:
            return 0.1f;
        case FeatureGroup::Water:
            return 0.2f;
        case FeatureGroup::Roads:
            return 0.3f;
        case FeatureGroup::Buildings:
            return 0.0f;
    }
    return 0.0f;
}

// Ground cover keeps the order of GroupHeight, with a number of its own for each group. A change
// of order belongs in both functions.
int DepthLayer(FeatureGroup group) {
    switch (group) {
        case FeatureGroup::Ground:
            return 1;
        case FeatureGroup::Green:
            return kGroundCoverDepthLayer + 1;
        case FeatureGroup::Water:
            return kGroundCoverDepthLayer + 2;
        case FeatureGroup::Roads:
            return kGroundCoverDepthLayer + 3;
        case FeatureGroup::Buildings:
            return 0;
    }
    return 0;
}

float BuildingHeight(const TileFeature& feature) {
    std::string_view text = feature.Property("height");
    // `height` wins when both properties are there.
    if (text.empty()) text = feature.Property("render_height");
    float metres = 6.0f;
    // Text that does not start with a number leaves the 6 metres in place; reading stops at the
    // first character that does not fit, so "12 m" gives 12.
    if (!text.empty()) std::from_chars(text.data(), text.data() + text.size(), metres);
    // A tower stands a little above a house, never a storey more than three.
    return std::clamp(2.5f + metres * 0.12f, 2.5f, 6.0f);
}

}  // namespace Engine::Map
