#pragma once

#include <memory>

#include "platform/render/Gl.h"

namespace Engine {

class RenderTarget;

// The glow of Bloom, drawn over a finished picture: the bright part of the picture at a quarter of its size, blurred
// across and then down, added back over the whole. Its small pictures are made for the size it is first given and
// made again when the size changes.
class BloomPass {
  public:
    BloomPass();
    ~BloomPass();
    bool Ready() const;

    // Leaves `target` bound, with blending as the scene renderer expects it (off).
    void Apply(RenderTarget& target, float threshold, float intensity);

  private:
    void Resize(int width, int height);
    void DrawQuad() const;

    Gl::Program bright_;
    Gl::Program blur_;
    Gl::Program add_;
    Gl::VertexArray quad_;
    Gl::Buffer vertices_;
    std::unique_ptr<RenderTarget> half_[2];
    int width_ = 0;
    int height_ = 0;
};

}  // namespace Engine
