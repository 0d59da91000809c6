/*
 * Tests how settings get their values and how bad ones are refused. Keys are declared first, with
 * a default and, for some, a range or a check; then a file is loaded over the defaults and
 * KEY=VALUE overrides go on top. Refusals arrive as SettingsError, whose text ErrorOf returns so
 * that tables of cases can compare it word for word. Secrets follow the same path but with
 * messages that leave the value out.
 */
#include <gtest/gtest.h>

#include "platform/io/Files.h"
#include "platform/io/Settings.h"
#include "platform/io/TempFolder.h"

using namespace Engine;

namespace {

class SettingsTest : public testing::Test {
  protected:
    void SetUp() override {
        DeclarePlatformSettings(settings_);
        settings_.DeclareInt("sound.volume", 80, 0, 100);
        // A check returns nothing to accept the value, or the reason that goes into the middle of
        // the message: "settings: 'report.address' must be a mail address, not 'nobody'".
        settings_.DeclareString("report.address", "", [](const std::string& v) -> std::optional<std::string> {
            if (!v.empty() && v.find('@') == std::string::npos) return "must be a mail address";
            return std::nullopt;
        });
    }
    // Catches SettingsError alone; an exception of another type leaves here and fails the test.
    std::string ErrorOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const SettingsError& e) {
            return e.what();
        }
        return "(no error)";
    }
    Settings settings_;
    TempFolder dir_;
};

TEST_F(SettingsTest, DefaultsFileAndOverridesInThatOrder) {
    EXPECT_EQ(settings_.String("location.source"), "simulated");
    EXPECT_FALSE(settings_.Bool("developer"));
    EXPECT_EQ(settings_.String("server.host"), "");
    Files::Replace(dir_ / "settings.json", R"({"developer": true, "sound.volume": 30, "map.tiles": "none"})");
    settings_.Load(dir_ / "settings.json");
    EXPECT_TRUE(settings_.Bool("developer"));
    EXPECT_EQ(settings_.Int("sound.volume"), 30);
    settings_.Override("sound.volume=55");
    settings_.Override("location.source=gpsd");
    // Split at the first equals sign only, so the value is "a=b".
    settings_.Override("server.host=a=b");
    EXPECT_EQ(settings_.Int("sound.volume"), 55);
    EXPECT_EQ(settings_.String("location.source"), "gpsd");
    EXPECT_EQ(settings_.String("server.host"), "a=b");

    // Saving keeps the file's values and order and adds changed ones, but never the run's overrides.
    settings_.Set("report.address", std::string("bugs@example.org"));
    settings_.Save();
    // sound.volume is 30 as in the file, though 55 was in force, and the overridden
    // location.source and server.host don't appear at all. The changed report.address comes last,
    // after the keys the file already had.
    EXPECT_EQ(Files::Read(dir_ / "settings.json"),
              "{\n  \"developer\": true,\n  \"sound.volume\": 30,\n  \"map.tiles\": \"none\",\n"
              "  \"report.address\": \"bugs@example.org\"\n}\n");
}

TEST_F(SettingsTest, BadOverridesGiveOneClearLine) {
    struct Case {
        const char* assignment;
        const char* line;
    };
    // The cases share one settings object, so an override that slipped through would still be
    // there for the checks after the loop.
    for (auto [assignment, line] : {
             Case{"servr.host=x", "settings: unknown key 'servr.host'"},
             Case{"developer=maybe", "settings: 'developer' must be true or false, not 'maybe'"},
             Case{"developer=", "settings: 'developer' must be true or false, not ''"},
             Case{"sound.volume=loud", "settings: 'sound.volume' must be a whole number, not 'loud'"},
             Case{"sound.volume=12.5", "settings: 'sound.volume' must be a whole number, not '12.5'"},
             Case{"sound.volume=101", "settings: 'sound.volume' must be from 0 to 100, not 101"},
             Case{"location.source=gps", "settings: 'location.source' must be one of simulated, gpsd, not 'gps'"},
             Case{"report.address=nobody", "settings: 'report.address' must be a mail address, not 'nobody'"},
             Case{"developer", "settings: 'developer' is not KEY=VALUE"},
             Case{"=true", "settings: '=true' is not KEY=VALUE"},
         }) {
        // The limits are inclusive, 0 to 100, so 101 is the first value too large. A number out of
        // range is quoted bare, text that is no number in quotes.
        EXPECT_EQ(ErrorOf([&] { settings_.Override(assignment); }), line) << assignment;
    }
    EXPECT_FALSE(settings_.Bool("developer")) << "a refused value must not stick";
    EXPECT_EQ(settings_.Int("sound.volume"), 80);
}

TEST_F(SettingsTest, BadFilesGiveOneClearLineAndChangeNothing) {
    auto file = dir_ / "settings.json";
    struct Case {
        const char* contents;
        std::string line;
    };
    for (const auto& [contents, line] : {
             // The good "developer" comes before the unknown key. It must still read false
             // afterwards, so a file is applied whole or not at all.
             Case{R"({"developer": true, "servr.host": "x"})", "settings: unknown key 'servr.host'"},
             Case{R"({"developer": "maybe"})", "settings: 'developer' must be true or false, not 'maybe'"},
             Case{R"({"sound.volume": true})", "settings: 'sound.volume' must be a whole number, not true"},
             Case{R"({"sound.volume": 1.5})", "settings: 'sound.volume' has a value of the wrong kind: 1.5"},
             Case{R"({"developer": true,)", "settings: " + file.string() + " is not a JSON object"},
             Case{R"(["developer"])", "settings: " + file.string() + " is not a JSON object"},
         }) {
        Files::Replace(file, contents);
        // Wrong types are reported in two ways: true for a whole number names the expected kind,
        // while 1.5 only gets "a value of the wrong kind".
        EXPECT_EQ(ErrorOf([&] { settings_.Load(file); }), line) << contents;
        EXPECT_FALSE(settings_.Bool("developer")) << contents;
    }
    // A missing file is no error, unlike one that can't be parsed.
    EXPECT_NO_THROW(settings_.Load(dir_ / "absent.json"));
}

}  // namespace

namespace {

// A secret's refusal says which key and why, never the value: a wrong key must not end up in a log or a terminal.
TEST_F(SettingsTest, ARefusedSecretIsNeverRepeated) {
    // An ordinary key's refusal ends in "not" and the value, so the check's reason has to stand
    // alone here.
    settings_.DeclareSecret("cipher.key", [](const std::string& v) -> std::optional<std::string> {
        if (v.size() != 8) return "must be 8 characters";
        return std::nullopt;
    });
    auto file = dir_ / "settings.json";
    struct Case {
        std::function<void()> action;
        std::string line;
    };
    // The actions hold references to the fixture and the file path and run only inside ErrorOf,
    // one after the other.
    for (const auto& [action, line] : {
             // Seven characters, one short of the eight required.
             Case{[&] { settings_.Override("cipher.key=hunter2"); }, "settings: 'cipher.key' must be 8 characters"},
             Case{[&] {
                      Files::Replace(file, R"({"cipher.key": "hunter2"})");
                      settings_.Load(file);
                  },
                  "settings: 'cipher.key' must be 8 characters"},
             Case{[&] {
                      // A number fails on its kind before its length matters; that message must
                      // hide the value as well, though an ordinary key's would show it.
                      Files::Replace(file, R"({"cipher.key": 31337})");
                      settings_.Load(file);
                  },
                  "settings: 'cipher.key' must be text"},
         }) {
        const std::string error = ErrorOf(action);
        EXPECT_EQ(error, line);
        EXPECT_EQ(error.find("hunter2"), std::string::npos);
        EXPECT_EQ(error.find("31337"), std::string::npos);
    }
    // Eight characters pass, and the owner of the settings can still read the secret in full.
    settings_.Override("cipher.key=abcdefgh");
    EXPECT_EQ(settings_.String("cipher.key"), "abcdefgh");
}

}  // namespace
