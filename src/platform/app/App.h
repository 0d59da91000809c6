#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/app/CommandLine.h"
#include "platform/render/CanvasTransform.h"

namespace Engine {

class Window;
class RenderTarget;
class Renderer;
class FrameLimiter;
class Settings;
class DataFolderLock;

// What the game hands the app: it registers its scenes and names the first, and draws a frame.
struct Game {
    // Declares the game's own settings keys, before settings.json is read.
    std::function<void(Settings&)> declareSettings;
    // Registers scenes, templates and components; returns the scene to load first.
    std::function<std::string()> start;
    // Called when the app stops, before the world is cleared.
    std::function<void()> stop;
};

struct AppConfig {
    LaunchOptions launch;
    // Under the driver: virtual time at exactly 30 frames a second as fast as possible, a hidden window, and
    // frames drawn only when asked for.
    bool driven = false;
    double framesPerSecond = 60.0;
};

// The main loop of the game: the data folder, the settings, the window and the frames, drawn as the world through
// its cameras with the widgets on top; input goes to the widgets first and to the world when they leave it. Exceptions
// that reach it are logged and counted. One at a time per process; the driver makes a new one to restart the game.
class App {
  public:
    static constexpr double kDrivenFrameSeconds = 1.0 / 30.0;
    // The size of a screenshot, and of the picture the frame is drawn into.
    static constexpr int kPictureWidth = 540;
    static constexpr int kPictureHeight = 960;

    App(AppConfig config, Game game);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Takes the data folder, reads the settings, opens the window and loads the first scene. On failure `error`
    // holds one line for the player and the app cannot run.
    bool Start(std::string& error);
    // Windowed play until the window closes or the game quits; the exit status.
    int Run();
    // One frame: window events, input, the world, and drawing when due. Returns the seconds of game time it took,
    // which is 0 under the driver while the game waits for a request or a load.
    double Frame();
    // Draws the current state into the picture (and onto the screen when windowed).
    void Draw();
    // Releases the world, the window and the data folder. Start may not be called again on this app.
    void Stop();

    bool IsRunning() const { return running_; }
    // While quitting is held back (a monkey playing under the driver), a request to quit is only counted.
    void RequestQuit() {
        if (holdQuit_)
            ++heldQuits_;
        else
            quit_ = true;
    }
    bool QuitRequested() const { return quit_; }
    void HoldQuit(bool hold) { holdQuit_ = hold; }
    int HeldQuits() const { return heldQuits_; }
    // A request in flight or a scene being loaded: under the driver, time stands still meanwhile.
    bool IsBusy() const;
    void SetDrawEveryFrame(bool on) { drawEveryFrame_ = on; }
    bool DrawsEveryFrame() const { return drawEveryFrame_; }

    const std::filesystem::path& DataDir() const { return dataDir_; }
    const LaunchOptions& Launch() const { return config_.launch; }
    // What Run gives back once the game quits; 0 unless the game set another.
    void SetExitStatus(int status) { exitStatus_ = status; }
    // The picture frames are drawn into; nothing before Start.
    RenderTarget* Picture() const;
    // Where the canvas lies in the window, in window points, for turning mouse positions into canvas units.
    CanvasTransform WindowFit() const;

    // The running app, if any.
    static App* Current();
    // Exceptions logged in this process: those that reached the main loop and those that ended a routine or a
    // handler.
    static int ExceptionCount();

  private:
    void PollWindowEvents();
    void KeepPaceWithReceiver(double seconds);
    bool PrepareDataFolder(std::string& error);

    AppConfig config_;
    Game game_;
    std::filesystem::path dataDir_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<FrameLimiter> limiter_;
    std::unique_ptr<DataFolderLock> dataLock_;
    int inputSystem_ = -1;
    int widgetHandler_ = 0;
    bool textInput_ = false;
    bool running_ = false;
    bool quit_ = false;
    bool holdQuit_ = false;
    int heldQuits_ = 0;
    int exitStatus_ = 0;
    bool drawEveryFrame_ = true;
    bool paced_ = false;
    std::chrono::steady_clock::time_point pacedFrom_;
    double pacedSeconds_ = 0.0;
};

}  // namespace Engine
