#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/render/Gl.h"

namespace Engine {

class RenderTarget;

// The glow of Bloom, drawn over a finished picture: the bright part of the picture at a quarter of its size, blurred
// across and then down, added back wherever there is any. Its small pictures are made for the size it is first given
// and made again when the size changes.
class BloomPass {
  public:
    BloomPass();
    ~BloomPass();
    bool Ready() const;

    // How far, in the picture's pixels, the glow of a pixel reaches: through the small picture's texel, the blur's
    // taps with their filtered neighbours both ways, and the filtered sample that adds it back.
    static constexpr int kReach = 40;

    // Leaves `target` bound, with blending as the scene renderer expects it (off). Nothing is added inside `covered`
    // (x0, y0, x1, y1 in the picture's pixels), which something opaque will be drawn over.
    void Apply(RenderTarget& target, float threshold, float intensity, const std::vector<glm::ivec4>& covered = {});

  private:
    void Resize(int width, int height);
    void DrawQuad() const;
    // Works out the quads over the parts of the picture that `glow` reaches; false when nothing glows.
    bool GlowingCells(const RenderTarget& glow, const std::vector<glm::ivec4>& covered);

    Gl::Program bright_;
    Gl::Program blur_;
    Gl::Program add_;
    Gl::VertexArray quad_;
    Gl::Buffer vertices_;
    Gl::VertexArray cellVao_;
    Gl::Buffer cellVertices_;
    std::unique_ptr<RenderTarget> half_[2];
    std::vector<std::uint8_t> texels_;
    std::vector<std::uint8_t> lit_;
    std::vector<float> cellCorners_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace Engine
