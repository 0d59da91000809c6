/*
 * Saves and reloads JSON key-value files and checks what survives: types, key order, fallbacks and
 * damaged contents. The fixture points the data directory at a temporary folder, so a store named
 * "OWA" lives there as OWA.json. Changes made through the setters are written by Save, and a
 * second object of the same name then reads them back from disk.
 */
#include <gtest/gtest.h>

#include <locale>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/io/Files.h"
#include "platform/io/KeyValueFile.h"
#include "platform/io/TempFolder.h"

using namespace Engine;

namespace {

// A locale whose decimal separator is a comma, as in much of Europe.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Groups of three digits: a number formatted through this locale would come out as
    // 1.700.000.000.123, which is not JSON.
    std::string do_grouping() const override { return "\3"; }
};

class KeyValueFileTest : public testing::Test {
  protected:
    void SetUp() override { Paths::SetDataDir(dir_.Path()); }
    TempFolder dir_;
};

TEST_F(KeyValueFileTest, RoundTripKeepsTypesAndKeyOrder) {
    // The locale owns the facet and deletes it. The global locale is process-wide, so it is set
    // back below before the file is read.
    std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    {
        KeyValueFile file("weapon_slots");
        file.SetString("zeta", "text");
        file.SetInt("alpha", -7);
        file.SetInt64("time", 1'700'000'000'123);
        file.SetFloat("ratio", 0.1f);
        file.SetBool("on", true);
        file.SetJson("list", nlohmann::ordered_json::parse(R"([1, "two", {"b": 1, "a": 2}])"));
        file.SetInt("alpha", 8);  // a changed value keeps its place
        file.Save();
    }
    std::locale::global(std::locale::classic());
    EXPECT_TRUE(KeyValueFile::Exists("weapon_slots"));
    std::string text = Files::Read(dir_ / "weapon_slots.json");
    EXPECT_LT(text.find("\"zeta\""), text.find("\"alpha\""));
    EXPECT_LT(text.find("\"alpha\""), text.find("\"time\""));
    // The float must be written in its own shortest form; widened to double it would read
    // 0.10000000149011612.
    EXPECT_NE(text.find("\"ratio\": 0.1,"), std::string::npos) << text;

    KeyValueFile back("weapon_slots");
    EXPECT_EQ(back.GetString("zeta"), "text");
    EXPECT_EQ(back.GetInt("alpha"), 8);
    EXPECT_EQ(back.GetInt64("time"), 1'700'000'000'123);
    EXPECT_EQ(back.GetFloat("ratio"), 0.1f);
    EXPECT_TRUE(back.GetBool("on"));
    // Nested objects keep their order too: b stays before a.
    EXPECT_EQ(back.GetJson("list").dump(), R"([1,"two",{"b":1,"a":2}])");
}

TEST_F(KeyValueFileTest, MissingOrMistypedValuesReadAsTheFallback) {
    KeyValueFile file("StartUpCount");
    EXPECT_FALSE(KeyValueFile::Exists("StartUpCount"));
    file.SetString("name", "12");
    file.SetInt64("big", 5'000'000'000);
    EXPECT_TRUE(file.Has("name"));
    // Text that looks like a number is not converted.
    EXPECT_EQ(file.GetInt("name", 1), 1);
    EXPECT_EQ(file.GetInt("big", -1), -1) << "out of the range of int";
    EXPECT_EQ(file.GetInt64("big"), 5'000'000'000);
    EXPECT_EQ(file.GetString("nothing", "none"), "none");
    EXPECT_TRUE(file.GetJson("nothing").is_null());
    file.Delete("name");
    EXPECT_FALSE(file.Has("name"));
    file.Save();
    KeyValueFile::Remove("StartUpCount");
    EXPECT_FALSE(KeyValueFile::Exists("StartUpCount"));
}

TEST_F(KeyValueFileTest, DamagedFileIsLoggedMovedAsideAndReadAsEmpty) {
    // Cut off in the middle, valid JSON that is not an object, and bytes that are not UTF-8.
    for (std::string damaged : {R"({"count": 3,)", "[1, 2]", "\xff\xfe"}) {
        Files::Replace(dir_ / "OWA.json", damaged);
        std::string logged;
        // Listening only around the constructor shows that the damage is found and logged there,
        // not at the first read of a value.
        int token = Log::AddListener([&](Log::Level, std::string_view line) { logged += line; });
        KeyValueFile file("OWA");
        Log::RemoveListener(token);
        EXPECT_FALSE(file.Has("count")) << damaged;
        EXPECT_NE(logged.find("OWA.json"), std::string::npos) << damaged;
        // Every round expects its own bytes here, so a newer damaged file replaces the one set
        // aside earlier.
        EXPECT_EQ(Files::Read(dir_ / "OWA.json.corrupt"), damaged);
        file.SetInt("count", 1);
        file.Save();
        EXPECT_EQ(KeyValueFile("OWA").GetInt("count"), 1);
    }
}

}  // namespace
