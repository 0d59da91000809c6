#include <gtest/gtest.h>

#include <cmath>

#include "platform/location/Coordinates.h"
#include "platform/location/GeoFrame.h"
#include "platform/location/GeoMath.h"

namespace Engine {
namespace {

// 60 x 1.1515 x 1.609344: the kilometres of one degree of arc.
constexpr double kKmPerDegree = 111.18957696;

TEST(GeoDistance, LawOfCosinesInEveryQuarterOfTheWorld) {
    struct Case {
        GeoPosition a, b;
        double km;
    };
    for (auto [a, b, km] : {
             Case{{37.7664, -122.4481}, {37.7664, -122.4481}, 0.0},  // one place: 0, never NaN
             Case{{37.0, -122.0}, {38.0, -122.0}, kKmPerDegree},     // a degree north
             Case{{-33.8688, 151.2093}, {-34.8688, 151.2093}, kKmPerDegree},
             Case{{0.0, 179.5}, {0.0, -179.5}, kKmPerDegree},        // across the 180th meridian
             Case{{0.0, -0.5}, {0.0, 0.5}, kKmPerDegree},            // across the prime meridian
             Case{{90.0, 0.0}, {-90.0, 0.0}, 180.0 * kKmPerDegree},  // pole to pole
         }) {
        EXPECT_NEAR(Geo::DistanceKm(a, b), km, 1e-6) << a.latitude << "," << a.longitude;
        EXPECT_NEAR(Geo::DistanceMetres(a, b), km * 1000.0, 1e-3);
    }
}

TEST(GeoDistance, SpeedIsThePathOverTheTime) {
    // Two steps of 0.001 degree north in 20 s.
    std::vector<Coordinates> samples{{10.0, 20.0, 0, 100.0}, {10.001, 20.0, 0, 110.0}, {10.002, 20.0, 0, 120.0}};
    EXPECT_NEAR(Geo::SpeedMetresPerSecond(samples), 2 * kKmPerDegree / 20.0, 1e-3);
    EXPECT_EQ(Geo::SpeedMetresPerSecond({samples[0]}), 0.0);
    EXPECT_EQ(Geo::SpeedMetresPerSecond({samples[0], {10.001, 20.0, 0, 100.0}}), 0.0);
}

TEST(GeoFrame, MetresEastAndNorthAndBackAnywhere) {
    for (GeoPosition origin :
         {GeoPosition{37.7664, -122.4481}, GeoPosition{-33.8688, 151.2093}, GeoPosition{-34.6, -58.4},
          GeoPosition{0.0, 0.0}, GeoPosition{0.0, 180.0}, GeoPosition{0.0, -180.0}, GeoPosition{64.1, -21.9}}) {
        SCOPED_TRACE(testing::Message() << origin.latitude << "," << origin.longitude);
        GeoFrame frame(origin);
        glm::dvec3 o = frame.ToWorld(origin);
        EXPECT_NEAR(glm::length(o), 0.0, 1e-9);
        // 1 km east and 2 km north, and back.
        GeoPosition p = frame.ToGeo(1000.0, 2000.0);
        glm::dvec3 w = frame.ToWorld(p);
        EXPECT_NEAR(w.x, 1000.0, 1e-6);
        EXPECT_NEAR(w.z, 2000.0, 1e-6);
        EXPECT_GT(p.latitude, origin.latitude);
        // On the ground the frame agrees with the great circle to well under a percent.
        EXPECT_NEAR(Geo::DistanceMetres(origin, frame.ToGeo(300.0, 400.0)), 500.0, 2.5);
    }
}

TEST(GeoFrame, TheMapIsOnePieceAcrossTheDateLine) {
    GeoFrame frame({0.0, 179.999});
    // 0.002 degrees east of the origin, written on the far side of the meridian.
    glm::dvec3 east = frame.ToWorld(0.0, -179.999);
    EXPECT_NEAR(east.x, 0.002 * kKmPerDegree * 1000.0, 1.0);
    EXPECT_NEAR(frame.ToGeo(east).longitude, -179.999, 1e-9);
    GeoFrame west({0.0, -179.999});
    EXPECT_NEAR(west.ToWorld(0.0, 179.999).x, -0.002 * kKmPerDegree * 1000.0, 1.0);
}

TEST(Coordinates, JsonKeepsItsKeysInOrderAndReadsLeniently) {
    Coordinates c{-33.8688, 151.2093, 12.5, 1766000000.25};
    std::string text = CoordinatesToJson(c);
    EXPECT_EQ(text,
              R"({"latitude":-33.8688,"longitude":151.2093,"altitude":12.5,"timestampLastUpdate":1766000000.25})");
    EXPECT_EQ(CoordinatesFromJson(text), c);
    EXPECT_EQ(CoordinatesFromJson(R"({"longitude":2,"extra":"x"})"), (Coordinates{0, 2, 0, 0}));
    for (const char* bad : {"", "not json", "[1,2]", R"({"latitude":"north"})"})
        EXPECT_FALSE(CoordinatesFromJson(bad)) << bad;
    EXPECT_TRUE(IsValidPosition(-90, 180));
    EXPECT_FALSE(IsValidPosition(90.0001, 0));
    EXPECT_FALSE(IsValidPosition(0, -180.5));
    EXPECT_FALSE(IsValidPosition(std::nan(""), 0));
}

}  // namespace
}  // namespace Engine
