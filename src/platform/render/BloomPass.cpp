#include "platform/render/BloomPass.h"

#include <algorithm>

#include "platform/render/GlTexture.h"
#include "platform/render/RenderTarget.h"

namespace Engine {
namespace {

constexpr int kDownscale = 4;
// The glow is added over cells of this many small texels a side, and only over those that have any glow.
constexpr int kCell = 8;
// Picking out reads the middle two of a small texel's four pixels each way, the blur's farthest tap (7.13 texels out)
// reads the 8th texel, and adding back samples a pixel's two nearest texels: a glowing pixel reaches 37 pixels.
static_assert(BloomPass::kReach >= 37 && kDownscale == 4);

constexpr const char* kQuadVertex = R"(
layout(location = 0) in vec2 aPosition;
out vec2 vUv;
void main() {
    vUv = aPosition * 0.5 + 0.5;
    gl_Position = vec4(aPosition, 0.0, 1.0);
}
)";

// The four middle texels of the full picture under each small texel, so that no thin bright line is skipped: the
// small texel's centre lies on the corner they share, where one linearly filtered tap is their mean. Then the part
// above the threshold with a soft knee, so that the glow fades in rather than switching on.
constexpr const char* kBrightFragment = R"(
precision mediump float;
in vec2 vUv;
uniform sampler2D uSource;
uniform float uThreshold;
out vec4 outColor;
void main() {
    vec3 c = texture(uSource, vUv).rgb;
    float peak = max(c.r, max(c.g, c.b));
    float knee = 0.15;
    float soft = clamp(peak - uThreshold + knee, 0.0, 2.0 * knee);
    soft = soft * soft / (4.0 * knee + 1e-4);
    float weight = max(soft, peak - uThreshold) / max(peak, 1e-4);
    outColor = vec4(c * weight, 1.0);
}
)";

// Seventeen texels of a Gaussian (sigma 2.4 texels) in nine taps, by linear sampling between pairs of texels. It is
// the nine-texel Gaussian (sigma 1.7) applied twice, in one pass: every pass of the glow waits for the one before it
// to be drawn whole, which in software GL costs more than the taps.
constexpr const char* kBlurFragment = R"(
precision mediump float;
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uStep;
out vec4 outColor;
void main() {
    vec3 c = texture(uSource, vUv).rgb * 0.1632286;
    c += texture(uSource, vUv + uStep * 1.4394780).rgb * 0.2686633;
    c += texture(uSource, vUv - uStep * 1.4394780).rgb * 0.2686633;
    c += texture(uSource, vUv + uStep * 3.3558404).rgb * 0.1213806;
    c += texture(uSource, vUv - uStep * 3.3558404).rgb * 0.1213806;
    c += texture(uSource, vUv + uStep * 5.2608213).rgb * 0.0263258;
    c += texture(uSource, vUv - uStep * 5.2608213).rgb * 0.0263258;
    c += texture(uSource, vUv + uStep * 7.1304348).rgb * 0.0020161;
    c += texture(uSource, vUv - uStep * 7.1304348).rgb * 0.0020161;
    outColor = vec4(c, 1.0);
}
)";

constexpr const char* kAddFragment = R"(
precision mediump float;
in vec2 vUv;
uniform sampler2D uSource;
uniform float uIntensity;
out vec4 outColor;
void main() {
    outColor = vec4(texture(uSource, vUv).rgb * uIntensity, 1.0);
}
)";

GLuint TextureOf(const RenderTarget& target) {
    return static_cast<const GlTexture&>(*target.ColorTexture()).Id();
}

}  // namespace

BloomPass::BloomPass() {
    bright_ = Gl::BuildProgramOrLog("bloom bright", kQuadVertex, kBrightFragment);
    blur_ = Gl::BuildProgramOrLog("bloom blur", kQuadVertex, kBlurFragment);
    add_ = Gl::BuildProgramOrLog("bloom add", kQuadVertex, kAddFragment);
    static constexpr float kCorners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    quad_ = Gl::MakeVertexArray();
    vertices_ = Gl::MakeBuffer();
    glBindVertexArray(quad_.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Id());
    glBufferData(GL_ARRAY_BUFFER, sizeof(kCorners), kCorners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    cellVao_ = Gl::MakeVertexArray();
    cellVertices_ = Gl::MakeBuffer();
    glBindVertexArray(cellVao_.Id());
    glBindBuffer(GL_ARRAY_BUFFER, cellVertices_.Id());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindVertexArray(0);
}

BloomPass::~BloomPass() = default;

bool BloomPass::Ready() const {
    return bright_ && blur_ && add_;
}

void BloomPass::Resize(int width, int height) {
    if (width == width_ && height == height_ && half_[0] && half_[1]) return;
    width_ = width;
    height_ = height;
    const int w = std::max(1, width / kDownscale);
    const int h = std::max(1, height / kDownscale);
    half_[0] = RenderTarget::Create(w, h);
    half_[1] = RenderTarget::Create(w, h);
}

void BloomPass::DrawQuad() const {
    glBindVertexArray(quad_.Id());
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(0);
}

bool BloomPass::GlowingCells(const RenderTarget& glow, const std::vector<glm::ivec4>& covered) {
    // The blurred glow is small: read back, it tells which parts of the picture get any. A texel of zero adds
    // nothing, so a cell whose texels and their neighbours (which its pixels' filtered samples reach) are all zero
    // is left out, and the picture is the same as with the glow added over the whole.
    const int w = glow.Width(), h = glow.Height();
    texels_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, texels_.data());
    const int columns = (w + kCell - 1) / kCell, rows = (h + kCell - 1) / kCell;
    lit_.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), 0);
    const std::uint8_t* texel = texels_.data();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x, texel += 4) {
            if ((texel[0] | texel[1] | texel[2]) == 0) continue;
            const int c0 = std::max(x - 1, 0) / kCell, c1 = std::min(x + 1, w - 1) / kCell;
            const int r0 = std::max(y - 1, 0) / kCell, r1 = std::min(y + 1, h - 1) / kCell;
            for (int r = r0; r <= r1; ++r)
                for (int c = c0; c <= c1; ++c) lit_[static_cast<std::size_t>(r * columns + c)] = 1;
        }
    // A cell that lies wholly under something opaque gets nothing: it would not show.
    for (int r = 0; r < rows && !covered.empty(); ++r)
        for (int c = 0; c < columns; ++c) {
            std::uint8_t& cell = lit_[static_cast<std::size_t>(r * columns + c)];
            if (!cell) continue;
            const int x0 = c * kCell * width_ / w, x1 = std::min(c + 1, columns) * kCell * width_ / w;
            const int y0 = r * kCell * height_ / h, y1 = (r + 1) * kCell * height_ / h;
            for (const glm::ivec4& hide : covered)
                if (x0 >= hide.x && y0 >= hide.y && std::min(x1, width_) <= hide.z && std::min(y1, height_) <= hide.w) {
                    cell = 0;
                    break;
                }
        }
    // Each row's runs of glowing cells as one quad, in the picture's clip space.
    cellCorners_.clear();
    auto clip = [](int cells, int size) {
        return std::min(static_cast<float>(cells * kCell) / static_cast<float>(size), 1.0f) * 2.0f - 1.0f;
    };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns;) {
            if (!lit_[static_cast<std::size_t>(r * columns + c)]) {
                ++c;
                continue;
            }
            int end = c + 1;
            while (end < columns && lit_[static_cast<std::size_t>(r * columns + end)]) ++end;
            const float x0 = clip(c, w), x1 = clip(end, w), y0 = clip(r, h), y1 = clip(r + 1, h);
            const float corners[] = {x0, y0, x1, y0, x0, y1, x0, y1, x1, y0, x1, y1};
            cellCorners_.insert(cellCorners_.end(), std::begin(corners), std::end(corners));
            c = end;
        }
    return !cellCorners_.empty();
}

void BloomPass::Apply(RenderTarget& target, float threshold, float intensity, const std::vector<glm::ivec4>& covered) {
    if (!Ready()) return;
    Resize(target.Width(), target.Height());
    if (!half_[0] || !half_[1]) return;
    RenderTarget& a = *half_[0];
    RenderTarget& b = *half_[1];
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glActiveTexture(GL_TEXTURE0);

    a.Bind();
    glUseProgram(bright_.Id());
    glUniform1i(glGetUniformLocation(bright_.Id(), "uSource"), 0);
    glUniform1f(glGetUniformLocation(bright_.Id(), "uThreshold"), threshold);
    glBindTexture(GL_TEXTURE_2D, TextureOf(target));
    DrawQuad();

    glUseProgram(blur_.Id());
    glUniform1i(glGetUniformLocation(blur_.Id(), "uSource"), 0);
    const GLint step = glGetUniformLocation(blur_.Id(), "uStep");
    // Across, then down.
    b.Bind();
    glUniform2f(step, 1.0f / static_cast<float>(a.Width()), 0.0f);
    glBindTexture(GL_TEXTURE_2D, TextureOf(a));
    DrawQuad();
    a.Bind();
    glUniform2f(step, 0.0f, 1.0f / static_cast<float>(a.Height()));
    glBindTexture(GL_TEXTURE_2D, TextureOf(b));
    DrawQuad();

    const bool glowing = GlowingCells(a, covered);
    target.Bind();
    if (glowing) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE);
        glUseProgram(add_.Id());
        glUniform1i(glGetUniformLocation(add_.Id(), "uSource"), 0);
        glUniform1f(glGetUniformLocation(add_.Id(), "uIntensity"), intensity);
        glBindTexture(GL_TEXTURE_2D, TextureOf(a));
        glBindVertexArray(cellVao_.Id());
        glBindBuffer(GL_ARRAY_BUFFER, cellVertices_.Id());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(cellCorners_.size() * sizeof(float)), cellCorners_.data(),
                     GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(cellCorners_.size() / 2));
        glBindVertexArray(0);
    }

    glDisable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glUseProgram(0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace Engine
