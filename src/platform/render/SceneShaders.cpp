#include "platform/render/SceneShaders.h"

namespace Engine::SceneShaders {

// Instances carry their model matrix, tint, emission (w: 1 when lit) and extra (xy: texture offset, z: outline
// width in metres, 0 for a plain draw).
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iTint;
layout(location = 9) in vec4 iEmission;
layout(location = 10) in vec4 iExtra;
uniform mat4 uViewProjection;
uniform vec3 uMeshCenter;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec4 vEmission;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    if (iExtra.z > 0.0) {
        // Outline: the hull grows away from the mesh centre, so faces that share no vertices stay closed.
        vec3 out_ = mat3(model) * (aPosition - uMeshCenter);
        world.xyz += normalize(out_ + vec3(1e-5)) * iExtra.z;
    }
    vWorld = world.xyz;
    vNormal = mat3(model) * aNormal;
    vColor = iExtra.z > 0.0 ? vec4(1.0) : aColor;
    vUv = aUv + iExtra.xy;
    vEmission = iEmission;
    vColor *= iTint;
    gl_Position = uViewProjection * world;
}
)";

const char* const kMeshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec4 vEmission;
uniform sampler2D uTexture;
uniform vec3 uCamera;
uniform vec3 uSunDirection;  // towards the sun
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uFogColor;
uniform vec2 uFog;  // start, 1 / (end - start); zero scale for none
out vec4 fragColor;
void main() {
    vec4 base = vColor * texture(uTexture, vUv);
    vec3 rgb = base.rgb;
    if (vEmission.w > 0.5) {
        vec3 n = normalize(vNormal);
        vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
        rgb *= ambient + uSunColor * max(dot(n, uSunDirection), 0.0);
    }
    rgb += vEmission.rgb;
    float fog = clamp((distance(vWorld, uCamera) - uFog.x) * uFog.y, 0.0, 1.0);
    fragColor = vec4(mix(rgb, uFogColor, fog), base.a);
}
)";

// A triangle over the whole screen at the far plane, so that only pixels nothing covers are shaded.
const char* const kSkyVertex = R"(
out vec2 vNdc;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCamera;
uniform vec3 uHorizon;
uniform vec3 uZenith;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - uCamera);
    float up = clamp(direction.y, 0.0, 1.0);
    vec3 sky = mix(uHorizon, uZenith, sqrt(up));
    // Below the horizon the fog colour, so that the edge of the land melts into it.
    sky = mix(uFogColor, sky, smoothstep(-0.08, 0.04, direction.y));
    fragColor = vec4(sky, 1.0);
}
)";

// Instances: xyz the centre on the ground, w the radius; opacity separately.
const char* const kShadowVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iBlob;
layout(location = 2) in float iOpacity;
uniform mat4 uViewProjection;
out vec2 vLocal;
out float vOpacity;
out vec3 vWorld;
void main() {
    vLocal = aCorner;
    vOpacity = iOpacity;
    vec3 world = iBlob.xyz + vec3(aCorner.x, 0.0, aCorner.y) * iBlob.w;
    vWorld = world;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

const char* const kShadowFragment = R"(
in vec2 vLocal;
in float vOpacity;
in vec3 vWorld;
uniform vec3 uShadowColor;
uniform vec3 uCamera;
uniform vec2 uFog;
out vec4 fragColor;
void main() {
    float r = length(vLocal);
    float soft = 1.0 - smoothstep(0.35, 1.0, r);
    float fog = clamp((distance(vWorld, uCamera) - uFog.x) * uFog.y, 0.0, 1.0);
    fragColor = vec4(uShadowColor, vOpacity * soft * (1.0 - fog));
}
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
