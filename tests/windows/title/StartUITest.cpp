/*
 * Runs the title screen's notice fetch against a loopback HTTP server, then the title's settings
 * button and error-report switch. The fetch tests start a routine on a world object and step
 * frames until it ends, while a callback collects the reports in a vector. Virtual time makes the
 * long waits between tries cheap, but the requests themselves take real time, so the frame loops
 * sleep briefly while one is in flight. The server answers on its own thread from a list of
 * statuses, which a test must set before it starts its fetch.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/net/Http.h"
#include "platform/text/Localization.h"
#include "windows/title/StartUI.h"

using Engine::Clock;
using Engine::World;

namespace {

// Exists to own a routine: StartRoutine is called on a component, so the fetch tests need one with
// no behaviour of its own.
class Holder final : public Engine::Component {};

// A port of 127.0.0.1 on which nothing listens.
int ClosedPort() {
    // Binding with port 0 lets the system pick a free port, and getsockname reads the choice back.
    // The socket never listens and is closed before the port is returned, so a connection to it is
    // refused.
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    bind(s, reinterpret_cast<sockaddr*>(&a), len);
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    close(s);
    return ntohs(a.sin_port);
}

// One fetch of the title's notices against a loopback server whose statuses the test gives in turn.
class NoticeFetchTest : public testing::Test {
  protected:
    void SetUp() override {
        World::Get().Reset();
        Clock::Reset();
        Clock::SetVirtual(true);
        Engine::Localization::Load(std::filesystem::path(HM_SOURCE_DIR) / "content" / "terms");
        Engine::Localization::SetCurrent(Engine::Language::English);
        // Runs on the server's thread, hence the atomic counter. Once the list is used up its last
        // status repeats: with {404, 500, 200} a fourth call would get 200 again. The list must
        // hold at least one entry, or size() - 1 would wrap round.
        server_.Get("/en/info/notice.html", [this](const httplib::Request&, httplib::Response& res) {
            int call = calls_++;
            res.status = statuses_[std::min<std::size_t>(call, statuses_.size() - 1)];
            res.set_content(res.status == 200 ? "<b>News</b>" : "missing", "text/html");
        });
        // Binding comes before the thread starts, so the port is known to Url() as soon as SetUp
        // returns. The loop below then waits until the server is running before a test sends
        // anything.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void TearDown() override {
        // Stopping makes listen_after_bind return; without it the join would wait for ever.
        server_.stop();
        thread_.join();
        World::Get().Reset();
    }

    // Runs the fetch to its end and notes each report with the virtual time it came at.
    void Fetch(const std::string& url) {
        auto& holder = Engine::Object::Create("Holder").AddComponent<Holder>();
        bool ended = false;
        // The lambda stays in a local because a coroutine's captures live in the lambda object,
        // not in the coroutine's frame. A temporary would be gone at the first suspension.
        auto run = [&]() -> Engine::Routine {
            co_await StartUI::GetServerInfo(url, [this](const std::string& text) {
                reports_.push_back(text);
                times_.push_back(Clock::Time());
            });
            ended = true;
        };
        holder.StartRoutine(run());
        // The limit of 40000 frames is about 1333 virtual seconds, so a fetch that never ends
        // fails the test instead of hanging it.
        for (int i = 0; i < 40000 && !ended; ++i) {
            World::Get().Frame(1.0 / 30);
            // Frames pass far faster than the network answers. Without this real pause the loop
            // could spend its frames before a reply arrives.
            if (Engine::Net::Http::InFlight() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(ended);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/en/info/notice.html"; }

    httplib::Server server_;
    std::thread thread_;
    std::atomic<int> calls_{0};
    std::vector<int> statuses_{200};
    int port_ = 0;
    std::vector<std::string> reports_;
    std::vector<double> times_;
};

TEST_F(NoticeFetchTest, StatusErrorsAreRetriedLaterUntilThePageComes) {
    statuses_ = {404, 500, 200};
    Fetch(Url());
    EXPECT_EQ(reports_,
              (std::vector<std::string>{"The server could not answer. Trying again shortly…",
                                        "The server could not answer. Trying again shortly…", "<b>News</b>"}));
    // Only the gaps between reports are checked, so the wait may vary between 10 and 30 seconds.
    // The extra 0.2 allows for six frames of 1/30 second.
    for (std::size_t i = 1; i < times_.size(); ++i) {
        EXPECT_GE(times_[i] - times_[i - 1], 10.0);
        EXPECT_LE(times_[i] - times_[i - 1], 30.2);
    }
}

TEST_F(NoticeFetchTest, AnUnreachableServerIsTriedSixTimesThenGivenUp) {
    Fetch("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/en/info/notice.html");
    ASSERT_EQ(reports_.size(), 6u);
    // The sixth failure reports that the fetch gives up in place of the retry text, so six tries
    // make six reports and not seven.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(reports_[i], "Cannot reach the server. Trying again…");
    EXPECT_EQ(reports_[5], "The server cannot be reached just now. The game can be played without it.");
    for (std::size_t i = 1; i < times_.size(); ++i) {
        EXPECT_GE(times_[i] - times_[i - 1], 2.0);
        EXPECT_LE(times_[i] - times_[i - 1], 8.2);
    }
}

TEST_F(NoticeFetchTest, StatusErrorsCountTowardsTheLimitOfNetworkFailures) {
    // Three error statuses, then the server is gone: the third network failure is the sixth failure in all.
    statuses_ = {404};
    auto& holder = Engine::Object::Create("Holder").AddComponent<Holder>();
    bool ended = false;
    auto run = [&]() -> Engine::Routine {
        co_await StartUI::GetServerInfo(Url(), [this](const std::string& text) {
            reports_.push_back(text);
            // The server stops from inside the third report, after the last 404 has been handled,
            // so the next try already meets a closed port.
            if (reports_.size() == 3) server_.stop();
        });
        ended = true;
    };
    holder.StartRoutine(run());
    for (int i = 0; i < 60000 && !ended; ++i) {
        World::Get().Frame(1.0 / 30);
        if (Engine::Net::Http::InFlight() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(ended);
    ASSERT_EQ(reports_.size(), 6u);
    EXPECT_EQ(reports_.back(), "The server cannot be reached just now. The game can be played without it.");
}

}  // namespace

#include "app/config/GameConfig.h"
#include "platform/core/Paths.h"
#include "platform/io/TempFolder.h"  // tests/platform/io

namespace {

// No frame runs between adding the component and pressing the button. The mute is then changed and
// the config loaded again before the check, so the value has to survive a load.
TEST(TitleSettings, WorkBeforeTheFirstStartHasHandedOver) {
    TempFolder dir;
    Engine::Paths::SetDataDir(dir.Path());
    World::Get().Reset();
    auto& ui = Engine::Object::Create("Title").AddComponent<StartUI>();
    ui.OnSettingButton();
    EXPECT_NO_THROW(GameConfig::OnMute(true));
    GameConfig::LoadConfig();
    EXPECT_EQ(GameConfig::Mute, true);
    World::Get().Reset();
}

}  // namespace

#include "dialogs/Dialogs.h"
#include "dialogs/ModalNotifyUI.h"
#include "online/ErrorReporter.h"
#include "platform/core/Templates.h"

namespace {

TEST(TitleErrorReports, SwitchingOnKeepsTheChoiceAndShowsTheNoticeOnce) {
    TempFolder dir;
    Engine::Paths::SetDataDir(dir.Path());
    World::Get().Reset();
    Engine::Templates::Clear();
    Quarn::Dialogs::RegisterTemplates();
    auto& ui = Engine::Object::Create("Title").AddComponent<StartUI>();
    auto notices = [] { return World::Get().FindObjectsOfType<ModalNotifyUI>(true).size(); };

    ui.OnErrorReportToggle(true);
    EXPECT_TRUE(Quarn::ErrorReporter::IsEnabled);
    EXPECT_TRUE(Quarn::ErrorReporter::ReadConfig());
    EXPECT_EQ(notices(), 1u);

    // The notice from switching on is still in the world, so the count of 1 below is that same
    // notice and shows that no second one was added.
    ui.OnErrorReportToggle(false);
    EXPECT_FALSE(Quarn::ErrorReporter::ReadConfig());
    EXPECT_EQ(notices(), 1u) << "switching off shows nothing";
    World::Get().Reset();
}

}  // namespace
