/*
 * Starts whole apps without a player and checks settings errors, the frame clock, input, drawing
 * and the survival of exceptions. Driven builds the configuration and OneScene the game; a test
 * then calls Start, steps with Frame and, in driven mode, calls Draw before it reads the picture.
 * A driven frame moves virtual time by a thirtieth of a second and returns that length, or returns
 * zero and leaves time alone while a request or map tile is still on its way. World, clock, input
 * and the current app are shared by the process, so one app must end before another can start.
 */
#include <SDL2/SDL.h>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/app/App.h"
#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/io/TempFolder.h"
#include "platform/map/TileMap.h"
#include "platform/net/Http.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/RenderTarget.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ModelView.h"
#include "support/LoopbackServer.h"

namespace Engine {
namespace {

// The data folder lies inside the temporary folder, which therefore has to outlive the app. It
// need not exist beforehand: most tests start without creating it.
AppConfig Driven(const TempFolder& folder, std::vector<std::pair<std::string, std::string>> settings = {}) {
    AppConfig config;
    config.driven = true;
    config.launch.dataDir = folder.Path() / "data";
    config.launch.settings = std::move(settings);
    return config;
}

// Makes a game whose start registers a single scene and names it as the one to open. The fill
// function runs while the app starts, so what it creates is there once Start returns. Anything it
// captures by reference has to be declared before the app.
Game OneScene(std::function<void()> fill = {}) {
    Game game;
    // Both lambdas copy fill, because they run long after this function has returned and its
    // parameter is gone.
    game.start = [fill] {
        World::Get().RegisterScene("Field", [fill](Scene&) {
            // Calling an empty std::function throws, and the default argument is an empty one.
            if (fill) fill();
        });
        return std::string("Field");
    };
    return game;
}

TEST(App, StartFailsWithOneLineForBadSettingsOrFolders) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "data");
    std::ofstream(folder / "file") << "not a folder";

    // One faulty start: settings as given at launch, the text of a settings file, or a data folder
    // that is really a file. The last member is the word that the error has to contain, so that
    // the message points to the cause.
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> settings;
        std::string settingsFile;
        bool folderIsAFile;
        const char* mentions;
    };
    for (const Case& c : std::vector<Case>{
             {"unknown key", {{"servr.host", "x"}}, "", false, "servr.host"},
             {"bad value", {{"developer", "maybe"}}, "", false, "developer"},
             {"unknown key in the file", {}, R"({"map.tyles": "none"})", false, "map.tyles"},
             {"folder that is a file", {}, "", true, "file"},
         }) {
        // The cases share one folder, so a settings file left by the case before would spoil the
        // next one.
        std::filesystem::remove(folder / "data" / "settings.json");
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // the app reads it.
        if (!c.settingsFile.empty()) std::ofstream(folder / "data" / "settings.json") << c.settingsFile;
        AppConfig config = Driven(folder, c.settings);
        if (c.folderIsAFile) config.launch.dataDir = folder / "file";
        App app(config, OneScene());
        std::string error;
        EXPECT_FALSE(app.Start(error)) << c.what;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.what;
        // A failed start must not leave itself registered as the current app, or the next case
        // could not start for the wrong reason.
        EXPECT_EQ(App::Current(), nullptr);
    }
}

TEST(App, TwoCopiesNeverShareADataFolder) {
    TempFolder folder;
    App first(Driven(folder), OneScene());
    std::string error;
    ASSERT_TRUE(first.Start(error)) << error;
    first.Stop();
    // The lock went with the first copy's stop, so the folder is free again; a copy in another process is kept
    // out by the lock itself, which the io tests cover.
    App second(Driven(folder), OneScene());
    EXPECT_TRUE(second.Start(error)) << error;
    App third(Driven(folder), OneScene());
    EXPECT_FALSE(third.Start(error)) << "one app at a time in a process";
}

TEST(App, DrivenFramesAreAThirtiethOfASecondAndCarryInput) {
    TempFolder folder;
    int handled = 0;
    App app(Driven(folder), OneScene([&] {
                Input::AddHandler(0, [&](const InputEvent& e) {
                    if (e.type == InputEventType::PointerDown) ++handled;
                    return true;
                });
            }));
    std::string error;
    ASSERT_TRUE(app.Start(error)) << error;
    EXPECT_TRUE(Clock::IsVirtual());
    EXPECT_EQ(World::Get().ActiveScene().Name(), "Field");
    // A round starting time makes the sum easy to check: 30 frames of 1/30 s add one second,
    // 1,000,000 to 1,000,001.
    Clock::SetUnixTime(1'000'000);
    // Pushed before the first frame and delivered once: the count is still 1 after thirty frames.
    Input::Push(InputEvent::Pointer(InputEventType::PointerDown, 0, {1, 1}));
    for (int i = 0; i < 30; ++i) EXPECT_DOUBLE_EQ(app.Frame(), 1.0 / 30.0);
    EXPECT_EQ(handled, 1);
    EXPECT_NEAR(Clock::UnixTimeExact(), 1'000'001.0, 1e-9);
}

TEST(App, DrawsModelsShownInsideWidgets) {
    TempFolder folder;
    App app(Driven(folder), OneScene([] {
                // A green square before a camera of its own, shown in a widget over the middle of the screen.
                Object& item = Object::Create("item");
                auto& r = item.AddComponent<MeshRenderer>(Testing::Square(1.0f));
                // Without lighting the square keeps its exact tint, so the pixel can be compared
                // with pure green.
                r.Material().lit = false;
                r.Material().tint = {0, 1, 0, 1};
                item.SetLayer(5);
                Object& eye = Object::Create("itemCamera", &item);
                eye.SetLocalPosition({0, 0, -3});
                Camera& camera = eye.AddComponent<Camera>();
                // The disabled camera is handed to the view below, which still draws the item
                // through it.
                camera.SetEnabled(false);
                Object& screen = Build::Empty("Screen").With([](Object& o) { o.AddComponent<Ui::Canvas>(); }).Make();
                auto& view = Build::Empty("Preview").Size(400, 400).Make(&screen).AddComponent<Ui::ModelView>();
                // Blue differs from the model's green, so a view that draws its background but no
                // model fails the check.
                view.SetBackground({0, 0, 1, 1});
                view.SetModel(&item);
                view.SetCamera(&camera);
            }));
    std::string error;
    ASSERT_TRUE(app.Start(error)) << error;
    app.Frame();
    app.Draw();
    Image shot = app.Picture()->ReadPixels();
    // The picture is 540 by 960 pixels, half the canvas each way, so (270, 480) is its middle and
    // lies inside the centred 400 by 400 widget.
    EXPECT_TRUE(Testing::Near(Testing::PixelAt(shot, 270, 480), {0, 255, 0})) << "the model, not the background";
}

// A loopback port that takes connections and never answers.
class SilentServer {
  public:
    SilentServer() {
        // The zeroed address leaves the port at 0, which asks the system for any free one;
        // getsockname then tells which it chose. Parallel runs thus do not fight over a fixed
        // port. Nothing calls accept: the kernel completes connections into the listen queue by
        // itself, so a client connects, sends its request and waits.
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        listen(fd_, 4);
        socklen_t len = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
    }
    ~SilentServer() { close(fd_); }
    int Port() const { return port_; }

  private:
    int fd_ = -1;
    int port_ = 0;
};

TEST(App, DrivenTimeStandsStillWhileARequestIsInFlight) {
    TempFolder folder;
    SilentServer server;
    App app(Driven(folder), OneScene());
    std::string error;
    ASSERT_TRUE(app.Start(error)) << error;
    auto request = Net::Http::Get("http://127.0.0.1:" + std::to_string(server.Port()) + "/slow");
    double before = Clock::Time();
    // Each frame first waits a moment for the answer, then runs empty.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(app.Frame(), 0.0);
    EXPECT_EQ(Clock::Time(), before);
    // The cancelled request leaves the count once Poll has run, and only then does the next frame
    // move time again.
    request.Cancel();
    Net::Http::Poll();
    EXPECT_EQ(Net::Http::InFlight(), 0);
    EXPECT_GT(app.Frame(), 0.0);
}

// An answer that takes a moment of real time is waited for before the frame, so the frame after the request is a
// whole one and sees the answer, however slow the machine: a script takes the same frames on any machine.
TEST(App, ADrivenFrameWaitsForAnAnswerThatTakesAMoment) {
    TempFolder folder;
    LoopbackServer server;
    server.Get("/late", [](const httplib::Request&, httplib::Response& res) {
        // Real time, not virtual: the driven clock stands still while the answer is awaited, so it
        // could not end this delay.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        res.set_content("ok", "text/plain");
    });
    server.Start();
    App app(Driven(folder), OneScene());
    std::string error;
    ASSERT_TRUE(app.Start(error)) << error;
    auto request = Net::Http::Get(server.Url("/late"));
    EXPECT_GT(app.Frame(), 0.0);
    EXPECT_TRUE(request.Succeeded());
    EXPECT_EQ(request.Body(), "ok");
}

// Tiles that arrive only when the test lets them: plain ground, as a missing tile.
class GatedTiles final : public Map::ITileSource {
  public:
    // The lowest and highest zoom are the same, so the map has one level to ask for.
    int MinZoom() const override { return 15; }
    int MaxZoom() const override { return 15; }
    std::string Attribution() const override { return {}; }
    std::optional<GeoPosition> Middle() const override { return GeoPosition{47.13742, 9.52515}; }
    // Blocks the loading thread until Release. The condition is tested before waiting and after
    // each wake-up, so a spurious wake-up does not let a tile through and a fetch that begins
    // after the release returns at once.
    Map::TileFetch Fetch(const Map::TileId&) override {
        std::unique_lock lock(mutex);
        open.wait(lock, [this] { return released; });
        return {};
    }
    // The flag changes under the same mutex that Fetch holds while testing it, so a thread about
    // to wait cannot miss the signal. All waiters are woken, as several tiles may be loading, and
    // the gate then stays open for good.
    void Release() {
        std::lock_guard lock(mutex);
        released = true;
        open.notify_all();
    }
    std::mutex mutex;
    std::condition_variable open;
    bool released = false;
};

TEST(App, DrivenTimeStandsStillWhileMapTilesLoad) {
    TempFolder folder;
    auto gated = std::make_unique<GatedTiles>();
    // The map takes ownership when the scene is filled, which leaves gated empty, so the plain
    // pointer is kept for opening the gate later.
    GatedTiles* gate = gated.get();
    Map::TileMap* map = nullptr;
    App app(Driven(folder), OneScene([&] {
                map = &Object::Create("Map").AddComponent<Map::TileMap>();
                map->SetSource(std::move(gated));
            }));
    // Opened whatever happens, before the app goes, so that the loading thread can end.
    struct Opener {
        GatedTiles* gate;
        // Locals are destroyed in reverse order, so this runs before the app's destructor, even
        // when a failed ASSERT leaves the test early. Releasing a second time just sets the flag
        // again.
        ~Opener() { gate->Release(); }
    } opener{gate};
    std::string error;
    ASSERT_TRUE(app.Start(error)) << error;
    app.Frame();  // the map asks for its tiles
    ASSERT_GT(Map::TileMap::InFlight(), 0);
    double before = Clock::Time();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(app.Frame(), 0.0);
    EXPECT_EQ(Clock::Time(), before);
    gate->Release();
    // Waits in real time for the loading threads. The limit of 20000 rounds with 200 microseconds
    // of sleep, at least four seconds in all, turns a stuck load into a failed check instead of a
    // hang.
    for (int i = 0; i < 20000 && Map::TileMap::InFlight() > 0; ++i) {
        app.Frame();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_EQ(Map::TileMap::InFlight(), 0);
    // A tile that came back empty still counts as loaded.
    EXPECT_GT(map->LoadedCount(), 0);
    EXPECT_GT(app.Frame(), 0.0);
}

// Throws on each update, to show that an exception in one component ends neither the frame loop
// nor the component's later updates.
class Thrower : public Component {
  protected:
    void Update() override { throw std::runtime_error("broken on purpose"); }
};

TEST(App, ExceptionsAreLoggedCountedAndSurvived) {
    TempFolder folder;
    App app(Driven(folder), OneScene([] { Object::Create("Bad").AddComponent<Thrower>(); }));
    std::string error;
    ASSERT_TRUE(app.Start(error)) << error;
    // The count belongs to the process and may hold exceptions from earlier tests, so the
    // difference is checked: two frames, two more.
    int before = App::ExceptionCount();
    app.Frame();
    app.Frame();
    EXPECT_EQ(App::ExceptionCount(), before + 2);
    EXPECT_TRUE(app.IsRunning());
}

// A canvas holding one widget of the given size in the middle of the screen.
Object& OnCanvas(const Build::ImageNode& node) {
    // The canvas is the parent and the widget is what the caller gets back, ready for further
    // components.
    Object& screen = Build::Empty("Screen").With([](Object& o) { o.AddComponent<Ui::Canvas>(); }).Make();
    return node.Make(&screen);
}

TEST(App, DrawnFramesShowTheModelsInsideWidgets) {
    TempFolder folder;
    App app(Driven(folder), OneScene([] {
                auto [item, camera] = Testing::ItemWithItsOwnCamera({0, 1, 0, 1});
                auto& view = OnCanvas(Build::Image("Preview").Size(400, 400)).AddComponent<Ui::ModelView>();
                view.SetBackground({0, 0, 1, 1});
                view.SetModel(&item);
                view.SetCamera(&camera);
            }));
    std::string error;
    ASSERT_TRUE(app.Start(error)) << error;
    app.Frame();
    app.Draw();
    EXPECT_TRUE(Testing::Near(Testing::PixelAt(app.Picture()->ReadPixels(), 270, 480), {0, 255, 0}));
}

TEST(App, NothingIsDrawnWhileTheWindowIsMinimised) {
    TempFolder folder;
    AppConfig config = Driven(folder);
    // Outside driven mode Frame also draws, which is why this test never calls Draw.
    config.driven = false;
    Ui::Image* panel = nullptr;
    App app(config, OneScene([&panel] {
                // As large as the whole canvas, so the middle pixel shows the panel's colour.
                panel = OnCanvas(Build::Image("Panel").Color({1, 0, 0, 1}).Size(1080, 1920)).GetComponent<Ui::Image>();
            }));
    std::string error;
    ASSERT_TRUE(app.Start(error)) << error;
    ASSERT_TRUE(panel);
    // Reads the picture afresh on each call, so the same check serves before, during and after
    // hiding.
    auto middle = [&app] { return Testing::PixelAt(app.Picture()->ReadPixels(), 270, 480); };
    app.Frame();
    EXPECT_TRUE(Testing::Near(middle(), {255, 0, 0}));

    // The headless video driver cannot minimise a window; a hidden one is the same to the app.
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    ASSERT_TRUE(window);
    SDL_HideWindow(window);
    // The colour changes while the window is hidden: red afterwards means that nothing was drawn,
    // blue that a new frame was.
    panel->SetColor({0, 0, 1, 1});
    app.Frame();
    EXPECT_TRUE(Testing::Near(middle(), {255, 0, 0})) << "the old frame stays";
    SDL_ShowWindow(window);
    app.Frame();
    EXPECT_TRUE(Testing::Near(middle(), {0, 0, 255}));
}

}  // namespace
}  // namespace Engine
