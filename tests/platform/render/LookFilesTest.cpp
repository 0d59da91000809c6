/*
 * Runs ReadSkyLooks and ReadParticleLooks over the map's own YAML files and over two small texts
 * held here. Both small texts read without fault as they stand, and Replace then changes one piece
 * at a time, so that each bad text has a single known fault whose message can be checked. A sky
 * that was read is also applied to an Atmosphere and a Light, to see that its numbers arrive
 * there. These are plain tests without a fixture, so the one that creates objects resets the World
 * itself, before and after.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/LookFiles.h"

using namespace Engine;

namespace {

const std::filesystem::path kMap = std::filesystem::path(HM_SOURCE_DIR) / "content" / "map";

// A file that cannot be opened gives an empty string and no error, so a missing file only shows in
// what the reader makes of empty text.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

const char* const kSky = R"(day:
  horizon: "#f4e2c2"
  zenith: "#6fa4d8"
  fog_start: 80
  fog_end: 300
  sun: {color: "#ffffff", intensity: 0.9, elevation: 90, azimuth: 0}
  ambient: {sky: "#808080", ground: "#404040"}
  shadow: {color: "#000000", opacity: 0.5}
)";

// Changes the first occurrence only, in its own copy of the text. `from` must occur in it:
// otherwise find gives npos and replace throws std::out_of_range, which the LookError handlers
// below do not catch.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

}  // namespace

// The game's own files: every time of day and every effect the map asks for is there and reads.
TEST(LookFiles, TheMapsSkiesAndWeatherRead) {
    auto skies = ReadSkyLooks("skies.yaml", ReadText(kMap / "skies.yaml"));
    for (const char* name : {"morning", "day", "evening", "night", "snow"}) EXPECT_TRUE(skies.count(name)) << name;
    // Only the order of the two is tested, on blue plus green, so the colours can be retuned as
    // long as night stays the darker.
    EXPECT_LT(skies.at("night").zenith.b + skies.at("night").zenith.g,
              skies.at("day").zenith.b + skies.at("day").zenith.g);

    auto weather = ReadParticleLooks("weather.yaml", ReadText(kMap / "weather.yaml"));
    for (const char* name : {"snow", "rain", "snowstorm", "dust", "leaves", "blossoms", "fireflies", "seed_fog"})
        EXPECT_TRUE(weather.count(name)) << name;
    EXPECT_TRUE(weather.at("fireflies").settings.additive);
    EXPECT_EQ(weather.at("leaves").hangOn, "camera");
    // Gravity points down as a negative y, so the lower value means that rain is pulled harder
    // than snow.
    EXPECT_LT(weather.at("rain").settings.gravity.y, weather.at("snow").settings.gravity.y);
}

TEST(LookFiles, ASkyLightsTheWorld) {
    World::Get().Reset();
    const SkyLook day = ReadSkyLooks("skies.yaml", kSky).at("day");
    Atmosphere air;
    day.ApplyTo(air);
    EXPECT_FLOAT_EQ(air.fogEnd, 300.0f);
    EXPECT_FLOAT_EQ(air.shadowOpacity, 0.5f);
    // The last pair of "#6fa4d8" is d8, 216 of 255 or about 0.847: the channel is only scaled,
    // with no gamma conversion.
    EXPECT_NEAR(air.zenith.b, 0xd8 / 255.0f, 1e-5f);

    Light& sun = Object::Create("sun").AddComponent<Light>();
    day.ApplyTo(sun);
    EXPECT_NEAR(sun.Direction().y, -1.0f, 1e-4f);  // noon: straight down
    EXPECT_FLOAT_EQ(sun.Intensity(), 0.9f);

    // Low in the east, the light runs west and a little down.
    SkyLook dawn = day;
    // The light runs away from where the sun stands. Elevation 10 and azimuth 90 give about x =
    // -cos 10 = -0.98, y = -sin 10 = -0.17 and z = 0.
    dawn.sunElevation = 10.0f;
    dawn.sunAzimuth = 90.0f;
    dawn.ApplyTo(sun);
    EXPECT_LT(sun.Direction().x, -0.9f);
    EXPECT_LT(sun.Direction().y, 0.0f);
    EXPECT_NEAR(sun.Direction().z, 0.0f, 1e-4f);
    World::Get().Reset();
}

TEST(LookFiles, FaultsAreNamedWithTheirLine) {
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {Replace(kSky, "zenith", "zenit"), "sky.yaml:3: day: unknown field 'zenit'"},
        {Replace(kSky, "\"#6fa4d8\"", "blue"), "sky.yaml:3: day: 'zenith' must be a colour"},
        {Replace(kSky, "fog_end: 300", "fog_end: 20"), "'fog_end' must lie beyond 'fog_start'"},
        {Replace(kSky, "elevation: 90", "elevation: 120"), "day.sun: 'elevation' must lie from 0 to 90"},
        {Replace(kSky, "  shadow: {color: \"#000000\", opacity: 0.5}\n", ""), "day: needs 'shadow'"},
        {"day: [1, 2]\n", "sky.yaml:1: day:"},
    };
    // The expected message need only be a part of what() and may leave out the file and line. A
    // text that reads without a fault is recorded as a failure and the loop goes on to the next
    // case.
    for (const auto& c : cases) {
        try {
            ReadSkyLooks("sky.yaml", c.text);
            ADD_FAILURE() << "read without a fault: " << c.message;
        } catch (const LookError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    const std::string rain = R"(rain:
  hang_on: avatar
  box: {center: [0, 14, 0], size: [40, 1, 40]}
  rate: 700
  lifetime: 1
  speed: 0
  spread: 0
  gravity: [0, -28, 0]
  start_size: 0.05
  end_size: 0.04
  start_color: "#c8dcf0"
  start_alpha: 0.6
  end_color: "#a8c4e0"
  end_alpha: 0.4
  max_particles: 800
)";
    // The unchanged text has to read first; otherwise the faults below could come from the text
    // itself and not from the replaced piece.
    EXPECT_EQ(ReadParticleLooks("w.yaml", rain).at("rain").settings.maxParticles, 800);
    const Case particleCases[] = {
        {Replace(rain, "avatar", "moon"), "w.yaml:2: rain: 'hang_on' must be avatar, camera, seed or effect"},
        {Replace(rain, "spread: 0", "spread: 200"), "'spread' must lie from 0 to 180"},
        {Replace(rain, "max_particles: 800", "max_particles: 0"), "'max_particles' must lie from 1 to 10000"},
        {Replace(rain, "size: [40, 1, 40]", "size: [40, -1, 40]"), "rain.box: 'size' may not be below 0"},
        {Replace(rain, "  rate: 700\n", ""), "rain: needs 'rate'"},
    };
    for (const auto& c : particleCases) {
        try {
            ReadParticleLooks("w.yaml", c.text);
            ADD_FAILURE() << "read without a fault: " << c.message;
        } catch (const LookError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}
