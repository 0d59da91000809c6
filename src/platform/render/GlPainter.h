#pragma once

#include <vector>

#include "platform/render/CanvasTransform.h"
#include "platform/render/ClipStack.h"
#include "platform/render/Gl.h"
#include "platform/render/Painter.h"

namespace Engine {

// Draws widgets on GL. Everything between Begin and End goes into one vertex stream; it is only sent when the
// texture, the clip or the kind of quad (a sprite or a shape) changes, so a screen of labels from one atlas costs a
// draw call or two. Rounded corners are anti-aliased by a distance function in the shapes' shader rather than by
// geometry.
class GlPainter final : public Painter {
  public:
    GlPainter();
    bool Ready() const { return static_cast<bool>(programs_[kSprites]); }

    // Draws onto the framebuffer that is bound, of that pixel size.
    void Begin(int width, int height);
    void End();
    const CanvasTransform& Transform() const { return transform_; }
    int DrawCalls() const { return drawCalls_; }

    void FillRect(const Rect& rect, const glm::vec4& color, float cornerRadius = 0.0f) override;
    void StrokeRect(const Rect& rect, const glm::vec4& color, float width, float cornerRadius = 0.0f) override;
    void DrawSprite(const Sprite& sprite, const Rect& rect, const glm::vec4& tint, bool sliced = false) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;
    void PushRotation(float degrees, glm::vec2 pivot) override;
    void PopRotation() override;

  private:
    struct PainterVertex {
        glm::vec2 position;  // pixels
        glm::vec2 uv;
        glm::vec4 color;
        glm::vec2 local;  // pixels from the centre of the shape
        glm::vec2 half;   // half the shape's size in pixels
        glm::vec2 shape;  // corner radius and stroke width in pixels; stroke 0 fills
    };

    void Shape(const Rect& rect, const glm::vec4& color, float radius, float stroke);
    void Quad(const Rect& pixels, const glm::vec4& uv, const glm::vec4& color, const Rect& shapePixels, float radius,
              float stroke);
    void Use(int kind, unsigned texture);
    void ApplyClip();
    void Flush();

    static constexpr int kSprites = 0;
    static constexpr int kShapes = 1;
    Gl::Program programs_[2];
    GLint viewportLocations_[2] = {-1, -1};
    Gl::VertexArray vao_;
    Gl::Buffer vertexBuffer_;
    Gl::Buffer indexBuffer_;
    CanvasTransform transform_;
    ClipStack clips_;
    // In pixels: the picture, and the part of it that the clips leave.
    Rect screen_;
    Rect visible_;
    // Each turn pushed so far, composed: pixels to pixels.
    std::vector<glm::mat3> turns_;
    std::vector<PainterVertex> vertices_;
    unsigned texture_ = 0;
    int kind_ = kShapes;
    unsigned white_ = 0;
    int drawCalls_ = 0;
    bool drawing_ = false;
};

}  // namespace Engine
