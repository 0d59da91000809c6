#include "platform/window/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <string>
#include <vector>
#endif

#include "platform/core/Log.h"
#include "platform/render/Gl.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/TextureLoader.h"

namespace Engine {
namespace {

#if defined(__SANITIZE_ADDRESS__)
// The GL driver holds a few blocks to the end, and is unloaded with the last window without freeing them. The leak
// checker runs later, finds nothing that points to them and cannot name their owner, so they read as our leaks.
// Kept loaded, the driver still holds them. Only in sanitizer builds.
void KeepGlDriverLoaded() {
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* found) {
            if (info->dlpi_name && std::strstr(info->dlpi_name, "_dri.so"))
                static_cast<std::vector<std::string>*>(found)->emplace_back(info->dlpi_name);
            return 0;
        },
        &drivers);
    for (const std::string& driver : drivers) dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
#else
void KeepGlDriverLoaded() {}
#endif

// Room left above the window for the title bar that a window manager adds.
constexpr int kTitleBarAllowance = 40;

}  // namespace

glm::ivec2 Window::FitInside(glm::ivec2 size, glm::ivec2 bounds) {
    if (bounds.x <= 0 || bounds.y <= 0 || (size.x <= bounds.x && size.y <= bounds.y)) return size;
    const double scale = std::min(static_cast<double>(bounds.x) / size.x, static_cast<double>(bounds.y) / size.y);
    return {std::max(1, static_cast<int>(size.x * scale)), std::max(1, static_cast<int>(size.y * scale))};
}

std::unique_ptr<Window> Window::Create(const WindowOptions& options, std::string& error) {
    if (HasGraphicsDevice()) {
        error = "a window with a graphics device exists already";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = fmt::format("no graphics device: cannot start video ({})", SDL_GetError());
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // frames are drawn into the target, which has its own depth

    std::unique_ptr<Window> window(new Window);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    glm::ivec2 size(options.width, options.height);
    // A phone-tall window on a laptop's screen: smaller, so that the top and the bottom of the game both show.
    if (SDL_Rect usable; !options.hidden && SDL_GetDisplayUsableBounds(0, &usable) == 0)
        size = FitInside(size, {usable.w, usable.h - kTitleBarAllowance});
    window->window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window->window_) {
        error = fmt::format("no graphics device: cannot open a window ({})", SDL_GetError());
        return nullptr;
    }
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_) {
        error = fmt::format("no graphics device: cannot create an OpenGL ES 3.0 context ({})", SDL_GetError());
        return nullptr;
    }
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    KeepGlDriverLoaded();
    Detail::SetGraphicsDevice(true);
    ClearTextureCache();  // what was asked for before there was a device came back empty
    Log::Info("graphics: {} / {}", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
              reinterpret_cast<const char*>(glGetString(GL_VERSION)));

    window->target_ = RenderTarget::Create(options.targetWidth, options.targetHeight);
    if (!window->target_) {
        error = fmt::format("no graphics device: cannot make a {} x {} render target", options.targetWidth,
                            options.targetHeight);
        return nullptr;
    }
    return window;
}

Window::~Window() {
    target_.reset();
    if (context_) {
        Detail::SetGraphicsDevice(false);
        SDL_GL_DeleteContext(context_);
    }
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

bool Window::IsMinimized() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Window::Present() {
    glm::ivec2 size = DrawableSize();
    const float scale = std::min(static_cast<float>(size.x) / static_cast<float>(target_->Width()),
                                 static_cast<float>(size.y) / static_cast<float>(target_->Height()));
    const int w = static_cast<int>(static_cast<float>(target_->Width()) * scale);
    const int h = static_cast<int>(static_cast<float>(target_->Height()) * scale);
    const int x = (size.x - w) / 2;
    const int y = (size.y - h) / 2;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target_->FramebufferId());
    glBlitFramebuffer(0, 0, target_->Width(), target_->Height(), x, y, x + w, y + h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    SDL_GL_SwapWindow(window_);
}

FrameLimiter::FrameLimiter(double framesPerSecond) : period_(1.0 / framesPerSecond) {}

double FrameLimiter::Wait() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    std::uint64_t now = SDL_GetPerformanceCounter();
    if (last_ == 0) {
        last_ = now;
        return period_;
    }
    double elapsed = static_cast<double>(now - last_) / frequency;
    if (elapsed < period_) {
        // Sleep most of the rest, then spin the last millisecond, which sleeping overshoots.
        double rest = period_ - elapsed;
        if (rest > 0.002) SDL_Delay(static_cast<Uint32>((rest - 0.001) * 1000.0));
        while ((static_cast<double>(SDL_GetPerformanceCounter() - last_) / frequency) < period_) {
        }
        now = SDL_GetPerformanceCounter();
        elapsed = static_cast<double>(now - last_) / frequency;
    }
    last_ = now;
    return elapsed;
}

}  // namespace Engine
