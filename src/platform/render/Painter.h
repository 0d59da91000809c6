#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A rectangle on the canvas: origin at the bottom left, y up, in canvas units (the canvas is 1080 x 1920).
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;

    bool Contains(glm::vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    glm::vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
};

// An image on the GPU. Made by the renderer from an RGBA bitmap or a resource path.
class Texture {
  public:
    virtual ~Texture() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
};
using SharedTexture = std::shared_ptr<Texture>;

// An RGBA bitmap on the CPU, rows from the top, 4 bytes a pixel, straight alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// Made by the renderer; nothing while no graphics device exists (logic tests run without one).
SharedTexture CreateTexture(const Image& image, bool smooth = true);
// Replaces a region of a texture (glyph atlases grow this way); x, y from the top left.
void UpdateTexture(Texture& texture, const Image& part, int x, int y);

// A region of a texture, in texels: icons, glyphs and sprites live in atlases.
struct Sprite {
    SharedTexture texture;
    Rect region;             // texels, origin at the top left of the texture
    glm::vec4 border{0.0f};  // left, bottom, right, top in texels, for nine-slice drawing
};

// What widgets draw with. The renderer implements it; tests may record the calls.
class Painter {
  public:
    virtual ~Painter() = default;
    virtual void FillRect(const Rect& rect, const glm::vec4& color, float cornerRadius = 0.0f) = 0;
    virtual void StrokeRect(const Rect& rect, const glm::vec4& color, float width, float cornerRadius = 0.0f) = 0;
    // Nine-slice when the sprite has a border and `sliced` is on; otherwise stretched.
    virtual void DrawSprite(const Sprite& sprite, const Rect& rect, const glm::vec4& tint, bool sliced = false) = 0;
    // Clips everything drawn until the matching PopClip; clips nest by intersection.
    virtual void PushClip(const Rect& rect) = 0;
    virtual void PopClip() = 0;
    // Turns everything drawn until the matching PopRotation by `degrees` counter-clockwise (y up) about a canvas point;
    // turns nest. A painter that cannot turn draws upright.
    virtual void PushRotation(float /*degrees*/, glm::vec2 /*pivot*/) {}
    virtual void PopRotation() {}
};

}  // namespace Engine
