/*
 * Checks the WP a player earns for the distance covered between the position saved on disk and the
 * first newer fix. The two static calculations are tested alone; the rest runs a real manager
 * against an enciphered file, a location manager fed by hand and a toast that records its texts. A
 * test writes the file with Save, offers positions with Fix and lets frames pass with Run, since
 * the manager does its work over time. The timestamps matter as much as the places, because they
 * decide whether a fix counts as new.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/cipher/CipherKey.h"
#include "app/cipher/TextCipher.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/io/Files.h"
#include "platform/io/Settings.h"
#include "platform/location/LocationManager.h"
#include "platform/text/Localization.h"
#include "player/PlayerTest.h"
#include "worldmap/location/BackgrondMovementManager.h"

namespace {

using Engine::Coordinates;
using Engine::Object;

TEST(BackgroundMovement, OneWPForEveryFullHundredMetresUpToTheMaximum) {
    struct Case {
        int metres, maxWP, wp;
    };
    // Part hundreds are dropped and the result is then capped: 250 m gives 2, 999 m gives 9, and
    // 5000 m would give 50 but stops at the maximum of 10.
    for (auto [metres, maxWP, wp] : {Case{0, 10, 0}, Case{99, 10, 0}, Case{100, 10, 1}, Case{199, 10, 1},
                                     Case{250, 10, 2}, Case{5000, 10, 10}, Case{1000, 10, 10}, Case{999, 10, 9}})
        EXPECT_EQ(BackgrondMovementManager::RewardWP(metres, maxWP), wp) << metres << " m, max " << maxWP;
}

TEST(BackgroundMovement, TheDistanceIsWholeMetresAlongTheGreatCircle) {
    // 0.001 degrees of latitude: 60 x 1.1515 x 1.609344 m, 111.19 m.
    EXPECT_EQ(BackgrondMovementManager::MetresBetween({35.0, 139.0, 0, 1}, {35.001, 139.0, 0, 2}), 111);
    // The last field is the timestamp. It differs here and must not affect the distance.
    EXPECT_EQ(BackgrondMovementManager::MetresBetween({35.0, 139.0, 0, 1}, {35.0, 139.0, 0, 2}), 0);
}

// The map's manager over a player whose WP can grow, with a location manager fed by the test.
class BackgroundMovementTest : public PlayerTest {
  protected:
    // The settings are emptied and declared again before the player fixture starts. English is
    // selected because a test looks for the metres in the toast's text.
    void SetUp() override {
        auto& settings = Engine::Settings::Get();
        settings.Reset();
        Engine::DeclarePlatformSettings(settings);
        Quarn::Cipher::DeclareSettings(settings);
        PlayerTest::SetUp();
        Engine::Clock::SetUnixTime(1767225600);
        Engine::Localization::Load(std::filesystem::path(HM_SOURCE_DIR) / "content" / "terms");
        Engine::Localization::SetCurrent(Engine::Language::English);
        player_ = &NewManager();
        NextFrame();
        location_ = &Object::Create(Engine::LocationManager::kObjectName).AddComponent<Engine::LocationManager>();
        // The listener captures this fixture, so TearDown has to remove it before the fixture is
        // gone.
        logToken_ =
            Engine::Log::AddListener([this](Engine::Log::Level, std::string_view line) { log_.emplace_back(line); });
    }
    void TearDown() override {
        Engine::Log::RemoveListener(logToken_);
        PlayerTest::TearDown();
        Engine::Settings::Get().Reset();
    }
    void Fix(double latitude, double longitude, double timestamp) {
        location_->SetCurrentLocation({latitude, longitude, 0.0, timestamp});
    }
    // Runs six frames, enough for the manager to read the file and, if a fix is already known, to
    // finish its check.
    BackgrondMovementManager& StartManager() {
        auto& manager = Object::Create("Movement").AddComponent<BackgrondMovementManager>();
        Run(0.2);
        return manager;
    }
    // Writes the record in the form the manager reads: coordinates as JSON, then enciphered.
    static void Save(const Coordinates& c) {
        Engine::Files::Replace(Engine::Paths::DataDir() / BackgrondMovementManager::kFileName,
                               Utility::Encode(Engine::CoordinatesToJson(c)));
    }
    static void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product such as 0.2 * 30 cannot lose a
        // frame to floating point error.
        for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) NextFrame();
    }

    PlayerManager* player_ = nullptr;
    Engine::LocationManager* location_ = nullptr;
    std::vector<std::string> log_;
    int logToken_ = 0;
};

TEST_F(BackgroundMovementTest, TheWayFromTheSavedPositionToTheFirstFreshFixGivesWP) {
    Save({35.0, 139.0, 0.0, 100.0});
    // Already known when the map starts: the first save must not replace the saved position before it is read.
    Fix(35.0025, 139.0, 200.0);
    player_->SetWP(5);
    auto& manager = StartManager();
    EXPECT_TRUE(manager.CheckDone());
    // 0.0025 degrees of latitude is about 277.98 m, cut to 277. That holds two full hundreds, so
    // WP goes from 5 to 7.
    EXPECT_EQ(manager.RewardedWP(), 2) << "277 m";
    EXPECT_EQ(player_->WP(), 7);
    ASSERT_EQ(toast_->texts.size(), 1u);
    EXPECT_NE(toast_->texts[0].find("277"), std::string::npos) << toast_->texts[0];
    EXPECT_EQ(manager.GetSavedLocationinfo()->latitude, 35.0025) << "the reward moves the saved position";
    // The exact position must not turn up in a log line.
    for (const std::string& line : log_) EXPECT_EQ(line.find("35.0025"), std::string::npos) << line;
}

TEST_F(BackgroundMovementTest, TheCheckWaitsForAFixNewerThanTheSavedOne) {
    Save({35.0, 139.0, 0.0, 100.0});
    auto& manager = StartManager();
    EXPECT_FALSE(manager.CheckDone()) << "no fix yet";
    // Equal timestamps are not enough: the fix must be strictly newer than the saved record, so
    // the check stays open through the next two seconds.
    Fix(35.0, 139.0, 100.0);
    Run(2);
    EXPECT_FALSE(manager.CheckDone()) << "the same time as the saved record";
    Fix(35.0005, 139.0, 150.0);
    Run(1.5);
    EXPECT_TRUE(manager.CheckDone());
    // The check is finished even though it pays nothing, and a reward of zero shows no toast.
    EXPECT_EQ(manager.RewardedWP(), 0) << "55 m is not enough";
    EXPECT_TRUE(toast_->texts.empty());
}

TEST_F(BackgroundMovementTest, AnUnreadableFileCountsAsNoneAndIsReplaced) {
    for (const char* bytes : {"not base64 at all!", "", "QUJD"}) {
        Engine::Files::Replace(Engine::Paths::DataDir() / BackgrondMovementManager::kFileName, bytes);
        Fix(35.0, 139.0, 300.0);
        auto& manager = StartManager();
        EXPECT_TRUE(manager.CheckDone()) << bytes;
        EXPECT_EQ(manager.RewardedWP(), 0) << bytes;
        ASSERT_TRUE(manager.GetSavedLocationinfo()) << "the first save replaced " << bytes;
        EXPECT_EQ(manager.GetSavedLocationinfo()->timestampLastUpdate, 300.0);
        // Removed at once, so that no manager from this round is still running and saving when the
        // next round writes its bytes.
        Object::DestroyImmediate(manager.Owner());
    }
    // Well enciphered, but a position no device reports.
    Save({135.0, 139.0, 0.0, 100.0});
    // Latitude ends at 90 degrees, so 135 is rejected although the file deciphers and parses. No
    // frame is needed, because the record is read on request.
    EXPECT_FALSE(Object::Create("Probe").AddComponent<BackgrondMovementManager>().GetSavedLocationinfo());
}

TEST_F(BackgroundMovementTest, NothingIsSavedWithoutAFix) {
    StartManager();
    // Time alone must not produce a file. The test relies on the data directory starting without
    // one.
    Run(25);
    EXPECT_FALSE(Engine::Files::Exists(Engine::Paths::DataDir() / BackgrondMovementManager::kFileName));
}

}  // namespace
