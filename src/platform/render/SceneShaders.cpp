#include "platform/render/SceneShaders.h"

namespace Engine::SceneShaders {

// Instances carry their model matrix (three rows), tint, emission (w: 1 when lit) and extra (xy: texture offset, z:
// outline width in metres, 0 for a plain draw; w: the screen shift of a rim, in canvas units). Meshes are flat-shaded
// and the sun is directional, so light is the same all over a face and is worked out per vertex, in straight-line code
// (software GL runs both sides of a branch). Fog goes by the depth of each fragment, since ground triangles are large.
// The fragment applies the texture and the fog. Built as variants, plain, TEXTURED and OUTLINE: every value passed to
// the fragments costs time in software GL, texture coordinates too. CUTAWAY, for the fragments alone, drops what lies
// nearer than the point kept in sight within its round opening on screen: it needs nothing but the fragment's own
// window position and depth.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 iRow0;  // the model matrix's top three rows: it is affine
layout(location = 5) in vec4 iRow1;
layout(location = 6) in vec4 iRow2;
layout(location = 7) in vec4 iTint;
layout(location = 8) in vec4 iEmission;
layout(location = 9) in vec4 iExtra;
uniform mat4 uViewProjection;
uniform vec3 uMeshCenter;
uniform vec3 uSunDirection;  // towards the sun
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uFillDirection[3];  // towards each of the softer lights; a black colour for one that is off
uniform vec3 uFillColor[3];
#ifdef OUTLINE
uniform vec2 uScreenDir;
#endif
out vec4 vScale;   // multiplies the texel
flat out vec3 vAdd;  // added after: the same all over an instance
#ifdef TEXTURED
out vec2 vUv;
#endif
void main() {
    mat3 turn = transpose(mat3(iRow0.xyz, iRow1.xyz, iRow2.xyz));
    vec4 p = vec4(aPosition, 1.0);
    vec3 world = vec3(dot(iRow0, p), dot(iRow1, p), dot(iRow2, p));
#ifdef OUTLINE
    // The hull (extra.z its width) grows away from the mesh centre, so that faces which share no vertices stay
    // closed, and takes the tint alone.
    world += normalize(turn * (aPosition - uMeshCenter) + vec3(1e-5)) * iExtra.z;
    vec4 color = iTint;
#else
    vec4 color = aColor * iTint;
#endif
    vec3 n = normalize(turn * aNormal);
    vec3 light = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5) + uSunColor * max(dot(n, uSunDirection), 0.0) +
                 uFillColor[0] * max(dot(n, uFillDirection[0]), 0.0) +
                 uFillColor[1] * max(dot(n, uFillDirection[1]), 0.0) +
                 uFillColor[2] * max(dot(n, uFillDirection[2]), 0.0);
    light = mix(vec3(1.0), light, iEmission.w);
    vScale = vec4(color.rgb * light, color.a);
    vAdd = iEmission.rgb;
#ifdef TEXTURED
    vUv = aUv + iExtra.xy;
#endif
    gl_Position = uViewProjection * vec4(world, 1.0);
#ifdef OUTLINE
    // A rim (extra.w its width in canvas units) is the mesh itself, shifted on screen towards uScreenDir.
    gl_Position.xy += uScreenDir * iExtra.w * vec2(2.0 / 1080.0, 2.0 / 1920.0) * gl_Position.w;
#endif
}
)";

const char* const kMeshFragment = R"(
in vec4 vScale;
flat in vec3 vAdd;
uniform vec3 uFogColor;
uniform vec2 uFog;  // start, 1 / (end - start); zero scale for none
out vec4 fragColor;
#ifdef CUTAWAY
uniform vec4 uSight;  // xy the point kept in sight in window pixels, z the opening's radius in pixels, w its depth
#endif
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
void main() {
    // The depth in metres: w of a perspective projection, which the rasteriser hands over as 1 / w.
    float depth = 1.0 / gl_FragCoord.w;
    float fog = clamp((depth - uFog.x) * uFog.y, 0.0, 1.0);
#ifdef TEXTURED
    vec4 texel = texture(uTexture, vUv);
    vec4 color = vec4(vScale.rgb * texel.rgb + vAdd, vScale.a * texel.a);
#else
    vec4 color = vec4(vScale.rgb + vAdd, vScale.a);
#endif
#ifdef CUTAWAY
    // The opening, and a darker band round it, so that it reads as a cut.
    vec2 off = (gl_FragCoord.xy - uSight.xy) / uSight.z;
    float reach = depth < uSight.w ? dot(off, off) : 2.0;
    if (reach < 1.0) discard;
    color.rgb *= reach < 1.12 ? 0.78 : 1.0;
#endif
    fragColor = vec4(mix(color.rgb, uFogColor, fog), color.a);
}
)";

// The corner a vertex stands on in a grid of cells drawn without vertex data: six vertices, two triangles, a cell,
// row by row.
#define HM_GRID_CORNER                                                                                            \
    "const vec2 kCorners[6] = vec2[6](vec2(0, 0), vec2(1, 0), vec2(0, 1), vec2(0, 1), vec2(1, 0), vec2(1, 1));\n" \
    "vec2 GridCorner(vec2 cells) {\n"                                                                             \
    "    int cell = gl_VertexID / 6;\n"                                                                           \
    "    int columns = int(cells.x);\n"                                                                           \
    "    return vec2(float(cell % columns), float(cell / columns)) + kCorners[gl_VertexID % 6];\n"                \
    "}\n"

// A grid over the whole screen at the far plane, so that only pixels nothing covers are shaded. The gradient is
// worked out at the grid's corners: it is smooth enough that the fragments only have to fill in.
const char* const kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
uniform vec3 uCamera;
uniform vec3 uHorizon;
uniform vec3 uZenith;
uniform vec3 uFogColor;
uniform vec3 uTint;  // the sky's tint; 0.5 grey leaves its colours as they are
uniform vec2 uCells;
out vec3 vColor;
)" HM_GRID_CORNER R"(
void main() {
    vec2 grid = GridCorner(uCells);
    vec2 ndc = grid / uCells * 2.0 - 1.0;
    vec4 far = uInverseViewProjection * vec4(ndc, 1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - uCamera);
    float up = clamp(direction.y, 0.0, 1.0);
    vec3 sky = mix(uHorizon, uZenith, sqrt(up)) * uTint * 2.0;
    // Below the horizon the fog colour, so that the edge of the land melts into it.
    vColor = mix(uFogColor, sky, smoothstep(-0.08, 0.04, direction.y));
    gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(
in vec3 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(vColor, 1.0); }
)";

// Instances: xyz the centre on the ground, w the radius; opacity separately.
const char* const kShadowVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iBlob;
layout(location = 2) in float iOpacity;
uniform mat4 uViewProjection;
out vec2 vLocal;
flat out float vOpacity;
void main() {
    vLocal = aCorner;
    vOpacity = iOpacity;
    vec3 world = iBlob.xyz + vec3(aCorner.x, 0.0, aCorner.y) * iBlob.w;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

const char* const kShadowFragment = R"(
in vec2 vLocal;
flat in float vOpacity;
uniform vec3 uShadowColor;
uniform vec2 uFog;
out vec4 fragColor;
void main() {
    float r = length(vLocal);
    float soft = 1.0 - smoothstep(0.35, 1.0, r);
    float fog = clamp((1.0 / gl_FragCoord.w - uFog.x) * uFog.y, 0.0, 1.0);
    fragColor = vec4(uShadowColor, vOpacity * soft * (1.0 - fog));
}
)";

// The blobs too wide to be a contact shadow (a long wall's), all in one pass over a grid on the ground under them.
// Sharing one colour, blobs blended one over another leave what one blend of their combined opacity leaves, in any
// order; and as they fade over metres, their opacity is worked out at the grid's corners and carried between them.
const char* const kShadowFieldVertex = R"(
uniform mat4 uViewProjection;
uniform vec4 uRect;  // x and z from, x and z to
uniform float uGround;
uniform vec2 uCells;
uniform vec4 uBlobs[8];  // x and z of the centre, the radius, the opacity
uniform int uCount;
uniform vec2 uFog;
out float vOpacity;
)" HM_GRID_CORNER R"(
void main() {
    vec2 grid = GridCorner(uCells);
    vec2 ground = mix(uRect.xy, uRect.zw, grid / uCells);
    gl_Position = uViewProjection * vec4(ground.x, uGround, ground.y, 1.0);
    float fog = clamp((gl_Position.w - uFog.x) * uFog.y, 0.0, 1.0);
    float through = 1.0;
    for (int i = 0; i < uCount; ++i) {
        float r = length((ground - uBlobs[i].xy) / uBlobs[i].z);
        through *= 1.0 - uBlobs[i].w * (1.0 - smoothstep(0.35, 1.0, r)) * (1.0 - fog);
    }
    vOpacity = 1.0 - through;
}
)";

const char* const kShadowFieldFragment = R"(
in float vOpacity;
uniform vec3 uShadowColor;
out vec4 fragColor;
void main() { fragColor = vec4(uShadowColor, vOpacity); }
)";

// Billboards: each instance is one particle, xyz its centre and w its size; the corners face the camera.
const char* const kParticleVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iParticle;
layout(location = 2) in vec4 iColor;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vLocal;
out vec4 vColor;
void main() {
    vLocal = aCorner;
    vColor = iColor;
    vec3 world = iParticle.xyz + (uRight * aCorner.x + uUp * aCorner.y) * (iParticle.w * 0.5);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

const char* const kParticleFragment = R"(
in vec2 vLocal;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float r = length(vLocal);
    float a = 1.0 - smoothstep(0.5, 1.0, r);
    fragColor = vec4(vColor.rgb, vColor.a * a);
}
)";

}  // namespace Engine::SceneShaders
