/*
 * Checks how version texts are parsed and compared, and how the latest version is fetched. The
 * compare tests need no server. The fetch tests publish a body on a loopback server, start
 * GetLatestVersionName and run frames on a virtual clock until VersionChecker is prepared or the
 * frames run out. The checker's state is static, so the fixture resets it before and after each
 * test.
 */
#include <gtest/gtest.h>

#include "app/net/EasyWebRequester.h"
#include "online/VersionChecker.h"
#include "platform/core/Clock.h"
#include "support/LoopbackServer.h"

namespace {

// The result is true when the current version is equal to the latest or above it. Parts are
// compared as numbers from the left, so 1.10.0 is above 1.9.9, and 1.1.9 is below 1.2.3 whatever
// its last part. Spaces around the parts and a fourth part are ignored. No latest version at all
// gives true, but a text that does not parse gives false.
TEST(VersionCheckerCompare, ComparesNumbersPartByPart) {
    struct Case {
        const char* current;
        std::optional<std::string> latest;
        bool isLater;
    } cases[] = {
        {"1.2.3", "1.2.3", true},
        {"1.2.3", "1.2.4", false},
        {"1.2.3", "1.1.9", true},
        {"1.2.3", "2.0.0", false},
        {"1.10.0", "1.9.9", true},
        {"1.2.3", "1.2.3\n", true},
        {"1.2.3", " 1 . 2 . 3 ", true},
        {"1.2.3", "1.2.3.9", true},
        {"1.2.3", "", true},
        {"1.2.3", std::nullopt, true},
        {"1.2.3", "<html>oops</html>", false},
        {"1.2.3", "1.2", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VersionChecker::CheckIfVersionIsLater(c.current, c.latest), c.isLater)
            << c.current << " vs " << c.latest.value_or("(none)");
}

// TryParseVersion reports a bad text by an empty result and ParseVersion by throwing. The line end
// of a published file is accepted. Missing, empty and non-numeric parts are refused, and so is a
// number as large as 99999999999.
TEST(VersionCheckerCompare, ParsesThreeNumbersOrRefuses) {
    EXPECT_EQ(VersionChecker::ParseVersion("3.14.15"), (VersionChecker::VersionInfo{3, 14, 15}));
    EXPECT_EQ(VersionChecker::ParseVersion("0.1.0\r\n"), (VersionChecker::VersionInfo{0, 1, 0}));
    for (const char* bad : {"", "1", "1.2", "1.x.3", "1..3", "a.b.c", "99999999999.0.0"})
        EXPECT_FALSE(VersionChecker::TryParseVersion(bad)) << bad;
    EXPECT_THROW(VersionChecker::ParseVersion("1.2"), std::invalid_argument);
}

class VersionFetchTest : public testing::Test {
  protected:
    void SetUp() override {
        Engine::World::Get().Reset();
        Engine::Clock::Reset();
        Engine::Clock::SetVirtual(true);
        VersionChecker::Reset();
    }
    void TearDown() override {
        server_.Stop();
        VersionChecker::Reset();
        Engine::World::Get().Reset();
    }
    // Serves `body` with `status` and fetches; enough frames for three attempts and their pauses.
    void Fetch(int status, std::string body) {
        // The status and body are copied into the handler, since the server keeps running after
        // Fetch has returned and its parameters are gone.
        server_.Get("/latest-version.html", [status, body](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(body, "text/html");
        });
        server_.Start();
        VersionChecker::SetURL(server_.Url("/latest-version.html"));
        VersionChecker::GetLatestVersionName();
        // A good answer ends the loop early; a failed fetch runs all 1200 frames.
        RunFramesUntil([] { return VersionChecker::Prepared(); }, 1200);
    }
    LoopbackServer server_;
};

TEST_F(VersionFetchTest, APublishedVersionPreparesTheCheck) {
    Fetch(200, "0.0.1\n");
    EXPECT_TRUE(VersionChecker::Prepared());
    // The text is kept exactly as it was served, with its line break, and is parsed only for the
    // comparison.
    EXPECT_EQ(VersionChecker::LatestVersion(), "0.0.1\n");
    EXPECT_TRUE(VersionChecker::IsLatest());
    EXPECT_EQ(server_.Paths().size(), 1u);
}

TEST_F(VersionFetchTest, ANewerPublishedVersionIsNotTheLatest) {
    Fetch(200, "999.0.0");
    EXPECT_TRUE(VersionChecker::Prepared());
    EXPECT_FALSE(VersionChecker::IsLatest());
}

// Without a prepared version IsLatest is false, although comparing against no version gives true.
// Callers should look at Prepared to tell a failed fetch from an outdated game.
TEST_F(VersionFetchTest, AnErrorStatusIsTriedThreeTimesAndLeavesItUnprepared) {
    Fetch(503, "busy");
    EXPECT_EQ(server_.Paths().size(), 3u);
    EXPECT_FALSE(VersionChecker::Prepared());
    EXPECT_FALSE(VersionChecker::IsLatest());
}

// Any body with a good status counts as an answer: it prepares the check and is not fetched again.
// Since the text does not parse as a version, the game is then reported as not the latest.
TEST_F(VersionFetchTest, AnAnswerWithoutAVersionIsKeptAsItCameAndIsNotTheLatest) {
    Fetch(200, "<html><body>maintenance</body></html>");
    EXPECT_TRUE(VersionChecker::Prepared());
    EXPECT_EQ(VersionChecker::LatestVersion(), "<html><body>maintenance</body></html>");
    EXPECT_FALSE(VersionChecker::IsLatest());
    EXPECT_EQ(server_.Paths().size(), 1u);
}

TEST_F(VersionFetchTest, ARefusedConnectionLeavesItUnprepared) {
    VersionChecker::SetURL("http://127.0.0.1:" + std::to_string(UnusedLoopbackPort()) + "/latest-version.html");
    VersionChecker::GetLatestVersionName();
    // The condition is never true, so all 900 frames pass and the fetch has time to give up.
    RunFramesUntil([] { return false; }, 900);
    EXPECT_FALSE(VersionChecker::Prepared());
    // A fetch that gave up must leave no requester object behind in the world.
    EXPECT_TRUE(Engine::World::Get().FindObjectsOfType<EasyWebRequester>(true).empty());
}

}  // namespace
