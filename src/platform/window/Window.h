#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>

struct SDL_Window;

namespace Engine {

class RenderTarget;

struct WindowOptions {
    std::string title = "Hollowmere";
    int width = 540;  // portrait, like the phone it is laid out for
    int height = 960;
    bool resizable = true;
    bool hidden = false;
    // The size of the picture the frame is drawn into; the window shows it scaled to fit.
    int targetWidth = 540;
    int targetHeight = 960;
    bool vsync = false;
};

// The window and its OpenGL ES 3.0 context: the graphics device. With SDL_VIDEODRIVER=offscreen it needs no display
// and draws with software GL. One per process.
class Window {
  public:
    // Nothing when no GL context can be made; `error` then holds one line the caller can print. A shown window that
    // would not fit the display's usable area is made smaller, in the same proportions.
    static std::unique_ptr<Window> Create(const WindowOptions& options, std::string& error);
    // The size, scaled down in its own proportions to fit inside the bounds; as it is when it fits or no bounds are
    // known (zero or less).
    static glm::ivec2 FitInside(glm::ivec2 size, glm::ivec2 bounds);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The size of the window's drawable area in pixels.
    glm::ivec2 DrawableSize() const;
    // While minimised the frame is not drawn.
    bool IsMinimized() const;
    // The fixed-size picture that frames are drawn into.
    RenderTarget& Target() { return *target_; }
    // Shows the target scaled to fit the window, letterboxed, and swaps buffers.
    void Present();
    // The SDL window, for input and IME code in the platform layer.
    SDL_Window* NativeHandle() const { return window_; }

  private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<RenderTarget> target_;
};

// Holds real-time play to a frame rate, sleeping away what is left of each frame.
class FrameLimiter {
  public:
    explicit FrameLimiter(double framesPerSecond = 60.0);
    // Returns when the next frame is due; the seconds since the previous call come back.
    double Wait();

  private:
    double period_;
    std::uint64_t last_ = 0;
};

}  // namespace Engine
