/*
 * Runs HTTP requests against a small server in the same process and compares status, body,
 * headers, error kind and log lines with what the handlers send. The server answers on its own
 * thread, while the test thread moves the transfers along, through Http::Poll or through
 * World::Frame. Waiting is therefore a loop that polls and sleeps, with a limit on its rounds. The
 * flag release_ is the one piece of state both threads touch: it lets the slow handler go when a
 * test ends. The last test checks address shortening alone and needs no server.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/net/Http.h"
#include "support/LoopbackServer.h"

using namespace Engine;
using namespace Engine::Net;

namespace {

// A server on a free loopback port, answering on a thread of its own.
class HttpTest : public testing::Test {
  protected:
    void SetUp() override {
        server_.Get("/hello", [](const httplib::Request& req, httplib::Response& res) {
            res.set_header("X-Greeting", "hi");
            // A missing parameter reads as an empty string, so a request without a name is
            // answered with "hello " and its trailing space.
            res.set_content("hello " + req.get_param_value("name"), "text/plain");
        });
        server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            // A status other than the usual 200 shows that the client passes on what the server
            // sent.
            res.status = 201;
            res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "application/octet-stream");
        });
        // The target carries no query of its own, so a name given to /moved does not reach /hello.
        server_.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Holds the answer back for up to 500 x 10 ms, about 5 s, which is far longer than the
            // 0.3 s time-out tested against it. The flag ends the wait early.
            for (int i = 0; i < 500 && !release_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            res.set_content("late", "text/plain");
        });
        server_.Start();
        // The port is read after the start, and every address a test builds depends on it. A fatal
        // failure here makes gtest skip the test body.
        port_ = server_.Port();
        ASSERT_GT(port_, 0);
    }
    void TearDown() override {
        // Set before stopping, so that a handler still in its loop leaves within about 10 ms
        // instead of keeping its server thread busy for seconds.
        release_ = true;
        server_.Stop();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // Polls as the frame loop would until the request is ready; bounded so that a fault fails instead of hanging.
    static void WaitFor(const HttpRequest& request) {
        // At most 2000 rounds of 5 ms, so about 10 s of sleeping before the wait gives up.
        for (int i = 0; i < 2000 && !request.Ready(); ++i) {
            Http::Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // A fatal assertion returns from this helper alone; the calling test goes on with its next
        // line.
        ASSERT_TRUE(request.Ready()) << "the request never finished";
    }

    LoopbackServer server_;
    // Atomic because the test thread writes it while a server thread reads it.
    std::atomic<bool> release_{false};
    int port_ = 0;
};

// An empty component, needed because a routine is started on one.
struct Fetcher : Component {};

TEST_F(HttpTest, RoutineAwaitsAGetThatCompletesOnTheFrameLoop) {
    World::Get().Reset();
    Clock::Reset();
    Clock::SetVirtual(true);
    std::string body;
    int status = 0;
    std::optional<std::string> greeting;
    auto& host = Object::Create("fetcher").AddComponent<Fetcher>();
    // The lambda captures nothing on purpose: the closure is a temporary that dies with this
    // statement, while the coroutine lives on. Parameters are kept in the coroutine's own frame,
    // so the address is held by value, and the references point at locals of the test that outlast
    // the loop below.
    host.StartRoutine([](std::string url, std::string& b, int& s, std::optional<std::string>& g) -> Routine {
        HttpRequest request = Http::Get(url);
        co_await request;
        b = request.Body();
        s = request.Status();
        // Asked for in lower case although the server sends X-Greeting: header names do not depend
        // on case.
        g = request.Header("x-greeting");
    }(Url("/hello?name=wolf"), body, status, greeting));
    // No frame has run yet, so the routine must have got as far as its request inside
    // StartRoutine.
    EXPECT_EQ(Http::InFlight(), 1);
    for (int i = 0; i < 2000 && Http::InFlight() > 0; ++i) {
        World::Get().Frame(1.0 / 30);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // One more frame, so the routine can resume and fill in the results even if the transfer ended
    // late in the previous one.
    World::Get().Frame(1.0 / 30);
    EXPECT_EQ(Http::InFlight(), 0);
    EXPECT_EQ(status, 200);
    EXPECT_EQ(body, "hello wolf");
    EXPECT_EQ(greeting, "hi");
}

TEST_F(HttpTest, PostSendsBodyAndTypeAndRedirectsAreFollowed) {
    // The explicit length keeps all four bytes; built from the literal alone, the string would end
    // at the zero byte and hold just "a".
    std::string bytes("a\0b\xff", 4);
    HttpRequest post = Http::Post(Url("/echo"), bytes, "application/x-test");
    HttpRequest moved = Http::Get(Url("/moved?name=fox"));
    EXPECT_EQ(Http::InFlight(), 2);
    WaitFor(post);
    WaitFor(moved);
    EXPECT_TRUE(post.Succeeded());
    EXPECT_EQ(post.Status(), 201);
    EXPECT_EQ(post.Body(), "application/x-test|" + bytes);
    EXPECT_EQ(moved.Status(), 200);
    // The redirect dropped "fox" along with the query, which proves the body came from the second
    // address.
    EXPECT_EQ(moved.Body(), "hello ");
}

TEST_F(HttpTest, FailuresAreToldApart) {
    int closedPort = UnusedLoopbackPort();
    HttpOptions quick;
    quick.timeoutSeconds = 0.3;
    // The handshake fails on the server's first reply; a busy machine must not turn that into a time-out.
    HttpOptions patient;
    patient.timeoutSeconds = 10;
    struct Case {
        HttpRequest request;
        HttpError error;
        int status;
        bool connectionFailure;
    };
    // The requests all start while the table is built and run side by side. The vector copies its
    // initial elements, so HttpRequest has to be copyable.
    std::vector<Case> cases{
        {Http::Get(Url("/missing")), HttpError::Status, 404, false},
        {Http::Get("http://127.0.0.1:" + std::to_string(closedPort) + "/"), HttpError::Refused, 0, true},
        {Http::Get(Url("/slow"), quick), HttpError::Timeout, 0, true},
        // A plain server spoken to over TLS: the handshake fails.
        {Http::Get("https://127.0.0.1:" + std::to_string(port_) + "/hello", patient), HttpError::Tls, 0, true},
        {Http::Get("ftp://127.0.0.1/file"), HttpError::Transfer, 0, true},
        // An address built around an empty domain goes nowhere, instead of to a host named after its path.
        {Http::Get("http:///data/seed"), HttpError::Transfer, 0, true},
        {Http::Get("http://:8080/data"), HttpError::Transfer, 0, true},
    };
    for (auto& c : cases) {
        WaitFor(c.request);
        SCOPED_TRACE(std::string(EnumName(c.error)));
        EXPECT_EQ(c.request.Error(), c.error) << c.request.ErrorText();
        EXPECT_EQ(c.request.Status(), c.status);
        // A 404 is an answer and so no connection failure; the cases that end without a status
        // are.
        EXPECT_EQ(c.request.IsConnectionFailure(), c.connectionFailure);
        EXPECT_FALSE(c.request.Succeeded());
    }
    EXPECT_EQ(Http::InFlight(), 0);
}

TEST_F(HttpTest, CancelStopsTheTransferAtOnce) {
    HttpRequest slow = Http::Get(Url("/slow"));
    Http::Poll();
    EXPECT_FALSE(slow.Ready());
    slow.Cancel();
    // Ready without another poll: cancelling takes effect within the call.
    EXPECT_TRUE(slow.Ready());
    EXPECT_EQ(slow.Error(), HttpError::Cancelled);
    EXPECT_EQ(Http::InFlight(), 0);
    // A later poll must not revive the transfer or deliver a body.
    Http::Poll();
    EXPECT_EQ(slow.Body(), "");
}

TEST_F(HttpTest, TheLogShowsTheGivenAddressInPlaceOfOneWithASecret) {
    std::vector<std::string> lines;
    int token = Log::AddListener([&lines](Log::Level, std::string_view line) { lines.emplace_back(line); });
    const std::string secret = "k3Yx9SecretId";
    HttpOptions hidden;
    hidden.logAddress = "http://127.0.0.1/hello/…-level7";
    hidden.timeoutSeconds = 2;
    HttpRequest answered = Http::Get(Url("/hello/" + secret + "-level7"), hidden);
    HttpRequest refused = Http::Get("http://127.0.0.1:" + std::to_string(UnusedLoopbackPort()) + "/" + secret, hidden);
    HttpRequest cancelled = Http::Get(Url("/slow/" + secret), hidden);
    WaitFor(answered);
    WaitFor(refused);
    cancelled.Cancel();
    // The listener refers to a local vector, so it is removed before the first fatal assertion
    // could leave the test.
    Log::RemoveListener(token);

    EXPECT_EQ(answered.Status(), 404);
    EXPECT_EQ(refused.Error(), HttpError::Refused);
    // One line per request, whether answered, refused or cancelled; the exact count also keeps the
    // loop below from passing on an empty list.
    ASSERT_EQ(lines.size(), 3u);
    for (const auto& line : lines) {
        EXPECT_EQ(line.find(secret), std::string::npos) << line;
        EXPECT_NE(line.find(*hidden.logAddress), std::string::npos) << line;
    }
}

TEST(HttpLog, AddressesLoseCredentialsAndQueries) {
    // The first entry spells out std::pair, which fixes the element type for the bare braces after
    // it.
    for (auto [url, shown] : {
             std::pair{"https://example.org/data/seed?key=secret", "https://example.org/data/seed?…"},
             {"http://user:pw@example.org:55555/post/#frag", "http://example.org:55555/post/"},
             {"https://example.org?token=1", "https://example.org?…"},
             {"http://127.0.0.1:8080/plain", "http://127.0.0.1:8080/plain"},
         }) {
        EXPECT_EQ(LoggableUrl(url), shown);
    }
}

}  // namespace
