#pragma once
// Bakes a Detour navigation mesh from world-space triangles with Recast, tile by tile on
// several threads. Internal to the navigation facility.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

class dtNavMesh;

namespace fs {

/// What agents the mesh is baked for and how finely. Metres and degrees.
struct NavBakeSettings {
  float agentRadius = 0.4f;
  float agentHeight = 1.8f;
  /// The highest step an agent walks up.
  float agentMaxClimb = 0.4f;
  /// The steepest walkable slope, degrees.
  float agentMaxSlope = 45.0f;
  /// Horizontal size of a voxel; 0 picks half the agent radius.
  float cellSize = 0;
  /// Vertical size of a voxel.
  float cellHeight = 0.2f;
  /// Edge of one tile, in voxels.
  int tileSize = 128;
  /// Threads that bake tiles at once; 0 picks the machine's cores (at most 8).
  int threads = 0;
};

/// Triangles in world space; `indices` three per triangle, wound clockwise seen from the side
/// that faces out (walkable floors are seen from above).
struct NavGeometry {
  std::vector<glm::vec3> vertices;
  std::vector<int> indices;
  /// Adds a box (eight corners in world space, ordered as the bits x, y, z of their index).
  void AddBox(const glm::vec3 corners[8]);
};

struct NavMeshDeleter {
  void operator()(dtNavMesh* mesh) const;
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

/// Bakes the mesh; nullptr (with a log line saying why) when nothing walkable came out.
NavMeshPtr BakeNavMesh(const NavGeometry& geometry, const NavBakeSettings& settings);

}  // namespace fs
