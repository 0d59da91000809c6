#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/location/GeoFrame.h"
#include "platform/location/GeoMath.h"
#include "platform/location/GpsdLocationSource.h"
#include "platform/location/LocationManager.h"
#include "platform/location/SimulatedLocationSource.h"
#include "support/LoopbackServer.h"

namespace Engine {
namespace {

class ScriptedSource final : public ILocationSource {
  public:
    std::deque<Coordinates> fixes;
    void Start() override { running = true; }
    void Stop() override { running = false; }
    LocationStatus Status() const override { return running ? LocationStatus::Running : LocationStatus::Stopped; }
    std::optional<Coordinates> Poll() override {
        if (fixes.empty()) return std::nullopt;
        Coordinates c = fixes.front();
        fixes.pop_front();
        return c;
    }
    std::optional<double> Heading() const override { return 123.0; }
    bool running = false;
};

class LocationTest : public testing::Test {
  protected:
    void SetUp() override {
        World::Get().Reset();
        Clock::Reset();
        Clock::SetVirtual(true);
        Input::Reset();
        PositionOverride::Clear();
        MapOrigin::Reset();
    }
    void TearDown() override {
        World::Get().Reset();
        Input::Reset();
        PositionOverride::Clear();
    }
    LocationManager& Manager(std::unique_ptr<ILocationSource> source) {
        auto& m = Object::Create("LocationManager").AddComponent<LocationManager>();
        m.SetSource(std::move(source));
        m.StartService();
        m.LocationChanged.Add([this](const Coordinates& c) { seen.push_back(c); });
        return m;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Input::Dispatch();  // as the main loop does before each frame
            World::Get().Frame(1.0 / 30);
        }
    }
    std::vector<Coordinates> seen;
};

TEST_F(LocationTest, EachFixIsCurrentAndToldAndOutOfRangeOnesAreIgnored) {
    auto source = std::make_unique<ScriptedSource>();
    auto* s = source.get();
    s->fixes = {{-34.6, -58.4, 25, 1000},
                {91.0, 0, 0, 1001},
                {0, 181.0, 0, 1002},
                {std::nan(""), 0, 0, 1003},
                {0.0, 180.0, 0, 1004}};
    LocationManager& m = Manager(std::move(source));
    EXPECT_FALSE(m.HasLocation());
    Frames(5);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (Coordinates{-34.6, -58.4, 25, 1000}));
    EXPECT_EQ(m.CurrentLocation(), (Coordinates{0.0, 180.0, 0, 1004}));
    // The first fix became the middle of the world: the last lies 121.6 degrees west of it, the short way round.
    EXPECT_EQ(MapOrigin::Frame().Origin().latitude, -34.6);
    EXPECT_NEAR(m.WorldPosition().x, -121.6 * MapOrigin::Frame().MetresPerDegreeLongitude(), 1e-3);
    EXPECT_EQ(m.Status(), LocationStatus::Running);

    EXPECT_FALSE(m.TrueHeading());  // the compass is off until asked for
    m.SetCompassEnabled(true);
    EXPECT_EQ(m.TrueHeading(), 123.0);

    m.SetCurrentLocation({10, 20, 0, 0});  // as a step of a walk tester: stamped with the clock
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_NE(m.CurrentLocation().timestampLastUpdate, 0.0);
    m.StopService();
    EXPECT_EQ(m.Status(), LocationStatus::Stopped);
    EXPECT_FALSE(s->running);
}

TEST_F(LocationTest, SimulatedWalkFollowsTheKeysAndThePositionSetFromOutside) {
    GeoPosition start{-33.8688, 151.2093};
    LocationManager& m = Manager(std::make_unique<SimulatedLocationSource>(start));
    m.SetCompassEnabled(true);
    Frames(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(m.CurrentLocation().Position().latitude, start.latitude);

    // Standing still: one fix a second, here for 2.5 s.
    Frames(75);
    EXPECT_EQ(seen.size(), 3u);

    // A second of the up key: kMetresPerSecond to the north, one fix a frame.
    Input::Push(InputEvent::KeyEvent(InputEventType::KeyDown, Key::Up));
    seen.clear();
    Frames(30);
    Input::Push(InputEvent::KeyEvent(InputEventType::KeyUp, Key::Up));
    Frames(1);
    EXPECT_GE(seen.size(), 29u);
    GeoPosition walked = m.CurrentLocation().Position();
    EXPECT_NEAR(Geo::DistanceMetres(start, walked), SimulatedLocationSource::kMetresPerSecond, 0.5);
    EXPECT_GT(walked.latitude, start.latitude);
    EXPECT_EQ(m.TrueHeading(), 0.0);

    Input::Push(InputEvent::KeyEvent(InputEventType::KeyDown, Key::A));
    Frames(3);
    EXPECT_EQ(m.TrueHeading(), 270.0);
    Input::Push(InputEvent::KeyEvent(InputEventType::KeyUp, Key::A));
    Frames(1);

    // A step set by the game (a walk tester) is where the walk goes on from.
    m.SetCurrentLocation({-33.0, 151.0, 0, 0});
    Frames(45);
    EXPECT_EQ(m.CurrentLocation().Position().latitude, -33.0);

    // The driver's position wins as soon as it changes; one out of range is ignored.
    PositionOverride::Set({0.0, 180.0});
    Frames(1);
    EXPECT_EQ(m.CurrentLocation().Position().longitude, 180.0);
    PositionOverride::Set({95.0, 0.0});
    Frames(1);
    EXPECT_EQ(m.CurrentLocation().Position().longitude, 180.0);
}

TEST_F(LocationTest, WithoutAGpsDaemonTheServiceSaysItHasNoFix) {
    LocationManager& m =
        Manager(std::make_unique<GpsdLocationSource>("127.0.0.1", std::to_string(UnusedLoopbackPort())));
    // The reader tries on its own thread; wait for its first answer.
    for (int i = 0; i < 500 && m.Status() == LocationStatus::Initializing; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Frames(3);
    EXPECT_EQ(m.Status(), LocationStatus::NoFix);
    EXPECT_FALSE(m.HasLocation());
    EXPECT_TRUE(seen.empty());
    m.StopService();
    EXPECT_EQ(m.Status(), LocationStatus::Stopped);
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

// A GPS daemon's side of the conversation, on loopback: a greeting, then the reports it is given, one a line.
class FakeGpsDaemon {
  public:
    explicit FakeGpsDaemon(std::vector<std::string> reports) : reports_(std::move(reports)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        listen(listener_, 1);
        thread_ = std::thread([this] { Serve(); });
    }
    ~FakeGpsDaemon() {
        // Ends the conversation too, should the reader still be connected.
        if (int c = client_.load(); c >= 0) shutdown(c, SHUT_RDWR);
        shutdown(listener_, SHUT_RDWR);
        close(listener_);
        thread_.join();
    }
    std::string Port() const { return std::to_string(port_); }

  private:
    void Serve() {
        int client = accept(listener_, nullptr, nullptr);
        if (client < 0) return;
        client_ = client;
        auto send = [&](const std::string& line) { (void)::write(client, (line + "\r\n").data(), line.size() + 2); };
        send(R"({"class":"VERSION","release":"3.22","rev":"3.22","proto_major":3,"proto_minor":14})");
        char buffer[512];
        (void)::read(client, buffer, sizeof buffer);  // the watch request
        for (const auto& r : reports_) send(r);
        // Stay connected until the reader leaves.
        while (::read(client, buffer, sizeof buffer) > 0) {
        }
        client_ = -1;
        close(client);
    }
    std::vector<std::string> reports_;
    int listener_ = -1;
    std::atomic<int> client_{-1};
    int port_ = 0;
    std::thread thread_;
};

TEST_F(LocationTest, GpsDaemonFixesArriveOnTheMainLoopAndThoseWithoutAFixDoNot) {
    FakeGpsDaemon daemon({
        R"({"class":"TPV","device":"/dev/ttyACM0","mode":1,"time":"2026-12-29T03:00:00.000Z"})",
        R"({"class":"TPV","device":"/dev/ttyACM0","mode":2,"time":"2026-12-29T03:00:01.000Z","lat":95.0,"lon":9.5})",
        R"({"class":"TPV","device":"/dev/ttyACM0","mode":3,"time":"2026-12-29T03:00:02.000Z","lat":47.13742,)"
        R"("lon":9.52515,"altMSL":455.5,"track":271.5})",
    });
    LocationManager& m = Manager(std::make_unique<GpsdLocationSource>("127.0.0.1", daemon.Port()));
    m.SetCompassEnabled(true);
    for (int i = 0; i < 500 && !m.HasLocation(); ++i) {
        Frames(1);
        if (!m.HasLocation()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].latitude, 47.13742);
    EXPECT_EQ(seen[0].longitude, 9.52515);
    EXPECT_EQ(seen[0].altitude, 455.5);
    EXPECT_EQ(seen[0].timestampLastUpdate, 1798513202.0);  // 2026-12-29 03:00:02 UTC
    EXPECT_EQ(m.TrueHeading(), 271.5);
    EXPECT_EQ(m.Status(), LocationStatus::Running);
    m.StopService();
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

TEST_F(LocationTest, TheDriversTimeWaitsForAReceiversFirstFixAndThenFollowsIt) {
    // The daemon answers but holds its fix back until told.
    FakeGpsDaemon daemon({R"({"class":"DEVICES","devices":[]})"});
    LocationManager& m = Manager(std::make_unique<GpsdLocationSource>("127.0.0.1", daemon.Port()));
    EXPECT_TRUE(LocationManager::FollowingReceiver());
    EXPECT_TRUE(LocationManager::WaitingForReceiver());
    m.StopService();
    EXPECT_FALSE(LocationManager::FollowingReceiver());
    EXPECT_FALSE(LocationManager::WaitingForReceiver());

    // A walk on the keys follows no receiver.
    Manager(std::make_unique<SimulatedLocationSource>(GeoPosition{47.0, 9.5}));
    EXPECT_FALSE(LocationManager::FollowingReceiver());
    EXPECT_FALSE(LocationManager::WaitingForReceiver());
}

// The receiver's log of a short walk, replayed by the GPS daemon's own replay tool on a loopback port: every fix
// reaches the main loop, in the order walked, with the way it faced.
TEST_F(LocationTest, AReplayedReceiverLogWalksTheManagerAlongIt) {
    if (std::system("command -v gpsfake > /dev/null 2>&1") != 0) GTEST_SKIP() << "the replay tool is not installed";
    const std::string port = std::to_string(UnusedLoopbackPort());
    const std::string log = std::string(HM_SOURCE_DIR) + "/tests/platform/location/receiver-walk.nmea";
    pid_t replay = 0;
    std::vector<std::string> args{"gpsfake", "-1", "-q", "-P", port, "-c", "0.02", "-S", log};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ASSERT_EQ(posix_spawnp(&replay, "gpsfake", nullptr, nullptr, argv.data(), environ), 0);

    LocationManager& m = Manager(std::make_unique<GpsdLocationSource>("127.0.0.1", port));
    m.SetCompassEnabled(true);
    // The walk: 60 fixes north from 37.76674, then 60 east; a guard, not a timing, ends the wait.
    std::set<double> headings;
    const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (std::chrono::steady_clock::now() < guard && (seen.empty() || seen.back().longitude < -122.44725)) {
        Frames(1);
        if (auto h = m.TrueHeading()) headings.insert(*h);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    m.StopService();
    kill(replay, SIGTERM);
    waitpid(replay, nullptr, 0);
    // Stopped so, the replay tool leaves its control socket behind.
    std::error_code ignored;
    std::filesystem::remove(std::filesystem::temp_directory_path() / ("gpsfake-" + std::to_string(replay) + ".sock"),
                            ignored);

    ASSERT_GT(seen.size(), 20u) << "fixes seen";
    EXPECT_GT(seen.back().longitude, -122.44725);
    for (std::size_t i = 1; i < seen.size(); ++i) {
        EXPECT_GE(seen[i].latitude, seen[i - 1].latitude - 1e-9) << "fix " << i;
        EXPECT_GE(seen[i].longitude, seen[i - 1].longitude - 1e-9) << "fix " << i;
    }
    EXPECT_NEAR(seen.back().latitude, 37.767155, 1e-5);
    EXPECT_EQ(headings, (std::set<double>{0.0, 90.0})) << "north, then east";
}

}  // namespace
}  // namespace Engine
