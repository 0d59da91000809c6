#pragma once

#include <filesystem>
#include <memory>

#include "platform/render/Painter.h"

namespace Engine {

class GlTexture;

// An offscreen picture of fixed size with colour and depth: the frame is drawn here, so that screenshots and driver
// pixels are the same whatever the window, and models inside widgets are drawn into smaller ones.
class RenderTarget {
  public:
    // Nothing without a graphics device, or when the framebuffer cannot be completed.
    static std::unique_ptr<RenderTarget> Create(int width, int height);
    ~RenderTarget();

    int Width() const { return width_; }
    int Height() const { return height_; }
    // The colour as a texture for the painter. Rows are stored bottom up, and the texture says so.
    const SharedTexture& ColorTexture() const { return color_; }

    // Makes this the framebuffer that drawing goes to, with its whole area as the viewport.
    void Bind() const;
    // The pixels, rows from the top, straight alpha.
    Image ReadPixels() const;
    // Waits until everything drawn so far is in the pixels. A window's swap does this; a frame drawn for no window
    // must ask, or the GL driver keeps queueing the frames' work and their copies of the vertex data.
    void Finish() const;
    // Writes the pixels as a PNG; false (and a logged reason) when the file cannot be written.
    bool SavePng(const std::filesystem::path& path) const;
    unsigned FramebufferId() const;

  private:
    RenderTarget() = default;
    struct Gpu;
    std::unique_ptr<Gpu> gpu_;
    SharedTexture color_;
    int width_ = 0;
    int height_ = 0;
};

// Writes an RGBA image as a PNG; false when it cannot.
bool SavePng(const Image& image, const std::filesystem::path& path);

}  // namespace Engine
