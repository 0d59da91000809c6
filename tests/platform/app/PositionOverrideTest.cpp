#include <gtest/gtest.h>

#include "platform/app/PositionOverride.h"

namespace Engine {
namespace {

TEST(PositionOverride, WalkingMovesByMetresOnTheEarth) {
    // One degree of latitude is 111.195 km on a sphere of mean radius; a degree of longitude shrinks with the cosine.
    struct Case {
        GeoPosition from;
        double north, east;
        GeoPosition to;
    };
    for (const Case& c : std::vector<Case>{
             {{0, 0}, 111195.08, 0, {1, 0}},
             {{0, 0}, 0, -111195.08, {0, -1}},
             {{60, 10}, 0, 55597.54, {60, 11}},
             {{37.7664, -122.4481}, -1111.95, 0, {37.7564, -122.4481}},
             {{0, 179.5}, 0, 111195.08, {0, -179.5}},  // across the date line
         }) {
        GeoPosition to = PositionOverride::Moved(c.from, c.north, c.east);
        EXPECT_NEAR(to.latitude, c.to.latitude, 1e-6) << c.from.latitude << " " << c.north;
        EXPECT_NEAR(to.longitude, c.to.longitude, 1e-6) << c.from.longitude << " " << c.east;
    }
}

TEST(PositionOverride, HoldsWhatWasSetUntilCleared) {
    EXPECT_FALSE(PositionOverride::Get());
    PositionOverride::Set({1.5, 2.5});
    EXPECT_EQ(PositionOverride::Get()->longitude, 2.5);
    PositionOverride::Clear();
    EXPECT_FALSE(PositionOverride::Get());
}

}  // namespace
}  // namespace Engine
