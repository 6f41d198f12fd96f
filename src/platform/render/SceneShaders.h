#pragma once
// GLSL bodies of the scene's shaders (the `#version` line comes from `GlslPrefix`), in the
// subset GLSL 3.30 and GLSL ES 3.00 share.
namespace fs::shaders {

/// Lit, emissive, decal and outline meshes: per-fragment sun with its shadow, lamps,
/// hemisphere ambient, detail textures, a highlight by roughness, fog.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
/// The mesh fragment shader's detail and shadow lookups, appended to it: none (flat colours,
/// no shadows), one filtered shadow tap, five.
extern const char* const kMeshSunlit[3];
/// Depth from the sun's side, for the shadow map.
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
/// FXAA over the finished scene (EdgeSmoothing.h).
extern const char* const kEdgeSmoothingVertex;
extern const char* const kEdgeSmoothingFragment;
/// Effect sprites.
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
/// The sky gradient on a full-screen triangle (drawn with no vertex buffer).
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

}  // namespace fs::shaders
