#pragma once

// GLSL ES 3.00 sources of the 3D passes (the #version line is added when they are built).
namespace Engine::SceneShaders {

extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kShadowFieldVertex;
extern const char* const kShadowFieldFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;

}  // namespace Engine::SceneShaders
