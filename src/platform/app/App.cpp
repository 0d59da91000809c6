#include "platform/app/App.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "platform/app/WidgetInput.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/World.h"
#include "platform/html/Browser.h"
#include "platform/input/Input.h"
#include "platform/input/SdlInput.h"
#include "platform/io/DataFolder.h"
#include "platform/io/FileWriter.h"
#include "platform/io/Settings.h"
#include "platform/location/LocationManager.h"
#include "platform/map/TileLoader.h"
#include "platform/map/TileMap.h"
#include "platform/navigation/NavSurface.h"
#include "platform/net/Http.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTree.h"
#include "platform/window/Window.h"

namespace Engine {
namespace {

App* current = nullptr;
int exceptions = 0;

void CountExceptions() {
    static const int token = Log::AddListener([](Log::Level level, std::string_view) {
        if (level == Log::Level::Exception) ++exceptions;
    });
    (void)token;
}

// Widgets see input before the world, which adds its handlers on lower layers.
constexpr int kWidgetLayer = 100;

// Real frames longer than this (a stall, a debugger) count as this long, so that nothing jumps across the field.
constexpr double kLongestFrame = 0.1;

// A folder can refuse writes while letting a lock file be opened (one left by an earlier run), so write one.
bool CanWriteIn(const std::filesystem::path& folder, std::string& error) {
    std::filesystem::path probe = folder / ".write-test";
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        out << "ok";
        if (!out.good()) {
            error = "permission denied or disk full";
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::remove(probe, ec);
    return true;
}

// Work that time waits for under the driver, besides scene loads: a receiver's first answer among it, which comes in
// real time however fast the frames run.
constexpr double kDrivenWaitSeconds = 1.0;

bool BusyElsewhere() {
    return Net::Http::InFlight() > 0 || Map::TileMap::InFlight() > 0 || NavSurface::InFlight() > 0 ||
           LocationManager::WaitingForReceiver();
}

}  // namespace

App::App(AppConfig config, Game game) : config_(std::move(config)), game_(std::move(game)) {
    CountExceptions();
    drawEveryFrame_ = !config_.driven;
}

App::~App() {
    Stop();
}

App* App::Current() {
    return current;
}

int App::ExceptionCount() {
    return exceptions;
}

bool App::Start(std::string& error) {
    if (current) {
        error = "the game is running already";
        return false;
    }
    Clock::SetVirtual(config_.driven);
    // A driven game never starts the system browser: the addresses it would open are kept for the script.
    Browser::SetRecording(config_.driven);
    if (!PrepareDataFolder(error)) return false;

    WindowOptions options;
    options.width = kPictureWidth;
    options.height = kPictureHeight;
    options.targetWidth = kPictureWidth;
    options.targetHeight = kPictureHeight;
    options.hidden = config_.driven;
    window_ = Window::Create(options, error);
    if (!window_) {
        dataLock_.reset();
        return false;
    }
    renderer_ = Renderer::Create();
    if (!renderer_) {
        error = "no graphics device: the renderer's shaders do not build here";
        window_.reset();
        dataLock_.reset();
        return false;
    }
    limiter_ = std::make_unique<FrameLimiter>(config_.framesPerSecond);
    current = this;
    running_ = true;
    quit_ = false;
    inputSystem_ = World::Get().AddSystem(FramePhase::BeforeUpdate, [] { Input::Dispatch(); });
    widgetHandler_ = Input::AddHandler(kWidgetLayer, [](const InputEvent& e) {
        auto widgetEvent = ToWidgetEvent(e);
        return widgetEvent && Ui::EventSystem::Get().Handle(*widgetEvent);
    });

    try {
        std::string first = game_.start ? game_.start() : std::string{};
        if (!first.empty()) World::Get().LoadSceneNow(first);
    } catch (const std::exception& e) {
        Log::Exception("start", e);
    } catch (...) {
        Log::UnknownException("start");
    }
    return true;
}

bool App::PrepareDataFolder(std::string& error) {
    dataDir_ = config_.launch.dataDir ? *config_.launch.dataDir : DefaultDataFolder();
    try {
        dataLock_ = std::make_unique<DataFolderLock>(dataDir_);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    std::string probeError;
    if (!CanWriteIn(dataDir_, probeError)) {
        error = "cannot write in the data folder " + dataDir_.string() + ": " + probeError;
        dataLock_.reset();
        return false;
    }
    Settings& settings = Settings::Get();
    try {
        settings.Reset();
        DeclarePlatformSettings(settings);
        if (game_.declareSettings) game_.declareSettings(settings);
        settings.Load(dataDir_ / "settings.json");
        for (const auto& [key, value] : config_.launch.settings) settings.Override(key + "=" + value);
    } catch (const std::exception& e) {
        error = e.what();
        dataLock_.reset();
        return false;
    }
    Paths::SetDataDir(dataDir_);
    return true;
}

void App::Stop() {
    if (!running_) return;
    try {
        if (game_.stop) game_.stop();
    } catch (const std::exception& e) {
        Log::Exception("stop", e);
    }
    World::Get().RemoveSystem(inputSystem_);
    Input::RemoveHandler(widgetHandler_);
    World::Get().Reset();
    Input::Reset();
    Ui::EventSystem::Get().Reset();
    if (textInput_) SetTextInputActive(false);
    textInput_ = false;
    renderer_.reset();
    window_.reset();
    limiter_.reset();
    // What the game asked to be written lands before the data folder is free for another process.
    Files::WaitForWrites();
    dataLock_.reset();
    running_ = false;
    if (current == this) current = nullptr;
}

bool App::IsBusy() const {
    World& world = World::Get();
    return world.IsLoadingScene() || BusyElsewhere();
}

RenderTarget* App::Picture() const {
    return window_ ? &window_->Target() : nullptr;
}

CanvasTransform App::WindowFit() const {
    int w = kPictureWidth, h = kPictureHeight;
    if (window_ && window_->NativeHandle()) SDL_GetWindowSize(window_->NativeHandle(), &w, &h);
    return CanvasTransform::Fit(w, h);
}

void App::PollWindowEvents() {
    CanvasTransform fit = WindowFit();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            quit_ = true;
            continue;
        }
        if (auto input = TranslateSdlEvent(event, fit)) Input::Push(std::move(*input));
    }
}

double App::Frame() {
    PollWindowEvents();
    double seconds = 0.0;
    if (config_.driven) {
        // A navigation build runs on a thread for a moment of real time: it is waited for here, rather than run
        // through with empty frames, whose number would depend on how busy the machine is, and with it whatever
        // counts frames or draws from the shared generator, so that a script repeats exactly.
        // Answers and map tiles likewise, for up to a second each: the built-in server answers and the tiles are
        // built on other threads. What takes longer (a silent host) is run through with empty frames as before.
        NavSurface::WaitForBuilds(10.0);
        Net::Http::WaitForTransfers(kDrivenWaitSeconds);
        Map::TileLoader::WaitAllIdle(kDrivenWaitSeconds);
        seconds = IsBusy() ? 0.0 : kDrivenFrameSeconds;
        KeepPaceWithReceiver(seconds);
    } else
        seconds = std::min(limiter_->Wait(), kLongestFrame);
    try {
        World::Get().Frame(seconds);
    } catch (const std::exception& e) {
        Log::Exception("main loop", e);
    } catch (...) {
        Log::UnknownException("main loop");
    }
    // The input method is on while a text field has focus.
    if (bool wanted = Ui::EventSystem::Get().WantsTextInput(); wanted != textInput_) {
        textInput_ = wanted;
        if (auto* field = Ui::EventSystem::Get().Focused())
            SetTextInputArea(Ui::Widget::Of(field->Owner()).CanvasRect(), WindowFit());
        SetTextInputActive(wanted);
    }
    if (drawEveryFrame_) Draw();
    return seconds;
}

void App::KeepPaceWithReceiver(double seconds) {
    // A receiver's fixes come in real time: while one is followed, the driver's time runs no faster than the clock
    // on the wall, so that a walk of the receiver's takes as long in the game.
    if (!LocationManager::FollowingReceiver()) {
        paced_ = false;
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (!paced_) {
        paced_ = true;
        pacedFrom_ = now;
        pacedSeconds_ = 0.0;
    }
    pacedSeconds_ += seconds;
    const auto due = pacedFrom_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                      std::chrono::duration<double>(pacedSeconds_));
    if (due > now) std::this_thread::sleep_until(due);
}

void App::Draw() {
    if (!window_) return;
    if (!config_.driven && window_->IsMinimized()) return;
    try {
        // Text is laid out and its glyphs uploaded before painting starts, and models shown inside widgets are
        // drawn into their pictures, so the widgets can paint both.
        Ui::PrepareCanvases();
        Ui::ModelView::RenderAll(*renderer_);
        // Under a window that covers the whole screen the world would not show: it is not drawn.
        renderer_->RenderFrame(
            World::Get(), window_->Target(), [](Painter& painter) { Ui::DrawCanvases(painter); },
            Ui::CoveringCanvas() == nullptr, Ui::OpaqueRects());
    } catch (const std::exception& e) {
        Log::Exception("drawing", e);
    }
    if (config_.driven)
        window_->Target().Finish();
    else
        window_->Present();
}

int App::Run() {
    while (!quit_) Frame();
    return exitStatus_;
}

}  // namespace Engine
