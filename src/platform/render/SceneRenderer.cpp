#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/GlTexture.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SceneShaders.h"
#include "platform/render/TextureLoader.h"

namespace Engine {
namespace {

constexpr int kInstanceFloats = 24;  // model rows 12, tint 4, emission 4, extra 4
constexpr GLuint kInstanceAttributes = 6;
constexpr GLsizei kInstanceStride = kInstanceFloats * sizeof(float);
// Blobs of this radius and wider are drawn together in one pass, at most this many of them.
constexpr float kWideBlobRadius = 6.0f;
constexpr std::size_t kWideBlobsAtMost = 8;
// Their grid's cells are about this wide, and there are at most this many along a side.
constexpr float kWideBlobCell = 2.0f;
constexpr int kWideBlobCellsAtMost = 64;

GLuint TextureId(const SharedTexture& texture) {
    auto* gl = dynamic_cast<const GlTexture*>(texture.get());
    return gl ? gl->Id() : 0;
}

// A quad's corners at location 0, and per instance two attributes at locations 1 and 2 of `first` and `second`
// floats, packed one after the other.
Gl::VertexArray InstancedQuad(GLuint corners, GLuint instances, GLint first, GLint second) {
    Gl::VertexArray vao = Gl::MakeVertexArray();
    glBindVertexArray(vao.Id());
    glBindBuffer(GL_ARRAY_BUFFER, corners);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    const auto stride = static_cast<GLsizei>(static_cast<std::size_t>(first + second) * sizeof(float));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, first, GL_FLOAT, GL_FALSE, stride, nullptr);
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, second, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(static_cast<std::size_t>(first) * sizeof(float)));
    glVertexAttribDivisor(2, 1);
    return vao;
}

float MaxScale(const glm::mat4& m) {
    return std::sqrt(std::max({glm::dot(glm::vec3(m[0]), glm::vec3(m[0])), glm::dot(glm::vec3(m[1]), glm::vec3(m[1])),
                               glm::dot(glm::vec3(m[2]), glm::vec3(m[2]))}));
}

}  // namespace

SceneView SceneView::FromCamera(const Camera& camera, float aspect) {
    SceneView v;
    v.view = camera.ViewMatrix();
    v.projection = camera.ProjectionMatrix(aspect);
    v.position = camera.Owner().Position();
    v.right = camera.Owner().Right();
    v.up = camera.Owner().Up();
    v.forward = camera.Owner().Forward();
    v.cullingMask = camera.CullingMask();
    v.sight = camera.Sight();
    return v;
}

SceneRenderer::SceneRenderer() {
    using namespace SceneShaders;
    const std::string texturedVertex = std::string("#define TEXTURED\n") + kMeshVertex;
    const std::string texturedFragment = std::string("#define TEXTURED\n") + kMeshFragment;
    const std::string outlineVertex = std::string("#define OUTLINE\n") + kMeshVertex;
    const std::string cutFragment = std::string("#define CUTAWAY\n") + kMeshFragment;
    mesh_[0].program = Gl::BuildProgramOrLog("mesh", kMeshVertex, kMeshFragment);
    mesh_[1].program = Gl::BuildProgramOrLog("textured mesh", texturedVertex.c_str(), texturedFragment.c_str());
    mesh_[2].program = Gl::BuildProgramOrLog("outline", outlineVertex.c_str(), kMeshFragment);
    mesh_[3].program = Gl::BuildProgramOrLog("cut-away mesh", kMeshVertex, cutFragment.c_str());
    sky_ = Gl::BuildProgramOrLog("sky", kSkyVertex, kSkyFragment);
    shadow_ = Gl::BuildProgramOrLog("shadow", kShadowVertex, kShadowFragment);
    shadowField_ = Gl::BuildProgramOrLog("shadow field", kShadowFieldVertex, kShadowFieldFragment);
    particle_ = Gl::BuildProgramOrLog("particle", kParticleVertex, kParticleFragment);
    if (!mesh_[0].program || !mesh_[1].program || !mesh_[2].program || !mesh_[3].program || !sky_ || !shadow_ ||
        !shadowField_ || !particle_) {
        mesh_[0].program.Reset();
        return;
    }
    for (MeshProgram& m : mesh_) {
        const GLuint p = m.program.Id();
        m.viewProjection = glGetUniformLocation(p, "uViewProjection");
        m.meshCenter = glGetUniformLocation(p, "uMeshCenter");
        m.sunDirection = glGetUniformLocation(p, "uSunDirection");
        m.sunColor = glGetUniformLocation(p, "uSunColor");
        m.skyAmbient = glGetUniformLocation(p, "uSkyAmbient");
        m.groundAmbient = glGetUniformLocation(p, "uGroundAmbient");
        m.fillDirection = glGetUniformLocation(p, "uFillDirection");
        m.fillColor = glGetUniformLocation(p, "uFillColor");
        m.fogColor = glGetUniformLocation(p, "uFogColor");
        m.fog = glGetUniformLocation(p, "uFog");
        m.texture = glGetUniformLocation(p, "uTexture");
        m.screenDir = glGetUniformLocation(p, "uScreenDir");
        m.sight = glGetUniformLocation(p, "uSight");
    }

    emptyVao_ = Gl::MakeVertexArray();
    quad_ = Gl::MakeBuffer();
    instances_ = Gl::MakeBuffer();
    shadowInstances_ = Gl::MakeBuffer();
    particleInstances_ = Gl::MakeBuffer();
    const float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glBindBuffer(GL_ARRAY_BUFFER, quad_.Id());
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);

    // Shadows: the blob (centre and radius) and its opacity per instance, on an octagon round the blob's circle: the
    // corners of a square would only cost pixels that the blob leaves as they are.
    float octagon[16];
    const float reach = 1.0f / std::cos(glm::radians(22.5f));
    for (int k = 0; k < 8; ++k) {
        const float angle = glm::radians(22.5f + 45.0f * static_cast<float>(k));
        octagon[2 * k] = reach * std::cos(angle);
        octagon[2 * k + 1] = reach * std::sin(angle);
    }
    octagon_ = Gl::MakeBuffer();
    glBindBuffer(GL_ARRAY_BUFFER, octagon_.Id());
    glBufferData(GL_ARRAY_BUFFER, sizeof octagon, octagon, GL_STATIC_DRAW);
    shadowVao_ = InstancedQuad(octagon_.Id(), shadowInstances_.Id(), 4, 1);
    // Particles: centre and size, and colour per instance.
    particleVao_ = InstancedQuad(quad_.Id(), particleInstances_.Id(), 4, 4);
    glBindVertexArray(0);
}

void SceneRenderer::Draw(const std::vector<MeshRenderer*>& renderers, const std::vector<ParticleSystem*>& particles,
                         const SceneView& view, const SceneOptions& options) {
    stats_ = {};
    if (!Ready()) return;

    time_ = static_cast<float>(Clock::Time());
    white_ = TextureId(WhiteTexture());

    // Planes of the view volume, from the rows of the combined matrix; a point is inside when all are >= 0.
    const glm::mat4 m = view.projection * view.view;
    auto row = [&](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    planes_ = {row(3) + row(0), row(3) - row(0), row(3) + row(1), row(3) - row(1), row(3) + row(2), row(3) - row(2)};
    for (auto& plane : planes_) plane /= glm::length(glm::vec3(plane));
    // Where the eye is and how far from it the near plane reaches, for the back faces that need not be drawn.
    eye_ = glm::vec3(glm::inverse(view.view)[3]);
    const glm::mat4 unproject = glm::inverse(view.projection);
    nearReach_ = 0.0f;
    for (const glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(-1, 1), glm::vec2(1, 1)}) {
        const glm::vec4 p = unproject * glm::vec4(corner, -1.0f, 1.0f);
        nearReach_ = std::max(nearReach_, glm::length(glm::vec3(p) / p.w));
    }
    // Meshes wind counter-clockwise round the outward side by the right-hand rule (as IsClosedOutwards reckons it);
    // on the screen that comes out clockwise where the eye looks along +z, as the cameras do, or where the view
    // mirrors.
    const bool alongPlusZ = view.projection[2][2] > 0.0f;
    const bool mirrored =
        (glm::determinant(glm::mat3(view.view)) < 0.0f) != (view.projection[0][0] * view.projection[1][1] < 0.0f);
    frontFace_ = alongPlusZ != mirrored ? GL_CW : GL_CCW;

    if (options.clear) {
        glClearColor(options.clearColor.r, options.clearColor.g, options.clearColor.b, options.clearColor.a);
        glClearDepthf(1.0f);
        glDepthMask(GL_TRUE);
        // With the sky, every pixel gets its colour from a mesh or the sky but those under the opaque widgets, which
        // alone need clearing (in software GL a clear costs about as much for the colour as for the depth).
        glClear(options.sky ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (options.hidden && !options.hidden->empty()) {
            glEnable(GL_SCISSOR_TEST);
            glClearDepthf(0.0f);
            for (const glm::ivec4& r : *options.hidden) {
                glScissor(r.x, r.y, r.z - r.x, r.w - r.y);
                glClear(options.sky ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);
            }
            glClearDepthf(1.0f);
            glDisable(GL_SCISSOR_TEST);
        }
    }
    Collect(renderers, view, options);
    CollectRims(view);
    UploadInstances();

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    for (const MeshProgram& program : mesh_) SetMeshUniforms(program, view, options);
    SetSight(view);
    DrawBatches(opaque_, false, false, 0);
    // The sky before the outlines: their rims write no depth and would vanish behind it.
    if (options.sky) DrawSky(view, options.hidden);
    if (!outlined_.empty()) {
        // The hull first without depth, then the mesh over it: only the rim beyond the silhouette stays.
        glDepthMask(GL_FALSE);
        DrawBatches(outlined_, true, false, 0);
        glDepthMask(GL_TRUE);
        DrawBatches(outlined_, false, false, static_cast<std::uint32_t>(outlined_.size()));
    }

    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    if (options.shadows) DrawShadows(view, options);
    if (!transparent_.empty()) {
        DrawBatches(transparent_, false, true, 0);
    }
    DrawParticles(particles, view);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    if (!rimmed_.empty()) DrawRims();
    glBindVertexArray(0);
}

void SceneRenderer::CollectRims(const SceneView& view) {
    rimmed_.clear();
    for (int pass = 0; pass < 2; ++pass) {
        const bool seenThrough = pass == 0;
        for (const Outline* outline : Outline::Enabled()) {
            if ((outline->OutlineMode() == Outline::Mode::OutlineAll) != seenThrough) continue;
            for (const MeshRenderer* r : outline->Owner().GetComponentsInChildren<MeshRenderer>()) {
                if (!r->IsActiveAndEnabled()) continue;
                const int layer = r->Owner().Layer();
                if (layer < 0 || layer > 31 || !(view.cullingMask & (1u << layer))) continue;
                if (r->Material().alpha * r->Material().tint.a <= 0.001f) continue;
                GpuMesh* mesh = meshes_.Get(r->Mesh());
                if (!mesh) continue;
                const glm::vec3 center = glm::vec3(r->Owner().WorldMatrix() * glm::vec4(mesh->center, 1.0f));
                rimmed_.push_back(
                    {mesh, white_, glm::distance(center, view.position), r->CreationOrder(), r, 0, outline});
            }
        }
        if (seenThrough) rimmedAll_ = rimmed_.size();
    }
}

void SceneRenderer::WriteRimInstance(const Item& item, float shift) {
    // The outline program's record with the rim's colour, the mesh at its own size: a shift of 0 is the mask.
    const std::size_t at = instanceData_.size();
    WriteInstance(item, false);
    float* out = instanceData_.data() + at;
    const glm::vec4& color = item.rim->OutlineColor();
    out[12] = color.r, out[13] = color.g, out[14] = color.b, out[15] = color.a;
    // Unlit, with nothing added: the rim is its colour alone.
    std::fill(out + 16, out + 20, 0.0f);
    out[23] = shift;
}

void SceneRenderer::DrawRims() {
    // A mask of the meshes first, then the meshes again shifted on screen all round wherever the mask is not: what
    // remains is an even band around the whole model, in front of everything for the outlines that show through.
    const std::uint32_t shifted = static_cast<std::uint32_t>(rimmed_.size());
    const std::vector<Item> groups[2] = {
        std::vector<Item>(rimmed_.begin(), rimmed_.begin() + static_cast<std::ptrdiff_t>(rimmedAll_)),
        std::vector<Item>(rimmed_.begin() + static_cast<std::ptrdiff_t>(rimmedAll_), rimmed_.end())};
    const MeshProgram& program = mesh_[2];
    glUseProgram(program.program.Id());
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glDepthMask(GL_FALSE);
    for (int g = 0; g < 2; ++g) {
        if (groups[g].empty()) continue;
        if (g == 0)
            glDisable(GL_DEPTH_TEST);
        else
            glEnable(GL_DEPTH_TEST);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glStencilFunc(GL_ALWAYS, 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glUseProgram(program.program.Id());
        glUniform2f(program.screenDir, 0.0f, 0.0f);
        DrawBatches(groups[g], true, false, 0);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        // Each pixel of the band is written once: the first shift that reaches it marks it.
        glStencilFunc(GL_EQUAL, 0, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        glEnable(GL_BLEND);
        for (int k = 0; k < 8; ++k) {
            const float angle = glm::radians(45.0f * static_cast<float>(k));
            glUseProgram(program.program.Id());
            glUniform2f(program.screenDir, std::cos(angle), std::sin(angle));
            DrawBatches(groups[g], true, false, shifted);
        }
        glDisable(GL_BLEND);
    }
    glUseProgram(program.program.Id());
    glUniform2f(program.screenDir, 0.0f, 0.0f);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_STENCIL_TEST);
}

void SceneRenderer::Collect(const std::vector<MeshRenderer*>& renderers, const SceneView& view,
                            const SceneOptions& options) {
    opaque_.clear();
    outlined_.clear();
    transparent_.clear();
    shadowData_.clear();
    wideBlobs_.clear();
    const Atmosphere& air = Atmosphere::Current();
    for (const MeshRenderer* r : renderers) {
        const Object& owner = r->Owner();
        const int layer = owner.Layer();
        if (layer < 0 || layer > 31 || !(view.cullingMask & (1u << layer))) continue;
        const Material& material = r->Material();
        const float alpha = material.alpha * material.tint.a;
        if (alpha <= 0.001f) continue;
        GpuMesh* mesh = meshes_.Get(r->Mesh());
        if (!mesh) continue;
        const glm::mat4& model = owner.WorldMatrix();
        const glm::vec3 center = glm::vec3(model * glm::vec4(mesh->center, 1.0f));
        const float scale = MaxScale(model);
        const float radius = mesh->radius * scale;
        bool visible = true;
        for (const auto& plane : planes_)
            if (glm::dot(glm::vec3(plane), center) + plane.w < -radius) visible = false;

        if (options.shadows && material.castsShadow) {
            // Flat things (ground, water) cast none; others leave a blob that fades as they rise.
            const glm::vec3 extent = (mesh->boundsMax - mesh->boundsMin) * scale;
            const float footprint = std::max(extent.x, extent.z) * 0.5f;
            const float bottom = center.y - extent.y * 0.5f;
            const float height = bottom - air.groundHeight;
            const float reach = radius + footprint;
            if (extent.y > 0.05f * footprint && height > -extent.y && footprint > 0.0f) {
                const float fade = std::clamp(1.0f - std::max(height, 0.0f) / (footprint * 4.0f + 0.5f), 0.0f, 1.0f);
                glm::vec3 ground(center.x, air.groundHeight + 0.015f, center.z);
                bool seen = true;
                for (const auto& plane : planes_)
                    if (glm::dot(glm::vec3(plane), ground) + plane.w < -reach) seen = false;
                const float blob = footprint * 1.5f;
                const float opacity = air.shadowOpacity * alpha * fade;
                if (seen && fade > 0.0f && blob >= kWideBlobRadius && wideBlobs_.size() < kWideBlobsAtMost) {
                    wideBlobs_.emplace_back(ground.x, ground.z, blob, opacity);
                } else if (seen && fade > 0.0f) {
                    const float values[] = {ground.x, ground.y, ground.z, blob, opacity};
                    shadowData_.insert(shadowData_.end(), std::begin(values), std::end(values));
                }
            }
        }
        if (!visible) {
            ++stats_.objectsCulled;
            continue;
        }
        ++stats_.objectsDrawn;
        GLuint texture = material.texture.empty() ? white_ : TextureId(LoadTexture(material.texture));
        Item item{mesh, texture ? texture : white_, glm::distance(center, view.position), r->CreationOrder(), r, 0};
        if (alpha < 0.999f) {
            transparent_.push_back(item);
        } else if (material.outline) {
            outlined_.push_back(item);
        } else {
            item.backHidden = BackFacesHidden(*mesh, model);
            opaque_.push_back(item);
        }
    }
    // Batches by mesh and texture; inside one, near to far, so that hidden fragments fail the depth test early.
    auto byState = [](const Item& a, const Item& b) {
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        if (a.texture != b.texture) return a.texture < b.texture;
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.order < b.order;
    };
    // The opaque meshes go in order of depth layer first: the plain ones (standing things), then the flat layers from
    // the highest down, so that the ground beneath a road or a lawn fails the depth test rather than being shaded
    // and then covered. Layers are pulled apart by whole steps of depth, so no two of them tie and the picture is
    // the same in any order of layers; within a layer the order is kept.
    auto layerRank = [](const Item& item) {
        const int layer = item.renderer->Material().depthLayer;
        return layer == 0 ? std::numeric_limits<int>::min() : -layer;
    };
    std::sort(opaque_.begin(), opaque_.end(), [&](const Item& a, const Item& b) {
        const int la = layerRank(a), lb = layerRank(b);
        if (la != lb) return la < lb;
        return byState(a, b);
    });
    // Then whole batches (a layer's run of one mesh and texture) from the nearest first, so that what stands in front
    // is mostly drawn before what it hides, whose pixels then fail the depth test instead of being shaded.
    runs_.clear();
    for (std::size_t i = 0; i < opaque_.size();) {
        std::size_t j = i + 1;
        while (j < opaque_.size() && opaque_[j].mesh == opaque_[i].mesh && opaque_[j].texture == opaque_[i].texture &&
               layerRank(opaque_[j]) == layerRank(opaque_[i]))
            ++j;
        runs_.push_back({i, j});
        i = j;
    }
    std::sort(runs_.begin(), runs_.end(), [&](const Run& a, const Run& b) {
        const Item &x = opaque_[a.first], &y = opaque_[b.first];
        const int lx = layerRank(x), ly = layerRank(y);
        if (lx != ly) return lx < ly;
        if (x.distance != y.distance) return x.distance < y.distance;
        return x.order < y.order;
    });
    batched_.clear();
    for (const Run& run : runs_)
        batched_.insert(batched_.end(), opaque_.begin() + static_cast<std::ptrdiff_t>(run.first),
                        opaque_.begin() + static_cast<std::ptrdiff_t>(run.second));
    opaque_.swap(batched_);
    std::sort(outlined_.begin(), outlined_.end(), byState);
    std::sort(transparent_.begin(), transparent_.end(), [](const Item& a, const Item& b) {
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.order < b.order;
    });
}

void SceneRenderer::WriteInstance(const Item& item, bool outlinePass) {
    const Material& material = item.renderer->Material();
    const glm::mat4& model = item.renderer->Owner().WorldMatrix();
    instanceData_.resize(instanceData_.size() + kInstanceFloats);
    float* out = instanceData_.data() + instanceData_.size() - kInstanceFloats;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) *out++ = model[c][r];
    glm::vec4 tint = outlinePass ? material.outlineColor : material.tint;
    if (!outlinePass) tint.a *= material.alpha;
    const glm::vec3 emission = outlinePass ? glm::vec3(0.0f) : material.emission;
    const float lit = (material.lit && !outlinePass) ? 1.0f : 0.0f;
    glm::vec2 offset = material.textureOffset + material.textureScroll * time_;
    offset -= glm::floor(offset);  // keeps precision as time grows
    // Outlines keep about the same width on screen at any distance.
    const float width = outlinePass ? 0.012f + 0.0035f * item.distance : 0.0f;
    const float rest[] = {tint.r,     tint.g, tint.b,   tint.a,   emission.r, emission.g,
                          emission.b, lit,    offset.x, offset.y, width,      0.0f};
    std::copy(std::begin(rest), std::end(rest), out);
}

void SceneRenderer::UploadInstances() {
    // Records in drawing order: opaque, outline hulls, outlined meshes, transparent.
    instanceData_.clear();
    auto next = [&] { return static_cast<std::uint32_t>(instanceData_.size() / kInstanceFloats); };
    for (Item& item : opaque_) {
        item.instance = next();
        WriteInstance(item, false);
    }
    for (Item& item : outlined_) {
        item.instance = next();
        WriteInstance(item, true);
    }
    for (const Item& item : outlined_) WriteInstance(item, false);
    for (Item& item : transparent_) {
        item.instance = next();
        WriteInstance(item, false);
    }
    for (Item& item : rimmed_) {
        item.instance = next();
        WriteRimInstance(item, 0.0f);
    }
    for (const Item& item : rimmed_) WriteRimInstance(item, item.rim->OutlineWidth());
    glBindBuffer(GL_ARRAY_BUFFER, instances_.Id());
    const std::size_t bytes = instanceData_.size() * sizeof(float);
    if (bytes > instanceCapacity_) {
        instanceCapacity_ = std::max<std::size_t>(bytes * 2, 64 * 1024);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
    }
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instanceData_.data());
}

void SceneRenderer::SetMeshUniforms(const MeshProgram& program, const SceneView& view, const SceneOptions& options) {
    glUseProgram(program.program.Id());
    const Atmosphere& air = Atmosphere::Current();
    const std::vector<Light*> lights = Light::All();
    glm::vec3 sunDirection = glm::normalize(glm::vec3(0.35f, 0.85f, -0.4f));
    glm::vec3 sunColor(0.9f, 0.84f, 0.72f);
    glm::vec3 sky(0.52f, 0.55f, 0.62f), ground(0.38f, 0.32f, 0.26f);
    if (!lights.empty()) {
        const Light* light = lights.front();
        sunDirection = -light->Direction();
        sunColor = light->Radiance();
        sky = light->SkyAmbient();
        ground = light->GroundAmbient();
    }
    // The lights after the first fill in from their own directions; their ambient is not added.
    std::array<glm::vec3, 3> fillDirection{glm::vec3(0, 1, 0), glm::vec3(0, 1, 0), glm::vec3(0, 1, 0)};
    std::array<glm::vec3, 3> fillColor{};
    for (std::size_t i = 1; i < lights.size() && i <= fillColor.size(); ++i) {
        fillDirection[i - 1] = -lights[i]->Direction();
        fillColor[i - 1] = lights[i]->Radiance();
    }
    const glm::mat4 viewProjection = view.projection * view.view;
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    glUniform3fv(program.sunDirection, 1, &sunDirection[0]);
    glUniform3fv(program.sunColor, 1, &sunColor[0]);
    glUniform3fv(program.skyAmbient, 1, &sky[0]);
    glUniform3fv(program.groundAmbient, 1, &ground[0]);
    glUniform3fv(program.fillDirection, 3, &fillDirection[0][0]);
    glUniform3fv(program.fillColor, 3, &fillColor[0][0]);
    glUniform3fv(program.fogColor, 1, &air.fogColor[0]);
    const bool fog = options.fog && air.fog && air.fogEnd > air.fogStart;
    glUniform2f(program.fog, air.fogStart, fog ? 1.0f / (air.fogEnd - air.fogStart) : 0.0f);
    glUniform1i(program.texture, 0);
}

void SceneRenderer::SetSight(const SceneView& view) {
    // The point's place in the viewport's pixels, its depth in metres and the opening's radius in pixels there.
    cutting_ = false;
    if (view.sight.w <= 0.0f) return;
    const glm::vec4 clip = view.projection * view.view * glm::vec4(glm::vec3(view.sight), 1.0f);
    if (clip.w <= 0.0f) return;
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    const float x = static_cast<float>(viewport[0]) + (ndc.x * 0.5f + 0.5f) * static_cast<float>(viewport[2]);
    const float y = static_cast<float>(viewport[1]) + (ndc.y * 0.5f + 0.5f) * static_cast<float>(viewport[3]);
    const float radius = view.sight.w * view.projection[1][1] * 0.5f * static_cast<float>(viewport[3]) / clip.w;
    glUseProgram(mesh_[3].program.Id());
    glUniform4f(mesh_[3].sight, x, y, radius, clip.w);
    cutting_ = true;
}

bool SceneRenderer::BackFacesHidden(const GpuMesh& mesh, const glm::mat4& model) const {
    // A closed mesh's back faces are hidden behind its front ones while neither the eye nor any of the near plane
    // (which would cut it open) is inside it: inside its box grown by the near plane's reach, in its own units. A
    // mirrored instance turns its faces the other way round, and is drawn whole.
    if (!mesh.closed) return false;
    const glm::mat3 turn(model);
    if (glm::determinant(turn) <= 0.0f) return false;
    const glm::mat3 back = glm::inverse(turn);
    const glm::vec3 eye = back * (eye_ - glm::vec3(model[3]));
    // The matrix's Frobenius norm: no length grows more than that from the world into the mesh's units.
    const float stretch =
        std::sqrt(glm::dot(back[0], back[0]) + glm::dot(back[1], back[1]) + glm::dot(back[2], back[2]));
    const glm::vec3 reach(nearReach_ * stretch);
    return glm::any(glm::lessThan(eye, mesh.boundsMin - reach)) ||
           glm::any(glm::greaterThan(eye, mesh.boundsMax + reach));
}

void SceneRenderer::DrawBatches(const std::vector<Item>& items, bool outlinePass, bool oneByOne, std::uint32_t shift) {
    glActiveTexture(GL_TEXTURE0);
    const GpuMesh* boundMesh = nullptr;
    const MeshProgram* boundProgram = nullptr;
    GLuint boundTexture = 0;
    int boundDepthLayer = 0;
    bool boundCulling = false;
    for (std::size_t i = 0; i < items.size();) {
        std::size_t j = i + 1;
        const int depthLayer = items[i].renderer->Material().depthLayer;
        const bool cut = cutting_ && !outlinePass && items[i].renderer->Material().cutAway;
        if (!oneByOne)
            while (j < items.size() && items[j].mesh == items[i].mesh && items[j].texture == items[i].texture &&
                   items[j].renderer->Material().depthLayer == depthLayer &&
                   (cutting_ && items[j].renderer->Material().cutAway) == cut &&
                   items[j].backHidden == items[i].backHidden)
                ++j;
        const Item& first = items[i];
        // Through a cut-away opening the inside of a mesh shows: it keeps its back faces.
        const bool culling = first.backHidden && !cut && !outlinePass;
        if (culling != boundCulling) {
            if (culling) {
                glEnable(GL_CULL_FACE);
                glFrontFace(frontFace_);
            } else {
                glDisable(GL_CULL_FACE);
            }
            boundCulling = culling;
        }
        if (depthLayer != boundDepthLayer) {
            // Pulled towards the camera by whole steps of the depth buffer, and more where a face is seen edge-on.
            if (depthLayer == 0) {
                glDisable(GL_POLYGON_OFFSET_FILL);
            } else {
                glEnable(GL_POLYGON_OFFSET_FILL);
                glPolygonOffset(-static_cast<float>(depthLayer), -4.0f * static_cast<float>(depthLayer));
            }
            boundDepthLayer = depthLayer;
        }
        const GLuint texture = outlinePass ? white_ : first.texture;
        const MeshProgram* program = &mesh_[outlinePass ? 2 : texture != white_ ? 1 : cut ? 3 : 0];
        if (program != boundProgram) {
            glUseProgram(program->program.Id());
            boundProgram = program;
            boundMesh = nullptr;
        }
        if (first.mesh != boundMesh) {
            glBindVertexArray(first.mesh->vao.Id());
            glUniform3fv(program->meshCenter, 1, &first.mesh->center[0]);
            boundMesh = first.mesh;
        }
        if (texture != boundTexture) {
            glBindTexture(GL_TEXTURE_2D, texture);
            if (texture != white_) {
                // Mesh textures tile and scroll (water); the painter clamps the same texture when it draws it.
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
            }
            boundTexture = texture;
        }
        // No base instance in GLES 3.0: the instance attributes point at this batch's records instead.
        glBindBuffer(GL_ARRAY_BUFFER, instances_.Id());
        const std::size_t base = static_cast<std::size_t>(first.instance + shift) * kInstanceStride;
        for (GLuint k = 0; k < kInstanceAttributes; ++k)
            glVertexAttribPointer(MeshAttribute::kInstance + k, 4, GL_FLOAT, GL_FALSE, kInstanceStride,
                                  reinterpret_cast<const void*>(base + k * 4 * sizeof(float)));
        glDrawElementsInstanced(GL_TRIANGLES, first.mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(j - i));
        ++stats_.drawCalls;
        i = j;
    }
    if (boundDepthLayer != 0) glDisable(GL_POLYGON_OFFSET_FILL);
    if (boundCulling) {
        glDisable(GL_CULL_FACE);
        glFrontFace(GL_CCW);
    }
}

void SceneRenderer::DrawSky(const SceneView& view, const std::vector<glm::ivec4>* hidden) {
    const Atmosphere& air = Atmosphere::Current();
    const GLuint p = sky_.Id();
    glUseProgram(p);
    const glm::mat4 inverse = glm::inverse(view.projection * view.view);
    glUniformMatrix4fv(glGetUniformLocation(p, "uInverseViewProjection"), 1, GL_FALSE, &inverse[0][0]);
    glUniform3fv(glGetUniformLocation(p, "uCamera"), 1, &view.position[0]);
    glUniform3fv(glGetUniformLocation(p, "uHorizon"), 1, &air.horizon[0]);
    glUniform3fv(glGetUniformLocation(p, "uZenith"), 1, &air.zenith[0]);
    glUniform3fv(glGetUniformLocation(p, "uFogColor"), 1, &(air.fog ? air.fogColor : air.horizon)[0]);
    glUniform3fv(glGetUniformLocation(p, "uTint"), 1, &air.skyTint[0]);
    constexpr int kColumns = 8, kRows = 24;
    glUniform2f(glGetUniformLocation(p, "uCells"), kColumns, kRows);
    glDepthMask(GL_FALSE);
    glBindVertexArray(emptyVao_.Id());
    // The cells wholly under an opaque widget are left out, as the nearest depth there lets no sky through; the
    // others go as runs of cells one after the other, row by row.
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    auto hiddenCell = [&](int column, int row) {
        if (!hidden) return false;
        const float w = static_cast<float>(viewport[2]) / kColumns, h = static_cast<float>(viewport[3]) / kRows;
        const float x0 = std::floor(static_cast<float>(viewport[0]) + w * static_cast<float>(column));
        const float x1 = std::ceil(static_cast<float>(viewport[0]) + w * static_cast<float>(column + 1));
        const float y0 = std::floor(static_cast<float>(viewport[1]) + h * static_cast<float>(row));
        const float y1 = std::ceil(static_cast<float>(viewport[1]) + h * static_cast<float>(row + 1));
        return std::any_of(hidden->begin(), hidden->end(), [&](const glm::ivec4& r) {
            return static_cast<float>(r.x) <= x0 && x1 <= static_cast<float>(r.z) && static_cast<float>(r.y) <= y0 &&
                   y1 <= static_cast<float>(r.w);
        });
    };
    int from = 0;
    auto draw = [&](int to) {
        if (to > from) {
            glDrawArrays(GL_TRIANGLES, from * 6, (to - from) * 6);
            ++stats_.drawCalls;
        }
    };
    for (int cell = 0; cell < kColumns * kRows; ++cell)
        if (hiddenCell(cell % kColumns, cell / kColumns)) {
            draw(cell);
            from = cell + 1;
        }
    draw(kColumns * kRows);
    glDepthMask(GL_TRUE);
}

void SceneRenderer::DrawShadows(const SceneView& view, const SceneOptions& options) {
    const Atmosphere& air = Atmosphere::Current();
    const glm::mat4 viewProjection = view.projection * view.view;
    const bool fog = options.fog && air.fog && air.fogEnd > air.fogStart;
    const float fogScale = fog ? 1.0f / (air.fogEnd - air.fogStart) : 0.0f;
    if (!wideBlobs_.empty()) {
        // One grid on the ground round all the wide blobs.
        glm::vec4 rect(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                       std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest());
        for (const glm::vec4& blob : wideBlobs_) {
            rect = glm::vec4(std::min(rect.x, blob.x - blob.z), std::min(rect.y, blob.y - blob.z),
                             std::max(rect.z, blob.x + blob.z), std::max(rect.w, blob.y + blob.z));
        }
        const GLuint p = shadowField_.Id();
        glUseProgram(p);
        glUniformMatrix4fv(glGetUniformLocation(p, "uViewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
        glUniform4fv(glGetUniformLocation(p, "uRect"), 1, &rect[0]);
        glUniform1f(glGetUniformLocation(p, "uGround"), air.groundHeight + 0.015f);
        glUniform4fv(glGetUniformLocation(p, "uBlobs"), static_cast<GLsizei>(wideBlobs_.size()), &wideBlobs_[0][0]);
        glUniform1i(glGetUniformLocation(p, "uCount"), static_cast<GLint>(wideBlobs_.size()));
        glUniform3fv(glGetUniformLocation(p, "uShadowColor"), 1, &air.shadowColor[0]);
        glUniform2f(glGetUniformLocation(p, "uFog"), air.fogStart, fogScale);
        auto cells = [](float length) {
            return std::clamp(static_cast<int>(std::ceil(length / kWideBlobCell)), 1, kWideBlobCellsAtMost);
        };
        const int columns = cells(rect.z - rect.x), rows = cells(rect.w - rect.y);
        glUniform2f(glGetUniformLocation(p, "uCells"), static_cast<float>(columns), static_cast<float>(rows));
        glBindVertexArray(emptyVao_.Id());
        glDrawArrays(GL_TRIANGLES, 0, columns * rows * 6);
        ++stats_.drawCalls;
    }
    if (shadowData_.empty()) return;
    const GLuint p = shadow_.Id();
    glUseProgram(p);
    glUniformMatrix4fv(glGetUniformLocation(p, "uViewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
    glUniform3fv(glGetUniformLocation(p, "uShadowColor"), 1, &air.shadowColor[0]);
    glUniform2f(glGetUniformLocation(p, "uFog"), air.fogStart, fogScale);
    glBindBuffer(GL_ARRAY_BUFFER, shadowInstances_.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(shadowData_.size() * sizeof(float)), shadowData_.data(),
                 GL_STREAM_DRAW);
    glBindVertexArray(shadowVao_.Id());
    glDrawArraysInstanced(GL_TRIANGLE_FAN, 0, 8, static_cast<GLsizei>(shadowData_.size() / 5));
    ++stats_.drawCalls;
}

void SceneRenderer::DrawParticles(const std::vector<ParticleSystem*>& particles, const SceneView& view) {
    particleOrder_.clear();
    for (const ParticleSystem* system : particles) {
        const int layer = system->Owner().Layer();
        if (layer < 0 || layer > 31 || !(view.cullingMask & (1u << layer))) continue;
        if (!system->Particles().empty()) particleOrder_.push_back(system);
    }
    if (particleOrder_.empty()) return;
    // Systems from back to front; within one, particles blend in birth order.
    std::sort(particleOrder_.begin(), particleOrder_.end(), [&](const ParticleSystem* a, const ParticleSystem* b) {
        const float da = glm::distance(a->Owner().Position(), view.position);
        const float db = glm::distance(b->Owner().Position(), view.position);
        if (da != db) return da > db;
        return a->CreationOrder() < b->CreationOrder();
    });
    particleData_.clear();
    for (const ParticleSystem* system : particleOrder_)
        for (const Particle& particle : system->Particles()) {
            const glm::vec3 position = system->WorldPosition(particle);
            const glm::vec4 color = system->ColorOf(particle);
            const float values[] = {position.x, position.y, position.z, system->SizeOf(particle),
                                    color.r,    color.g,    color.b,    color.a};
            particleData_.insert(particleData_.end(), std::begin(values), std::end(values));
        }
    const GLuint p = particle_.Id();
    glUseProgram(p);
    const glm::mat4 viewProjection = view.projection * view.view;
    glUniformMatrix4fv(glGetUniformLocation(p, "uViewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
    glUniform3fv(glGetUniformLocation(p, "uRight"), 1, &view.right[0]);
    glUniform3fv(glGetUniformLocation(p, "uUp"), 1, &view.up[0]);
    glBindBuffer(GL_ARRAY_BUFFER, particleInstances_.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleData_.size() * sizeof(float)), particleData_.data(),
                 GL_STREAM_DRAW);
    glBindVertexArray(particleVao_.Id());
    std::size_t first = 0;
    for (const ParticleSystem* system : particleOrder_) {
        const std::size_t count = system->Particles().size();
        if (system->Settings().additive)
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        if (system->Settings().onTop)
            glDisable(GL_DEPTH_TEST);
        else
            glEnable(GL_DEPTH_TEST);
        // Each system's records start at `first`: the attribute offsets move there.
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 8 * sizeof(float),
                              reinterpret_cast<const void*>(first * 8 * sizeof(float)));
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, 8 * sizeof(float),
                              reinterpret_cast<const void*>((first * 8 + 4) * sizeof(float)));
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(count));
        ++stats_.drawCalls;
        first += count;
    }
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace Engine
