#pragma once
// The meshes everything in the game is built from, with the sizes level data assumes:
// box 1 m on each side, sphere 1 m across, capsule and cylinder 1 m across and 2 m tall along
// Y, plane 10 m x 10 m in XZ facing +Y, quad 1 m x 1 m in XY facing -Z (toward a camera that
// looks along +Z). All are centred on their origin.
//
// Winding: seen from the side a face looks toward, its corners run clockwise, which in these
// left-handed axes means cross(b - a, c - a) points along the face's normal.
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace fs {

enum class PrimitiveKind : uint8_t { Box, Sphere, Capsule, Cylinder, Plane, Quad };
inline constexpr int kPrimitiveKindCount = 6;

struct MeshVertex {
  glm::vec3 position;  // metres
  glm::vec3 normal;    // unit length
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint16_t> indices;  // triangles
};

/// The mesh of a primitive kind.
MeshData BuildPrimitive(PrimitiveKind kind);
/// Full extent of a primitive along each axis, in metres (0 along the flat axis of a plane or quad).
glm::vec3 PrimitiveSize(PrimitiveKind kind);
std::string_view PrimitiveName(PrimitiveKind kind);

}  // namespace fs
