#pragma once
// GLSL bodies of the scene's shaders (the `#version` line comes from `GlslPrefix`), in the
// subset GLSL 3.30 and GLSL ES 3.00 share.
namespace fs::shaders {

/// Lit, emissive and outline meshes: per-fragment sun, hemisphere ambient, fog.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
/// The sky gradient on a full-screen triangle (drawn with no vertex buffer).
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

}  // namespace fs::shaders
