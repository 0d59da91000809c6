#pragma once

#include "platform/render/Gl.h"
#include "platform/render/Painter.h"

namespace Engine {

// A texture that lives in the GL context. Textures that a framebuffer fills are stored bottom up; `FlippedY` tells
// the painter to turn them the right way up.
class GlTexture final : public Texture {
  public:
    GlTexture(Gl::TextureName name, int width, int height, bool flippedY = false)
        : name_(std::move(name)), width_(width), height_(height), flippedY_(flippedY) {}

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    GLuint Id() const { return name_.Id(); }
    bool FlippedY() const { return flippedY_; }

  private:
    Gl::TextureName name_;
    int width_;
    int height_;
    bool flippedY_;
};

}  // namespace Engine
