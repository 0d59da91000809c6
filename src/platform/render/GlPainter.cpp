#include "platform/render/GlPainter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/render/GlTexture.h"
#include "platform/render/NineSlice.h"
#include "platform/render/TextureLoader.h"

namespace Engine {
namespace {

constexpr std::size_t kMaxQuads = 16000;  // indices are 16 bits

// Two programs share one vertex layout: sprites only sample their texture, and shapes (a corner radius of zero or
// more) work out their coverage from the signed distance to a rounded rectangle, one pixel of soft edge, in plain
// colour. Software GL runs both sides of a branch, so one program for both would pay for a texture sample and the
// distance on every pixel of either.
const char* const kSpriteVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uViewport;
out vec2 vUv;
flat out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uViewport * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kSpriteFragment = R"(
in vec2 vUv;
flat in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

const char* const kShapeVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec2 aHalf;
layout(location = 5) in vec2 aShape;
uniform vec2 uViewport;
flat out vec4 vColor;
out vec2 vLocal;
flat out vec2 vHalf;
flat out vec2 vShape;
void main() {
    vColor = aColor;
    vLocal = aLocal;
    vHalf = aHalf;
    vShape = aShape;
    gl_Position = vec4(aPosition / uViewport * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kShapeFragment = R"(
flat in vec4 vColor;
in vec2 vLocal;
flat in vec2 vHalf;
flat in vec2 vShape;
out vec4 fragColor;
void main() {
    float r = vShape.x;
    vec2 q = abs(vLocal) - vHalf + r;
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
    float coverage = clamp(0.5 - d, 0.0, 1.0);
    if (vShape.y > 0.0) coverage *= clamp(0.5 + d + vShape.y, 0.0, 1.0);
    fragColor = vec4(vColor.rgb, vColor.a * coverage);
}
)";

}  // namespace

GlPainter::GlPainter() {
    programs_[kSprites] = Gl::BuildProgramOrLog("painter sprites", kSpriteVertex, kSpriteFragment);
    programs_[kShapes] = Gl::BuildProgramOrLog("painter shapes", kShapeVertex, kShapeFragment);
    if (!programs_[kSprites] || !programs_[kShapes]) {
        programs_[kSprites].Reset();
        return;
    }
    for (int i = 0; i < 2; ++i) viewportLocations_[i] = glGetUniformLocation(programs_[i].Id(), "uViewport");
    glUseProgram(programs_[kSprites].Id());
    glUniform1i(glGetUniformLocation(programs_[kSprites].Id(), "uTexture"), 0);

    std::vector<std::uint16_t> indices;
    indices.reserve(kMaxQuads * 6);
    for (std::size_t q = 0; q < kMaxQuads; ++q) {
        const auto v = static_cast<std::uint16_t>(q * 4);
        for (std::uint16_t i : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<std::uint16_t>(v + i));
    }
    vao_ = Gl::MakeVertexArray();
    vertexBuffer_ = Gl::MakeBuffer();
    indexBuffer_ = Gl::MakeBuffer();
    glBindVertexArray(vao_.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2), indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.Id());
    const auto stride = static_cast<GLsizei>(sizeof(PainterVertex));
    auto attribute = [&](GLuint location, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, offsetof(PainterVertex, position));
    attribute(1, 2, offsetof(PainterVertex, uv));
    attribute(2, 4, offsetof(PainterVertex, color));
    attribute(3, 2, offsetof(PainterVertex, local));
    attribute(4, 2, offsetof(PainterVertex, half));
    attribute(5, 2, offsetof(PainterVertex, shape));
    glBindVertexArray(0);
    vertices_.reserve(4096);
}

void GlPainter::Begin(int width, int height) {
    transform_ = CanvasTransform::Fit(width, height);
    clips_.Clear();
    turns_.clear();
    vertices_.clear();
    drawCalls_ = 0;
    screen_ = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    visible_ = screen_;
    drawing_ = Ready();
    if (!drawing_) return;
    if (auto* white = dynamic_cast<GlTexture*>(WhiteTexture().get())) white_ = white->Id();
    texture_ = white_;
    kind_ = kShapes;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (int i = 0; i < 2; ++i) {
        glUseProgram(programs_[i].Id());
        glUniform2f(viewportLocations_[i], static_cast<float>(width), static_cast<float>(height));
    }
    glBindVertexArray(vao_.Id());
}

void GlPainter::End() {
    if (!drawing_) return;
    Flush();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    drawing_ = false;
}

void GlPainter::FillRect(const Rect& rect, const glm::vec4& color, float cornerRadius) {
    Shape(rect, color, cornerRadius, 0.0f);
}

void GlPainter::StrokeRect(const Rect& rect, const glm::vec4& color, float width, float cornerRadius) {
    if (width > 0.0f) Shape(rect, color, cornerRadius, width);
}

void GlPainter::Shape(const Rect& rect, const glm::vec4& color, float radius, float stroke) {
    // Nothing to see costs no pixels: a clear colour is not drawn.
    if (!drawing_ || rect.w <= 0.0f || rect.h <= 0.0f || color.a <= 0.0f) return;
    Use(kShapes, white_);
    const Rect shape = transform_.ToPixel(rect);
    // One pixel more all round, so that the soft edge has room.
    const Rect grown{shape.x - 1.0f, shape.y - 1.0f, shape.w + 2.0f, shape.h + 2.0f};
    const float r = std::clamp(radius * transform_.scale, 0.0f, std::min(shape.w, shape.h) * 0.5f);
    const float width = stroke > 0.0f ? std::max(stroke * transform_.scale, 0.5f) : 0.0f;
    if (width > 0.0f) {
        // A stroke covers nothing further inside than its width from the rim (and the corners' radius): that hole
        // is left out, in whole pixels, and the band around it is drawn as four quads that meet without overlap.
        const float inset = std::max(r, width + 0.5f) + 1.0f;
        const float x0 = std::ceil(shape.x + inset), x1 = std::floor(shape.x + shape.w - inset);
        const float y0 = std::ceil(shape.y + inset), y1 = std::floor(shape.y + shape.h - inset);
        if (x1 - x0 >= 8.0f && y1 - y0 >= 8.0f) {
            const float right = grown.x + grown.w, top = grown.y + grown.h;
            Quad({grown.x, grown.y, grown.w, y0 - grown.y}, {0, 0, 1, 1}, color, shape, r, width);
            Quad({grown.x, y1, grown.w, top - y1}, {0, 0, 1, 1}, color, shape, r, width);
            Quad({grown.x, y0, x0 - grown.x, y1 - y0}, {0, 0, 1, 1}, color, shape, r, width);
            Quad({x1, y0, right - x1, y1 - y0}, {0, 0, 1, 1}, color, shape, r, width);
            return;
        }
    }
    Quad(grown, {0, 0, 1, 1}, color, shape, r, width);
}

void GlPainter::DrawSprite(const Sprite& sprite, const Rect& rect, const glm::vec4& tint, bool sliced) {
    if (!drawing_ || rect.w <= 0.0f || rect.h <= 0.0f || tint.a <= 0.0f) return;
    auto* texture = dynamic_cast<const GlTexture*>(sprite.texture.get());
    if (!texture) texture = dynamic_cast<const GlTexture*>(PlaceholderTexture().get());
    if (!texture) return;
    Use(kSprites, texture->Id());
    const float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
    Rect region = sprite.region;
    if (region.w <= 0.0f || region.h <= 0.0f) region = {0, 0, tw, th};
    // Texel rectangle (y down) to u0, v of the top edge, u1, v of the bottom edge.
    auto uvOf = [&](const Rect& t) {
        glm::vec4 uv{t.x / tw, t.y / th, (t.x + t.w) / tw, (t.y + t.h) / th};
        if (texture->FlippedY()) uv = {uv.x, 1.0f - uv.y, uv.z, 1.0f - uv.w};
        return uv;
    };
    const bool hasBorder = sprite.border != glm::vec4(0.0f);
    if (!sliced || !hasBorder) {
        const Rect pixels = transform_.ToPixel(rect);
        Quad(pixels, uvOf(region), tint, pixels, -1.0f, 0.0f);
        return;
    }
    std::array<SlicePiece, 9> pieces;
    const int count = NineSlice(rect, region, sprite.border, pieces);
    for (int i = 0; i < count; ++i) {
        const Rect pixels = transform_.ToPixel(pieces[static_cast<std::size_t>(i)].target);
        Quad(pixels, uvOf(pieces[static_cast<std::size_t>(i)].texels), tint, pixels, -1.0f, 0.0f);
    }
}

void GlPainter::Quad(const Rect& p, const glm::vec4& uv, const glm::vec4& color, const Rect& shapePixels, float radius,
                     float stroke) {
    // A quad wholly outside the screen or the clip (the rows of a list scrolled away) is left out; a turned one is
    // drawn, as its corners move.
    if (turns_.empty() && (p.x >= visible_.x + visible_.w || p.x + p.w <= visible_.x ||
                           p.y >= visible_.y + visible_.h || p.y + p.h <= visible_.y))
        return;
    if (vertices_.size() / 4 >= kMaxQuads) Flush();
    const glm::vec2 center = shapePixels.Center();
    const glm::vec2 half{shapePixels.w * 0.5f, shapePixels.h * 0.5f};
    const glm::vec2 shape{radius, stroke};
    // Bottom left, bottom right, top left, top right; uv.y is the top edge's v and uv.w the bottom's.
    const glm::vec2 corners[4] = {{p.x, p.y}, {p.x + p.w, p.y}, {p.x, p.y + p.h}, {p.x + p.w, p.y + p.h}};
    const glm::vec2 uvs[4] = {{uv.x, uv.w}, {uv.z, uv.w}, {uv.x, uv.y}, {uv.z, uv.y}};
    // A turned quad keeps its own corner coordinates, so rounded corners and strokes turn with it.
    const glm::mat3* turn = turns_.empty() ? nullptr : &turns_.back();
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 at = turn ? glm::vec2(*turn * glm::vec3(corners[i], 1.0f)) : corners[i];
        vertices_.push_back({at, uvs[i], color, corners[i] - center, half, shape});
    }
}

void GlPainter::PushRotation(float degrees, glm::vec2 pivot) {
    const glm::vec2 p = transform_.ToPixel(pivot);
    const float a = glm::radians(degrees);
    const float c = std::cos(a), s = std::sin(a);
    // Columns: translate to the pivot, turn, translate back.
    const glm::mat3 turn(glm::vec3(c, s, 0.0f), glm::vec3(-s, c, 0.0f),
                         glm::vec3(p.x - c * p.x + s * p.y, p.y - s * p.x - c * p.y, 1.0f));
    turns_.push_back(turns_.empty() ? turn : turns_.back() * turn);
}

void GlPainter::PopRotation() {
    if (!turns_.empty()) turns_.pop_back();
}

void GlPainter::Use(int kind, unsigned texture) {
    // Shapes sample nothing: any texture serves them.
    if (kind == kind_ && (kind == kShapes || texture == texture_)) return;
    Flush();
    kind_ = kind;
    texture_ = texture;
}

void GlPainter::PushClip(const Rect& rect) {
    if (!drawing_) return;
    Flush();
    clips_.Push(rect);
    ApplyClip();
}

void GlPainter::PopClip() {
    if (!drawing_) return;
    Flush();
    clips_.Pop();
    ApplyClip();
}

void GlPainter::ApplyClip() {
    if (clips_.Empty()) {
        glDisable(GL_SCISSOR_TEST);
        visible_ = screen_;
        return;
    }
    const Rect p = transform_.ToPixel(clips_.Current());
    const auto x0 = static_cast<GLint>(std::floor(p.x + 0.5f)), y0 = static_cast<GLint>(std::floor(p.y + 0.5f));
    const auto x1 = static_cast<GLint>(std::floor(p.x + p.w + 0.5f));
    const auto y1 = static_cast<GLint>(std::floor(p.y + p.h + 0.5f));
    glEnable(GL_SCISSOR_TEST);
    glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
    visible_ = {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(std::max(0, x1 - x0)),
                static_cast<float>(std::max(0, y1 - y0))};
}

void GlPainter::Flush() {
    if (vertices_.empty()) return;
    glUseProgram(programs_[kind_].Id());
    if (kind_ == kSprites) {
        // Bound here rather than when the texture changes: a glyph page or an image created or updated while
        // painting binds its own texture, and the quads queued before it must still sample theirs.
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(PainterVertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    ++drawCalls_;
    vertices_.clear();
}

}  // namespace Engine
