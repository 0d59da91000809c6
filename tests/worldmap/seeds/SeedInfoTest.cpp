/*
 * Checks how the seed list's text becomes seeds with expiry times, and how the list is downloaded,
 * repeated on failure and kept until a seed expires. The parser tests work on plain strings. The
 * download tests run a real HTTP server on the loopback address while game time is virtual, so
 * long retry pauses pass in a moment and only requests in flight cost real time.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "app/config/G.h"
#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/net/Http.h"
#include "server/ServerSeeds.h"
#include "support/LoopbackServer.h"
#include "worldmap/seeds/GameSeedGetter.h"
#include "worldmap/seeds/SeedInfo.h"

namespace {

TEST(SeedList, ReadsTheServersAnswer) {
    // The built-in server's own list: one line per period, expiring at its period's end.
    const std::int64_t now = 1'767'225'600;
    // A line holds period, seed and period start. The parser adds the period to the start, which
    // gives the end compared below, and keeps the lines in the server's order.
    ParsedSeedList parsed = ParseSeedList(Server::SeedList(now));
    EXPECT_EQ(parsed.badLines, 0);
    ASSERT_EQ(parsed.seeds.size(), Server::kSeedPeriods.size());
    for (std::size_t i = 0; i < parsed.seeds.size(); ++i) {
        std::int64_t period = Server::kSeedPeriods[i];
        EXPECT_EQ(parsed.seeds[i].Label(), std::to_string(period));
        EXPECT_EQ(parsed.seeds[i].Seed(), Server::SeedFor(period, now));
        EXPECT_EQ(parsed.seeds[i].ExpireTime(), Server::PeriodStart(period, now) + period);
        EXPECT_FALSE(parsed.seeds[i].IsExpired(now));
    }
}

TEST(SeedList, BadLinesAreLeftOutAndCounted) {
    struct Case {
        const char* body;
        std::size_t seeds;
        int bad;
    };
    // A missing last newline and a carriage return are both accepted, but an empty line between
    // two others counts as bad. Numbers must be bare digits, with no space or plus sign. The
    // two-field line is the one case counted both as a seed and as bad.
    for (const Case& c : {
             Case{"3600,5,100\n", 1, 0},
             Case{"3600,5,100\r\n86400,6,0", 2, 0},
             Case{"", 0, 0},
             Case{"3600,5\n", 1, 1},  // kept, but expired at once
             Case{"3600,5,100\n\n600,1,2\n", 2, 1},
             Case{"3600\n", 0, 1},
             Case{"3600,5,100,7\n", 0, 1},       // too many fields
             Case{"3600,5,2147483648\n", 0, 1},  // out of the 32-bit range
             Case{"3600,x5,100\n", 0, 1},
             Case{"3600, 5,100\n", 0, 1},
             Case{"+3600,5,100\n", 0, 1},
         }) {
        ParsedSeedList parsed = ParseSeedList(c.body);
        EXPECT_EQ(parsed.seeds.size(), c.seeds) << c.body;
        EXPECT_EQ(parsed.badLines, c.bad) << c.body;
    }
    // The missing third field yields an expiry of -1, expired even at time 0. In the wrapping case
    // below, 2147000000 + 2592000 = 2149592000 exceeds the signed 32-bit range and becomes
    // -2145375296.
    ParsedSeedList two = ParseSeedList("3600,5\n");
    EXPECT_EQ(two.seeds[0].ExpireTime(), -1);
    EXPECT_TRUE(two.seeds[0].IsExpired(0));
    // The expiry is added in 32 bits, as every client adds it.
    EXPECT_EQ(ParseSeedList("2592000,1,2147000000\n").seeds[0].ExpireTime(),
              static_cast<std::int32_t>(2147000000u + 2592000u));
}

class GameSeedGetterTest : public testing::Test {
  protected:
    // The route is set before the server starts, and the domain after it, because the port is read
    // from the running server.
    void SetUp() override {
        Engine::World::Get().Reset();
        Engine::Clock::Reset();
        Engine::Clock::SetVirtual(true);
        Engine::Clock::SetUnixTime(1'767'225'600);
        server_.Get("/data/seed", [this](const httplib::Request&, httplib::Response& res) {
            // Runs on the server's thread, hence the atomic counter. With failures_ at 2, calls 0
            // and 1 answer 500 and call 2 delivers the body.
            int call = calls_++;
            res.status = call < failures_ ? 500 : 200;
            res.set_content(body_, "text/plain");
        });
        server_.Start();
        G::SetBuiltInServerDomain("127.0.0.1:" + std::to_string(server_.Port()));
    }
    void TearDown() override {
        server_.Stop();
        Engine::World::Get().Reset();
        G::SetBuiltInServerDomain("");
    }
    // Each frame advances game time by 1/30 s, so the cap of 20000 frames is about 667 s. The
    // short real sleep lets the server thread answer and is skipped during retry pauses.
    void RunWhileBusy(GameSeedGetter& getter) {
        for (int i = 0; i < 20000 && getter.IsBusy(); ++i) {
            Engine::World::Get().Frame(1.0 / 30);
            if (Engine::Net::Http::InFlight() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    LoopbackServer server_;
    std::atomic<int> calls_ = 0;
    int failures_ = 0;
    std::string body_ = "3600,11,1767225600\n86400,12,1767225600\n";
};

TEST_F(GameSeedGetterTest, DownloadsOnceUntilASeedExpires) {
    GameSeedGetter* getter = GameSeedGetter::Instance();
    ASSERT_TRUE(getter->QueryUpdateSeedInfo(false)) << "an empty list always asks";
    EXPECT_FALSE(getter->QueryUpdateSeedInfo(true)) << "one download at a time";
    RunWhileBusy(*getter);
    ASSERT_EQ(getter->SeedInfoList().size(), 2u);
    EXPECT_EQ(getter->SeedInfoList()[1].ExpireTime(), 1767225600 + 86400);
    EXPECT_FALSE(getter->QueryUpdateSeedInfo(false));
    // One second past the end of the 3600 s seed; the daily one is still valid, so a single
    // expired seed is enough to ask again.
    Engine::Clock::SetUnixTime(1767225600 + 3601);
    EXPECT_TRUE(getter->HasExpiredSeedInfo(Engine::Clock::UnixTime()));
    EXPECT_TRUE(getter->QueryUpdateSeedInfo(false));
    RunWhileBusy(*getter);
    EXPECT_EQ(calls_, 2);
    EXPECT_EQ(GameSeedGetter::Instance(), getter);
}

TEST_F(GameSeedGetterTest, AServerErrorIsRetriedUntilTheListComes) {
    failures_ = 2;
    GameSeedGetter* getter = GameSeedGetter::Instance();
    getter->QueryUpdateSeedInfo(true);
    const double start = Engine::Clock::Time();
    RunWhileBusy(*getter);
    EXPECT_EQ(calls_, 3);
    EXPECT_EQ(getter->RetryCount(), 2);
    EXPECT_GE(Engine::Clock::Time() - start, 20.0) << "each error waits 10 to 30 s";
    EXPECT_EQ(getter->SeedInfoList().size(), 2u);
}

}  // namespace

namespace {

TEST_F(GameSeedGetterTest, WithoutAnAnswerItRetriesForEverSlowerAfterTen) {
    server_.Stop();  // nothing listens on the port any more
    GameSeedGetter* getter = GameSeedGetter::Instance();
    getter->QueryUpdateSeedInfo(true);
    std::vector<double> starts{Engine::Clock::Time()};
    int seen = getter->RetryCount();
    // The cap is about 6667 s of game time, far above the roughly 177 s that thirteen pauses can
    // take at the limits below.
    for (int i = 0; i < 200000 && getter->RetryCount() < 13; ++i) {
        Engine::World::Get().Frame(1.0 / 30);
        if (getter->RetryCount() != seen) {
            seen = getter->RetryCount();
            starts.push_back(Engine::Clock::Time());
        }
        if (Engine::Net::Http::InFlight() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_GE(starts.size(), 13u);
    for (std::size_t k = 1; k < starts.size(); ++k) {
        // Entry 0 is the first request and entry k the k-th retry, so each difference also
        // includes the time the failed attempt took.
        double pause = starts[k] - starts[k - 1];
        if (k <= 10) {
            EXPECT_TRUE(pause >= 2.0 && pause <= 8.5) << "attempt " << k << " waited " << pause;
        } else {
            EXPECT_TRUE(pause >= 20.0 && pause <= 30.5) << "attempt " << k << " waited " << pause;
        }
    }
    EXPECT_TRUE(getter->IsBusy()) << "it never gives up";
    EXPECT_TRUE(getter->SeedInfoList().empty());
}

}  // namespace
