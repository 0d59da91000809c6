/*
 * Draws off screen into a colour texture with a depth and stencil buffer, and brings the result
 * back as an image or a PNG. Create builds the GPU objects and returns nothing if there is no
 * device, a size is not positive or the framebuffer is incomplete. Bind directs drawing here, and
 * ReadPixels copies the frame to the CPU for SavePng.
 */
#include "platform/render/RenderTarget.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "platform/core/Log.h"
#include "platform/render/GlTexture.h"
#include "platform/render/GraphicsDevice.h"

namespace Engine {

struct RenderTarget::Gpu {
    Gl::Framebuffer framebuffer;
    Gl::Renderbuffer depth;
};

std::unique_ptr<RenderTarget> RenderTarget::Create(int width, int height) {
    if (!HasGraphicsDevice() || width <= 0 || height <= 0) return nullptr;
    std::unique_ptr<RenderTarget> target(new RenderTarget);
    target->width_ = width;
    target->height_ = height;
    target->gpu_ = std::make_unique<Gpu>();

    Gl::TextureName color = Gl::MakeTexture();
    glBindTexture(GL_TEXTURE_2D, color.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps; with level 0 alone the texture would be
    // incomplete for sampling.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    target->gpu_->depth = Gl::MakeRenderbuffer();
    glBindRenderbuffer(GL_RENDERBUFFER, target->gpu_->depth.Id());
    // One packed buffer serves depth and stencil, which is why it is attached below at the
    // combined point.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);

    target->gpu_->framebuffer = Gl::MakeFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, target->gpu_->framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target->gpu_->depth.Id());
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // Unbound before the status is looked at, so that neither way out leaves this target bound.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("render target {} x {} is incomplete (status 0x{:x})", width, height, status);
        return nullptr;
    }
    target->color_ = std::make_shared<GlTexture>(std::move(color), width, height, true);
    return target;
}

// Defaulted here, where Gpu is a complete type, as deleting one through a unique_ptr requires.
RenderTarget::~RenderTarget() = default;

unsigned RenderTarget::FramebufferId() const {
    return gpu_->framebuffer.Id();
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, gpu_->framebuffer.Id());
    // The viewport is not part of a framebuffer's state, so it is set with each bind.
    glViewport(0, 0, width_, height_);
}

void RenderTarget::Finish() const {
    glFinish();
}

Image RenderTarget::ReadPixels() const {
    Image image;
    image.width = width_;
    image.height = height_;
    image.rgba.resize(static_cast<std::size_t>(width_) * height_ * 4);
    std::vector<std::uint8_t> bottomUp(image.rgba.size());
    glBindFramebuffer(GL_FRAMEBUFFER, gpu_->framebuffer.Id());
    // Rows come without padding, as the row size below assumes. This setting and the framebuffer
    // binding stay in force after the call.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    // OpenGL gives the bottom row first and Image wants the top one: with a height of 3, row 0 is
    // filled from row 2.
    for (int y = 0; y < height_; ++y)
        std::copy_n(bottomUp.data() + (height_ - 1 - y) * row, row, image.rgba.data() + y * row);
    return image;
}

bool RenderTarget::SavePng(const std::filesystem::path& path) const {
    // A copy on the CPU, so making it opaque leaves the target's own pixels alone.
    Image image = ReadPixels();
    // The frame is opaque; blending may leave partial alpha that viewers would show as holes.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    // Qualified, since the plain name would find this member and not the free function.
    return Engine::SavePng(image, path);
}

bool SavePng(const Image& image, const std::filesystem::path& path) {
    if (image.width <= 0 || image.height <= 0) return false;
    // The surface borrows the pixels and does not copy them: rgba must hold width * height * 4
    // bytes and outlive it, and freeing the surface leaves them to the image.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32,
                                           image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("cannot save {}: {}", path.string(), SDL_GetError());
        return false;
    }
    int rc = IMG_SavePNG(surface, path.string().c_str());
    SDL_FreeSurface(surface);
    if (rc != 0) {
        Log::Error("cannot save {}: {}", path.string(), IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace Engine
