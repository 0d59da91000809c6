/*
 * Checks how achievement messages are addressed, escaped, delivered and retried, and how the
 * achievement counters add up. Send starts a push whose callbacks fill bodies_ on an answer and
 * failures_ when none came, while RunFramesUntil moves the game on against a loopback server. Time
 * is virtual, so waits of half a minute pass in frames. The frame counts used here stand for
 * thirty frames a second.
 */
#include <gtest/gtest.h>

#include "app/config/G.h"
#include "app/db/DBHelper.h"
#include "app/db/TempDataFolder.h"
#include "app/flags/Flag.h"
#include "online/AchievementManager.h"
#include "online/NetAchieve.h"
#include "online/UriEscape.h"
#include "online/VersionChecker.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/io/Files.h"
#include "platform/io/Settings.h"
#include "support/LoopbackServer.h"

using Engine::Clock;

namespace {

class NetAchieveTest : public TempDataFolderTest {
  protected:
    void SetUp() override {
        TempDataFolderTest::SetUp();
        Engine::World::Get().Reset();
        Clock::Reset();
        Clock::SetVirtual(true);
    }
    void TearDown() override {
        // The server stops first, then the address override is removed so that no later test sends
        // to this server.
        server_.Stop();
        NetAchieve::SetURL(std::nullopt);
        Engine::World::Get().Reset();
    }
    // The callbacks write into this fixture, so no push may still be running when it is destroyed.
    // A failure is recorded as its virtual time, from which the retry gaps are measured.
    void Send(const std::string& message) {
        NetAchieve::Instance().StartPushAchieve(
            message, [this](const std::string& body) { bodies_.push_back(body); },
            [this] { failures_.push_back(Clock::Time()); });
    }

    LoopbackServer server_;
    std::vector<std::string> bodies_;
    std::vector<double> failures_;
};

// Letters, digits and "-._~" stay, and all other bytes become a percent sign and two capital hex
// digits. A letter outside ASCII is escaped byte by byte, so the two Japanese letters take six
// escapes. In "../x" the dots stay and only the slash changes, to %2F.
TEST(UriEscape, KeepsUnreservedAndEscapesEverythingElseAsUtf8Bytes) {
    struct Case {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"Start", "Start"},
        {"levelup7", "levelup7"},
        {"GetAF Ruby Ring", "GetAF%20Ruby%20Ring"},
        {"Thunter,120,Mira", "Thunter%2C120%2CMira"},
        {"a-b.c_d~e", "a-b.c_d~e"},
        {"../x?y=1#z&w+%", "..%2Fx%3Fy%3D1%23z%26w%2B%25"},
        {"\xE5\x8B\x87\xE8\x80\x85", "%E5%8B%87%E8%80%85"},  // two Japanese letters
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Quarn::Net::EscapeDataString(c.text), c.escaped) << c.text;
}

TEST(ServerAddress, ARealHostIsReachedOverHttpsAndTheBuiltInServerOverPlainHttp) {
    auto& settings = Engine::Settings::Get();
    Engine::DeclarePlatformSettings(settings);
    G::SetBuiltInServerDomain("127.0.0.1:40123");
    EXPECT_EQ(NetAchieve::URL(), "http://127.0.0.1:40123/achieve/");
    // The setting wins over the built-in domain, and the scheme changes with it. The version
    // address below follows the same host.
    settings.Override("server.host=game.example.org");
    EXPECT_EQ(NetAchieve::URL(), "https://game.example.org/achieve/");
    EXPECT_EQ(VersionChecker::URL(), "https://game.example.org/latest-version.html");
}

TEST_F(NetAchieveTest, DeliversTheEscapedIdAndMessageOnceAndHandsOverTheBody) {
    // The id contains a space to show that the id is escaped too, not only the message.
    Engine::Files::Replace(Engine::Paths::DataDir() / "rid", "Ab12 z");
    server_.Get(R"(/achieve/.*)",
                [](const httplib::Request&, httplib::Response& res) { res.set_content("thanks", "text/plain"); });
    server_.Start();
    NetAchieve::SetURL(server_.Url("/achieve/"));

    std::vector<std::string> logged;
    int token = Engine::Log::AddListener([&](Engine::Log::Level, std::string_view line) { logged.emplace_back(line); });
    Send("GetAF Ruby/Ring?");
    RunFramesUntil([&] { return !bodies_.empty(); });
    // Sixty further frames, about two seconds, let a second delivery show up in the path list.
    RunFramesUntil([] { return false; }, 60);
    // The listener refers to a local vector, so it is removed before the ASSERT lines, which can
    // leave the test early.
    Engine::Log::RemoveListener(token);

    // The id is the player's credential: no log line may show it.
    ASSERT_FALSE(logged.empty());
    // "Ab12" is searched for because it appears in both the plain id and its escaped form,
    // "Ab12%20z".
    for (const auto& line : logged) EXPECT_EQ(line.find("Ab12"), std::string::npos) << line;

    // The server decodes the path: the "?" arrived as part of it, not as the start of a query.
    ASSERT_EQ(server_.Paths(), std::vector<std::string>{"/achieve/Ab12 z-GetAF Ruby/Ring?"});
    EXPECT_EQ(bodies_, std::vector<std::string>{"thanks"});
    EXPECT_TRUE(failures_.empty());
}

// Any HTTP answer ends the push, whatever its status: the error body goes to the success callback.
// Only a missing answer leads to a retry.
TEST_F(NetAchieveTest, AnErrorStatusCountsAsDeliveredAndIsNotRetried) {
    server_.Get(R"(/achieve/.*)", [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content("broken", "text/plain");
    });
    server_.Start();
    NetAchieve::SetURL(server_.Url("/achieve/"));

    Send("Start");
    RunFramesUntil([&] { return !bodies_.empty(); });
    RunFramesUntil([] { return false; }, 2000);  // more than a minute of game time

    // Without an id file the path goes straight on with the minus sign.
    EXPECT_EQ(server_.Paths(), std::vector<std::string>{"/achieve/-Start"});
    EXPECT_EQ(bodies_, std::vector<std::string>{"broken"});
    EXPECT_TRUE(failures_.empty());
}

TEST_F(NetAchieveTest, WithoutAnAnswerFailsFiveTimesThirtySecondsApartAndStops) {
    // Nothing listens on this port, so the connection fails and no status ever arrives.
    NetAchieve::SetURL("http://127.0.0.1:" + std::to_string(UnusedLoopbackPort()) + "/achieve/");

    Send("Start");
    RunFramesUntil([&] { return failures_.size() >= 5; });
    // A hundred seconds would hold three more attempts at the thirty-second spacing, so a sixth
    // failure would be seen.
    RunFramesUntil([] { return false; }, 3000);  // another 100 s

    ASSERT_EQ(failures_.size(), 5u);
    // Five failures leave four gaps. The tolerance of half a second is about fifteen frames.
    for (std::size_t i = 1; i < failures_.size(); ++i) EXPECT_NEAR(failures_[i] - failures_[i - 1], 30.0, 0.5);
    EXPECT_TRUE(bodies_.empty());
}

TEST_F(NetAchieveTest, CountersStartAtZeroAndAddUp) {
    // The counters are kept in the status database, so its flag table must exist before the first
    // read.
    DBHelper::ExeQuery(DBHelper::StatusDBPath(), Flag::CreateTableQuery);
    Quarn::AchievementManager counters;
    EXPECT_EQ(counters.GetAchieveCount(Quarn::AchievementManager::Unlock), 0);
    counters.AddAchieveCount(Quarn::AchievementManager::Unlock, 1);
    counters.AddAchieveCount(Quarn::AchievementManager::Unlock, 2);
    // 1 and then 2 give 3, so the second call adds to the stored count and does not replace it.
    EXPECT_EQ(counters.GetAchieveCount(Quarn::AchievementManager::Unlock), 3);
    EXPECT_EQ(counters.GetAchieveCount(Quarn::AchievementManager::DefeatEnemy), 0);
    // A counter above zero can also be read as a flag, under the name "achieve_unlock".
    EXPECT_TRUE(Flag::Check("achieve_unlock"));
}

}  // namespace
