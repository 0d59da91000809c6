#pragma once

#include <vector>

#include "platform/render/MeshData.h"
#include "platform/render/Painter.h"

namespace Engine::Bench {

// A glyph as a label asked the painter to draw it: where on the canvas, which texels of the font's atlas, what colour.
struct GlyphDraw {
    Rect rect;
    Rect region;
    glm::vec4 color{1.0f};
};

// The yardstick: the same meshes and glyphs drawn by the plainest GL there is, one draw call per object with its
// matrix as a uniform, a lit shader, the glyphs from one buffer made once, into a target of its own.
class BareLoop {
  public:
    BareLoop(const std::vector<SharedMesh>& meshes, std::vector<glm::mat4> models, const glm::mat4& viewProjection,
             const Image& atlas, const std::vector<GlyphDraw>& glyphs, int width, int height);
    ~BareLoop();
    BareLoop(const BareLoop&) = delete;
    BareLoop& operator=(const BareLoop&) = delete;

    // Draws one frame and waits for it.
    void Frame();

  private:
    std::vector<SharedMesh> meshes_;
    std::vector<glm::mat4> models_;
    glm::mat4 viewProjection_;
    int width_, height_, quadCount_;
    unsigned fbo_ = 0, color_ = 0, depth_ = 0, quadVao_ = 0, quadBuffer_ = 0, texture_ = 0;
    unsigned meshProgram_ = 0, quadProgram_ = 0;
    int modelLocation_ = -1, viewProjectionLocation_ = -1;
    std::vector<unsigned> vaos_, buffers_;
};

}  // namespace Engine::Bench
