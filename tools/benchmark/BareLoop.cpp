/*
 * Draws a fixed set of meshes and glyph quads with direct GL calls, as the measure for the
 * engine's renderer. The constructor does the uploading once: an offscreen target, one vertex
 * array per mesh, a single buffer of ready clip-space quads and the atlas texture. Frame then
 * loops over the models, draws the quads in one call and waits for the GPU. Constructor, Frame and
 * destructor all need the same GL context current.
 */
#include "BareLoop.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdio>

#include "platform/render/CanvasTransform.h"

namespace Engine::Bench {
namespace {

// The attribute locations 0 to 2 are repeated as numbers in the vertex arrays below and must
// change together with them. mat3(uModel) keeps normals square to the surface only for rotation
// and even scale; the fragment shader restores their length.
const char* const kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec4 vColor;
void main() {
    vNormal = mat3(uModel) * aNormal;
    vColor = aColor;
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

// Light runs from 0.45 on faces turned away to 1.05 facing the sun, where the 8-bit target clips.
const char* const kMeshFragment = R"(#version 300 es
precision highp float;
in vec3 vNormal;
in vec4 vColor;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    float sun = max(dot(n, normalize(vec3(0.3, 0.8, -0.4))), 0.0);
    fragColor = vec4(vColor.rgb * (0.45 + 0.6 * sun), 1.0);
}
)";

const char* const kQuadVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition, 0.0, 1.0);
}
)";

const char* const kQuadFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

GLuint Program(const char* vs, const char* fs) {
    auto compile = [](GLenum type, const char* source) {
        GLuint s = glCreateShader(type);
        glShaderSource(s, 1, &source, nullptr);
        glCompileShader(s);
        GLint ok = 0;
        glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            char log[1024];
            glGetShaderInfoLog(s, sizeof log, nullptr, log);
            std::fprintf(stderr, "bare loop shader: %s\n", log);
        }
        return s;
    };
    GLuint p = glCreateProgram();
    GLuint v = compile(GL_VERTEX_SHADER, vs), f = compile(GL_FRAGMENT_SHADER, fs);
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // Deleting an attached shader only marks it; GL frees it together with the program.
    glDeleteShader(v);
    glDeleteShader(f);
    return p;
}

}  // namespace

// Keeps the meshes, as Frame reads their index counts, but only the number of glyphs: quads and
// atlas live on the GPU after this.
BareLoop::BareLoop(const std::vector<SharedMesh>& meshes, std::vector<glm::mat4> models,
                   const glm::mat4& viewProjection, const Image& atlas, const std::vector<GlyphDraw>& glyphs, int width,
                   int height)
    : meshes_(meshes),
      models_(std::move(models)),
      viewProjection_(viewProjection),
      width_(width),
      height_(height),
      quadCount_(static_cast<int>(glyphs.size())) {
    // Target.
    glGenFramebuffers(1, &fbo_);
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);

    // Meshes.
    vaos_.resize(meshes.size());
    // Two buffers per mesh: vertices at i * 2, indices at i * 2 + 1.
    buffers_.resize(meshes.size() * 2);
    glGenVertexArrays(static_cast<GLsizei>(vaos_.size()), vaos_.data());
    glGenBuffers(static_cast<GLsizei>(buffers_.size()), buffers_.data());
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        glBindVertexArray(vaos_[i]);
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[i * 2]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(meshes[i]->vertices.size() * sizeof(Vertex)),
                     meshes[i]->vertices.data(), GL_STATIC_DRAW);
        // The index buffer binding is stored in the bound vertex array, so the array must be bound
        // first; the vertex buffer is picked up by each glVertexAttribPointer call instead.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[i * 2 + 1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(meshes[i]->indices.size() * 4),
                     meshes[i]->indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, color)));
    }

    // Glyphs: positions straight in clip space, from the canvas as the painter maps it; texels to uv, rows from the
    // top.
    const CanvasTransform canvas = CanvasTransform::Fit(width, height);
    const float aw = static_cast<float>(atlas.width), ah = static_cast<float>(atlas.height);
    std::vector<float> quadData;
    quadData.reserve(glyphs.size() * 48);
    for (const GlyphDraw& g : glyphs) {
        const Rect p = canvas.ToPixel(g.rect);
        // Pixels 0 to width become -1 to 1, so x = 270 in a width of 1080 gives -0.5. y keeps its
        // direction, so y0 is the lower edge.
        const float x0 = p.x / static_cast<float>(width) * 2.0f - 1.0f;
        const float x1 = (p.x + p.w) / static_cast<float>(width) * 2.0f - 1.0f;
        const float y0 = p.y / static_cast<float>(height) * 2.0f - 1.0f;
        const float y1 = (p.y + p.h) / static_cast<float>(height) * 2.0f - 1.0f;
        const float u0 = g.region.x / aw, u1 = (g.region.x + g.region.w) / aw;
        // The first atlas row uploaded is v = 0, hence the smaller v goes to the upper edge.
        const float vTop = g.region.y / ah, vBottom = (g.region.y + g.region.h) / ah;
        const glm::vec4& c = g.color;
        // Two triangles sharing the diagonal from lower right to upper left; without an index
        // buffer those two corners are written twice.
        const float v[] = {x0, y0, u0, vBottom, c.r, c.g, c.b, c.a, x1, y0, u1, vBottom, c.r, c.g, c.b, c.a,
                           x0, y1, u0, vTop,    c.r, c.g, c.b, c.a, x0, y1, u0, vTop,    c.r, c.g, c.b, c.a,
                           x1, y0, u1, vBottom, c.r, c.g, c.b, c.a, x1, y1, u1, vTop,    c.r, c.g, c.b, c.a};
        quadData.insert(quadData.end(), std::begin(v), std::end(v));
    }
    glGenVertexArrays(1, &quadVao_);
    glGenBuffers(1, &quadBuffer_);
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quadData.size() * 4), quadData.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // 32 bytes is one vertex of eight floats, with the uv at byte 8 and the colour at byte 16.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 32, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 32, reinterpret_cast<void*>(8));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, 32, reinterpret_cast<void*>(16));
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlas.width, atlas.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 atlas.rgba.data());
    // Only level 0 is uploaded, and GL's default minifying filter wants mipmaps; without this line
    // the texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);

    meshProgram_ = Program(kMeshVertex, kMeshFragment);
    quadProgram_ = Program(kQuadVertex, kQuadFragment);
    modelLocation_ = glGetUniformLocation(meshProgram_, "uModel");
    viewProjectionLocation_ = glGetUniformLocation(meshProgram_, "uViewProjection");
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Sets depth, blending, programs and bindings anew each time, because another renderer may have
// changed them between two frames.
void BareLoop::Frame() {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, width_, height_);
    glClearColor(0.6f, 0.75f, 0.9f, 1.0f);
    glEnable(GL_DEPTH_TEST);
    // glClear obeys the depth mask, so a mask left off would keep the old depth values.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_BLEND);
    glUseProgram(meshProgram_);
    glUniformMatrix4fv(viewProjectionLocation_, 1, GL_FALSE, &viewProjection_[0][0]);
    for (std::size_t i = 0; i < models_.size(); ++i) {
        // The step of 7 mixes the meshes: with five of them the order is 0, 2, 4, 1, 3. The
        // benchmark gives the engine's objects the same sequence.
        const std::size_t m = i * 7 % meshes_.size();
        glBindVertexArray(vaos_[m]);
        glUniformMatrix4fv(modelLocation_, 1, GL_FALSE, &models_[i][0][0]);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(meshes_[m]->indices.size()), GL_UNSIGNED_INT, nullptr);
    }
    // Labels lie over the meshes whatever the depth, blended in buffer order.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(quadProgram_);
    glBindVertexArray(quadVao_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glDrawArrays(GL_TRIANGLES, 0, quadCount_ * 6);
    glBindVertexArray(0);
    // Waits until the GPU is done, so a time taken around Frame covers the drawing and not just
    // the queueing of commands.
    glFinish();
}

BareLoop::~BareLoop() {
    glDeleteProgram(meshProgram_);
    glDeleteProgram(quadProgram_);
    glDeleteVertexArrays(static_cast<GLsizei>(vaos_.size()), vaos_.data());
    glDeleteVertexArrays(1, &quadVao_);
    glDeleteBuffers(static_cast<GLsizei>(buffers_.size()), buffers_.data());
    glDeleteBuffers(1, &quadBuffer_);
    glDeleteTextures(1, &texture_);
    glDeleteTextures(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
    glDeleteFramebuffers(1, &fbo_);
}

}  // namespace Engine::Bench
