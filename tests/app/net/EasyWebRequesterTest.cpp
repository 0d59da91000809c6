/*
 * Drives EasyWebRequester against a real HTTP server on the loopback interface while the engine's
 * clock runs on virtual time, so retry pauses of several seconds pass in a moment. A test scripts
 * the server's statuses, starts a request with callbacks that write into a Heard record, and steps
 * World frames until the requester is done. It then compares the calls the server counted, the
 * virtual start times of the attempts and the callbacks heard. Init and any setting come before
 * Request.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "app/net/EasyWebRequester.h"
#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/net/Http.h"
#include "support/LoopbackServer.h"

using Engine::Clock;
using Engine::Object;
using Engine::World;

namespace {

// A loopback server whose answers the test scripts: a list of statuses to give in turn, the last one repeating.
class EasyWebRequesterTest : public testing::Test {
  protected:
    // The clock is made virtual before a requester exists, so its pauses are measured in stepped
    // frames. The routes are added before the server starts, and the port is read only after that
    // because Url() builds on it.
    void SetUp() override {
        World::Get().Reset();
        Clock::Reset();
        Clock::SetVirtual(true);
        server_.Get("/text", [this](const httplib::Request&, httplib::Response& res) {
            // The count before this call is the index into the script, held at the last entry.
            // With {404, 404, 200}, calls 0 and 1 get 404, call 2 gets 200, and so would call 3.
            // The list must hold at least one status, since size() - 1 would wrap on an empty one.
            int call = calls_++;
            res.status = statuses_[std::min<std::size_t>(call, statuses_.size() - 1)];
            res.set_content(res.status == 200 ? "schedule" : "no", "text/plain");
        });
        server_.Get("/silent", [this](const httplib::Request&, httplib::Response& res) {
            ++calls_;
            // Holds the answer back for up to 400 x 10 ms = 4 s of real time, or until release_ is
            // set.
            for (int i = 0; i < 400 && !release_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            res.set_content("late", "text/plain");
        });
        server_.Start();
        port_ = server_.Port();
        ASSERT_GT(port_, 0);
    }
    void TearDown() override {
        // Set before Stop(), so that a /silent handler still sleeping leaves its loop at the next
        // 10 ms check instead of delaying the shutdown.
        release_ = true;
        server_.Stop();
        World::Get().Reset();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // Runs frames of virtual time until the requester is done, giving the transfer real time meanwhile; bounded so
    // that a fault fails instead of hanging.
    // Notes the virtual time at which each attempt starts.
    void RunUntilDone(const Engine::Handle<EasyWebRequester>& requester) {
        // Request() may already have begun the first attempt, in which case no later change of the
        // count would reveal it; its start is noted here.
        int seen = requester->LoopCount();
        if (seen > 0) starts_.push_back(Clock::Time());
        // At most 20000 frames of 1/30 s, about 667 s of virtual time. The handle is tested before
        // each use because a requester may destroy its own object during a frame.
        for (int i = 0; i < 20000 && requester && !requester->Done(); ++i) {
            World::Get().Frame(1.0 / 30);
            if (requester && requester->LoopCount() != seen) {
                seen = requester->LoopCount();
                starts_.push_back(Clock::Time());
            }
            // Real time is spent only while a transfer is under way; the frames of a retry pause
            // run without sleeping.
            if (Engine::Net::Http::InFlight() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        World::Get().Frame(1.0 / 30);
    }

    EasyWebRequester& Make() { return *EasyWebRequester::CreateComponentedObject().GetComponent<EasyWebRequester>(); }

    LoopbackServer server_;
    std::atomic<bool> release_{false};
    std::atomic<int> calls_{0};
    std::vector<int> statuses_{200};
    std::vector<double> starts_;
    int port_ = 0;
};

// What the callbacks delivered. Init captures it by reference, so it has to live for as long as
// the requester may still call back.
struct Heard {
    std::vector<std::string> bodies;
    int connectionFailures = 0;
    std::vector<std::int64_t> statuses;
};

void Init(EasyWebRequester& r, const std::string& url, int attempts, Heard& heard, bool destroyOnEnd) {
    r.Init(
        url, attempts, [&heard](const std::string& body) { heard.bodies.push_back(body); },
        [&heard] { ++heard.connectionFailures; }, [&heard](std::int64_t status) { heard.statuses.push_back(status); },
        destroyOnEnd);
}

TEST_F(EasyWebRequesterTest, ErrorStatusesAreRetriedAfterPausesOfTwoToEightSeconds) {
    statuses_ = {404, 404, 200};
    Heard heard;
    auto& r = Make();
    Init(r, Url("/text"), 5, heard, false);
    // Five attempts are allowed but the third one succeeds, so the loop count must stop at 3.
    r.Request();
    RunUntilDone(&r);

    EXPECT_EQ(calls_, 3);
    EXPECT_EQ(r.LoopCount(), 3);
    EXPECT_TRUE(r.Done());
    EXPECT_TRUE(r.Success());
    EXPECT_EQ(r.ResponseText(), "schedule");
    EXPECT_EQ(heard.bodies, std::vector<std::string>{"schedule"});
    // The two 404 answers were followed by a retry, so neither reaches the status callback.
    EXPECT_TRUE(heard.statuses.empty());
    EXPECT_EQ(heard.connectionFailures, 0);
    ASSERT_EQ(starts_.size(), 3u);
    for (std::size_t i = 1; i < starts_.size(); ++i) {
        // Virtual time; the frames the transfer itself took come on top of the pause.
        double gap = starts_[i] - starts_[i - 1];
        EXPECT_GE(gap, 2.0) << "pause " << i;
        EXPECT_LE(gap, 8.0 + 1.0) << "pause " << i;
    }
}

TEST_F(EasyWebRequesterTest, TheLastAttemptDecidesWhichReactionIsHeard) {
    struct Case {
        const char* name;
        std::vector<int> statuses;
        bool retryErrors;
        int attempts;
        int expectedCalls;
        std::vector<std::int64_t> expectedStatuses;
    };
    for (const Case& c : {
             Case{"500 without retries", {500}, false, 5, 1, {500}},
             Case{"500 on every attempt", {500}, true, 3, 3, {500}},
             Case{"one attempt allowed", {503}, true, 1, 1, {503}},
             Case{"no attempts asked for still makes one", {404}, true, 0, 1, {404}},
         }) {
        SCOPED_TRACE(c.name);
        // The counter also indexes the status script, so it goes back to 0 with each new script.
        calls_ = 0;
        statuses_ = c.statuses;
        Heard heard;
        auto& r = Make();
        Init(r, Url("/text"), c.attempts, heard, false);
        r.SetRetryIfErrorCode(c.retryErrors);
        r.Request();
        RunUntilDone(&r);
        EXPECT_EQ(calls_, c.expectedCalls);
        EXPECT_TRUE(r.Done());
        EXPECT_FALSE(r.Success());
        EXPECT_EQ(heard.statuses, c.expectedStatuses);
        EXPECT_TRUE(heard.bodies.empty());
        EXPECT_EQ(heard.connectionFailures, 0);
    }
}

TEST_F(EasyWebRequesterTest, NoAnswerIsRetriedAndThenReportedOnce) {
    Heard heard;
    auto& r = Make();
    Init(r, "http://127.0.0.1:" + std::to_string(UnusedLoopbackPort()) + "/text", 3, heard, false);
    // Error statuses are not retried, connection failures always are.
    r.SetRetryIfErrorCode(false);
    double start = Clock::Time();
    r.Request();
    RunUntilDone(&r);
    EXPECT_EQ(r.LoopCount(), 3);
    EXPECT_EQ(heard.connectionFailures, 1);
    EXPECT_TRUE(heard.statuses.empty());
    EXPECT_FALSE(r.Success());
    // Three attempts have two pauses between them: at least 2 x 2 s and at most 2 x 8 s, with 1 s
    // allowed for the frames of the transfers.
    double waited = Clock::Time() - start;
    EXPECT_GE(waited, 4.0) << "two pauses of at least 2 s";
    EXPECT_LE(waited, 16.0 + 1.0);
}

TEST_F(EasyWebRequesterTest, ARequestThatNeverAnswersTimesOutAsAConnectionFailure) {
    Heard heard;
    auto& r = Make();
    Init(r, Url("/silent"), 1, heard, false);
    // Far shorter than the 4 s for which /silent holds its answer, so the timeout comes first;
    // with one attempt allowed it is reported without a retry.
    r.SetTimeoutSeconds(0.3);
    r.Request();
    RunUntilDone(&r);
    EXPECT_TRUE(r.Done());
    EXPECT_EQ(heard.connectionFailures, 1);
    EXPECT_TRUE(heard.statuses.empty());
    EXPECT_TRUE(heard.bodies.empty());
}

TEST_F(EasyWebRequesterTest, ARequestStartedInOneSceneCompletesInTheNextAndRemovesItself) {
    World::Get().RegisterScene("Main", [](Engine::Scene&) {});
    World::Get().RegisterScene("House", [](Engine::Scene&) {});
    World::Get().LoadSceneNow("Main");
    statuses_ = {500, 200};
    Heard heard;
    auto& r = Make();
    Engine::Handle<EasyWebRequester> requester(&r);
    // Taken while the object exists. With destroyOnEnd set, r may refer to a removed component
    // later, and only a handle can then be asked.
    Engine::Handle<Object> object(&r.Owner());
    Init(r, Url("/text"), 5, heard, true);
    r.Request();
    // Queued while the first attempt is open. As that attempt is answered with 500, the retry has
    // to happen after the change of scene.
    World::Get().LoadScene("House");
    // Waits on the recorded body and not on r, which may be gone by the time the loop condition is
    // read.
    for (int i = 0; i < 20000 && heard.bodies.empty(); ++i) {
        World::Get().Frame(1.0 / 30);
        if (Engine::Net::Http::InFlight() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(World::Get().ActiveScene().Name(), "House");
    EXPECT_EQ(heard.bodies, std::vector<std::string>{"schedule"});
    World::Get().Frame(1.0 / 30);
    EXPECT_FALSE(object) << "the requester's object is removed once it has answered";
}

}  // namespace
