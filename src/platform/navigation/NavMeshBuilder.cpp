#include "platform/navigation/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>
#include <utility>

#include "platform/log/Log.h"

namespace fs {
namespace {

// Area and flag given to every walkable polygon (the mesh has one kind of ground).
constexpr unsigned char kWalkableArea = RC_WALKABLE_AREA;
constexpr unsigned short kWalkableFlag = 1;

/// One baked tile, ready for `dtNavMesh::addTile`.
struct TileData {
  int x = 0, z = 0;
  /// The triangles (by number) whose bounds reach into the tile, its border included.
  std::vector<int> triangles;
  unsigned char* data = nullptr;
  int size = 0;
  int polygons = 0;
};

struct RecastScratch {
  rcHeightfield* solid = rcAllocHeightfield();
  rcCompactHeightfield* compact = rcAllocCompactHeightfield();
  rcContourSet* contours = rcAllocContourSet();
  rcPolyMesh* polys = rcAllocPolyMesh();
  rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
  ~RecastScratch() {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(compact);
    rcFreeContourSet(contours);
    rcFreePolyMesh(polys);
    rcFreePolyMeshDetail(detail);
  }
};

/// Bakes the tile whose voxel bounds (borders included) `cfg` gives from the triangles
/// `triangles` that reach into it; false when it holds no walkable polygon.
bool BakeTile(const NavGeometry& g, const std::vector<unsigned char>& areas, const std::vector<int>& triangles,
              const rcConfig& cfg, const float tileMin[3], const float tileMax[3], TileData& out) {
  rcContext ctx(false);
  RecastScratch s;
  // 1. Rasterise the triangles that reach into the tile (with its border).
  if (!rcCreateHeightfield(&ctx, *s.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) return false;
  std::vector<int> tris;
  std::vector<unsigned char> triAreas;
  for (int t : triangles) {
    tris.insert(tris.end(), {g.indices[3 * t], g.indices[3 * t + 1], g.indices[3 * t + 2]});
    triAreas.push_back(areas[t]);
  }
  if (!rcRasterizeTriangles(&ctx, &g.vertices[0].x, static_cast<int>(g.vertices.size()), tris.data(),
                            triAreas.data(), static_cast<int>(triAreas.size()), *s.solid, cfg.walkableClimb)) {
    return false;
  }
  // 2. Drop what an agent cannot stand on: low ceilings, ledges, spans under overhangs.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *s.solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *s.solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *s.solid);
  // 3. Open space, shrunk by the agent radius so that agents' centres stay on the mesh.
  if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *s.solid, *s.compact)) return false;
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *s.compact)) return false;
  // 4. Regions by layers: nearly as tidy as a watershed and far quicker, and made for tiles.
  if (!rcBuildLayerRegions(&ctx, *s.compact, cfg.borderSize, cfg.minRegionArea)) return false;
  // 5. Contours, polygons and the height detail.
  if (!rcBuildContours(&ctx, *s.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *s.contours)) return false;
  if (!rcBuildPolyMesh(&ctx, *s.contours, cfg.maxVertsPerPoly, *s.polys)) return false;
  if (s.polys->npolys == 0) return false;
  if (!rcBuildPolyMeshDetail(&ctx, *s.polys, *s.compact, cfg.detailSampleDist, cfg.detailSampleMaxError, *s.detail)) {
    return false;
  }
  for (int i = 0; i < s.polys->npolys; ++i) {
    if (s.polys->areas[i] == kWalkableArea) s.polys->flags[i] = kWalkableFlag;
  }
  // 6. Detour's tile.
  dtNavMeshCreateParams p;
  std::memset(&p, 0, sizeof(p));
  p.verts = s.polys->verts;
  p.vertCount = s.polys->nverts;
  p.polys = s.polys->polys;
  p.polyAreas = s.polys->areas;
  p.polyFlags = s.polys->flags;
  p.polyCount = s.polys->npolys;
  p.nvp = s.polys->nvp;
  p.detailMeshes = s.detail->meshes;
  p.detailVerts = s.detail->verts;
  p.detailVertsCount = s.detail->nverts;
  p.detailTris = s.detail->tris;
  p.detailTriCount = s.detail->ntris;
  p.walkableHeight = cfg.walkableHeight * cfg.ch;
  p.walkableRadius = cfg.walkableRadius * cfg.cs;
  p.walkableClimb = cfg.walkableClimb * cfg.ch;
  p.tileX = out.x;
  p.tileY = out.z;
  std::memcpy(p.bmin, tileMin, sizeof(p.bmin));
  std::memcpy(p.bmax, tileMax, sizeof(p.bmax));
  p.bmin[1] = s.polys->bmin[1];
  p.bmax[1] = s.polys->bmax[1];
  p.cs = cfg.cs;
  p.ch = cfg.ch;
  p.buildBvTree = true;
  out.polygons = s.polys->npolys;
  return dtCreateNavMeshData(&p, &out.data, &out.size);
}

// What a mesh is baked for at most: the width or depth it spans, in metres, and the tiles it
// holds (1024 tiles of 25.6 m, the default, cover 0.67 km², over a hundred times a level of
// today; every tile bakes in milliseconds, so the cap bounds the bake to seconds).
constexpr double kMaxSpan = 50000;
constexpr size_t kMaxTiles = 1024;

/// The tiles of a `tilesX` × `tilesZ` grid from `bmin` that a triangle's bounds reach into
/// (borders included), in the grid's row order, each with its triangles; empty when more than
/// `kMaxTiles` would be.
std::vector<TileData> OccupiedTiles(const NavGeometry& g, const rcConfig& base, const float bmin[3], int tilesX,
                                    int tilesZ) {
  const double tileWorld = double(base.tileSize) * base.cs;
  const double border = double(base.borderSize) * base.cs;
  // The tile range a bound from `lo` to `hi` along one axis reaches (the tile's own bounds
  // grown by its border on each side).
  auto range = [&](float lo, float hi, float origin, int count) {
    const int first = static_cast<int>(std::ceil((lo - border - origin) / tileWorld - 1));
    const int last = static_cast<int>(std::floor((hi + border - origin) / tileWorld));
    return std::pair{std::max(first, 0), std::min(last, count - 1)};
  };
  std::vector<std::pair<int64_t, int>> hits;  // (row-major tile number, triangle)
  const int triCount = static_cast<int>(g.indices.size() / 3);
  for (int t = 0; t < triCount; ++t) {
    const glm::vec3& a = g.vertices[g.indices[3 * t]];
    const glm::vec3& b = g.vertices[g.indices[3 * t + 1]];
    const glm::vec3& c = g.vertices[g.indices[3 * t + 2]];
    const glm::vec3 lo = glm::min(a, glm::min(b, c)), hi = glm::max(a, glm::max(b, c));
    const auto [x0, x1] = range(lo.x, hi.x, bmin[0], tilesX);
    const auto [z0, z1] = range(lo.z, hi.z, bmin[2], tilesZ);
    if (int64_t(x1 - x0 + 1) * (z1 - z0 + 1) > int64_t(kMaxTiles)) return {};
    for (int z = z0; z <= z1; ++z) {
      for (int x = x0; x <= x1; ++x) hits.emplace_back(int64_t(z) * tilesX + x, t);
    }
  }
  std::sort(hits.begin(), hits.end());
  std::vector<TileData> tiles;
  for (const auto& [tile, triangle] : hits) {
    if (tiles.empty() || int64_t(tiles.back().z) * tilesX + tiles.back().x != tile) {
      if (tiles.size() == kMaxTiles) return {};
      tiles.emplace_back();
      tiles.back().x = static_cast<int>(tile % tilesX);
      tiles.back().z = static_cast<int>(tile / tilesX);
    }
    tiles.back().triangles.push_back(triangle);
  }
  return tiles;
}

int Log2Ceil(unsigned v) {
  int bits = 0;
  while ((1u << bits) < v) ++bits;
  return bits;
}

}  // namespace

void NavMeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }

void NavGeometry::AddBox(const glm::vec3 c[8]) {
  const int base = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), c, c + 8);
  const glm::vec3 centre = (c[0] + c[7]) * 0.5f;
  // Each face as the four corners that share one coordinate bit.
  static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                       {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
  for (const auto& f : kFaces) {
    const glm::vec3 faceCentre = (c[f[0]] + c[f[1]] + c[f[2]] + c[f[3]]) * 0.25f;
    const glm::vec3 outward = faceCentre - centre;
    for (const auto& tri : {std::array<int, 3>{f[0], f[1], f[2]}, std::array<int, 3>{f[0], f[2], f[3]}}) {
      // Recast takes a triangle as walkable when cross(b - a, c - a) points up; wind each
      // face so that this cross product points out of the box.
      const glm::vec3 n = glm::cross(c[tri[1]] - c[tri[0]], c[tri[2]] - c[tri[0]]);
      if (glm::dot(n, outward) >= 0) {
        indices.insert(indices.end(), {base + tri[0], base + tri[1], base + tri[2]});
      } else {
        indices.insert(indices.end(), {base + tri[0], base + tri[2], base + tri[1]});
      }
    }
  }
}

NavMeshPtr BakeNavMesh(const NavGeometry& g, const NavBakeSettings& settings) {
  if (g.indices.empty()) {
    Log::Trace("navmesh: no static geometry to bake");
    return nullptr;
  }
  // 1. Voxel settings from the agent's size.
  rcConfig base;
  std::memset(&base, 0, sizeof(base));
  base.cs = settings.cellSize > 0 ? settings.cellSize : settings.agentRadius * 0.5f;
  base.ch = settings.cellHeight;
  base.walkableSlopeAngle = settings.agentMaxSlope;
  base.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / base.ch));
  base.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / base.ch));
  base.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / base.cs));
  base.maxEdgeLen = static_cast<int>(12.0f / base.cs);
  base.maxSimplificationError = 1.3f;
  base.minRegionArea = 8 * 8;
  base.mergeRegionArea = 20 * 20;
  base.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  base.detailSampleDist = base.cs * 6;
  base.detailSampleMaxError = base.ch;
  base.tileSize = std::max(16, settings.tileSize);
  base.borderSize = base.walkableRadius + 3;  // voxels each side, so tiles join seamlessly
  base.width = base.height = base.tileSize + 2 * base.borderSize;

  float bmin[3], bmax[3];
  rcCalcBounds(&g.vertices[0].x, static_cast<int>(g.vertices.size()), bmin, bmax);
  const float tileWorld = base.tileSize * base.cs;
  // A span past what any place needs (or not finite) is refused before its grid is counted:
  // the grid of a far-out float has no size that can be allocated.
  const double spanX = double(bmax[0]) - bmin[0], spanZ = double(bmax[2]) - bmin[2];
  if (!(spanX <= kMaxSpan && spanZ <= kMaxSpan && std::isfinite(bmin[1]) && std::isfinite(bmax[1]))) {
    Log::Tracef("navmesh: the static geometry spans {:.0f} x {:.0f} m, more than the {:.0f} m a mesh covers; nothing baked",
                spanX, spanZ, kMaxSpan);
    return nullptr;
  }
  int gridW, gridH;
  rcCalcGridSize(bmin, bmax, base.cs, &gridW, &gridH);
  const int tilesX = std::max(1, (gridW + base.tileSize - 1) / base.tileSize);
  const int tilesZ = std::max(1, (gridH + base.tileSize - 1) / base.tileSize);

  // 2. Which triangles are floors.
  std::vector<unsigned char> areas(g.indices.size() / 3, 0);
  rcContext ctx(false);
  rcMarkWalkableTriangles(&ctx, base.walkableSlopeAngle, &g.vertices[0].x, static_cast<int>(g.vertices.size()),
                          g.indices.data(), static_cast<int>(areas.size()), areas.data());

  // 3. The tiles some triangle reaches into (with the tile's border), each with its triangles.
  // Only those are baked, and their number is what the bake costs: it is capped.
  std::vector<TileData> tiles = OccupiedTiles(g, base, bmin, tilesX, tilesZ);
  if (tiles.empty()) {
    Log::Tracef("navmesh: the static geometry ({:.0f} x {:.0f} m) reaches into more than the {} tiles of {:.1f} m a "
                "mesh is baked for; nothing baked",
                spanX, spanZ, kMaxTiles, tileWorld);
    return nullptr;
  }

  // 4. Tiles in parallel; each worker takes the next tile not yet taken.
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < tiles.size(); i = next++) {
      TileData& t = tiles[i];
      rcConfig cfg = base;
      const float tileMin[3] = {bmin[0] + t.x * tileWorld, bmin[1], bmin[2] + t.z * tileWorld};
      const float tileMax[3] = {bmin[0] + (t.x + 1) * tileWorld, bmax[1], bmin[2] + (t.z + 1) * tileWorld};
      std::memcpy(cfg.bmin, tileMin, sizeof(cfg.bmin));
      std::memcpy(cfg.bmax, tileMax, sizeof(cfg.bmax));
      cfg.bmin[0] -= base.borderSize * base.cs;
      cfg.bmin[2] -= base.borderSize * base.cs;
      cfg.bmax[0] += base.borderSize * base.cs;
      cfg.bmax[2] += base.borderSize * base.cs;
      if (!BakeTile(g, areas, t.triangles, cfg, tileMin, tileMax, t)) t.data = nullptr;
    }
  };
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const int threads = std::clamp(settings.threads > 0 ? settings.threads : static_cast<int>(std::min(cores, 8u)), 1,
                                 static_cast<int>(tiles.size()));
  std::vector<std::thread> pool;
  for (int i = 1; i < threads; ++i) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();

  // 5. Join the tiles into one mesh. Polygon references hold the tile and polygon numbers in
  // 32 bits, so the polygons a tile may hold shrink as the tile count grows.
  const int tileBits = Log2Ceil(static_cast<unsigned>(tiles.size()));
  const int polyBits = std::min(22 - tileBits, Log2Ceil(static_cast<unsigned>(base.tileSize * base.tileSize / 4)));
  dtNavMeshParams params;
  std::memset(&params, 0, sizeof(params));
  std::memcpy(params.orig, bmin, sizeof(params.orig));
  params.tileWidth = tileWorld;
  params.tileHeight = tileWorld;
  params.maxTiles = 1 << tileBits;
  params.maxPolys = 1 << polyBits;
  NavMeshPtr mesh(dtAllocNavMesh());
  if (!mesh || dtStatusFailed(mesh->init(&params))) {
    Log::Trace("navmesh: Detour could not set up the mesh");
    for (TileData& t : tiles) dtFree(t.data);
    return nullptr;
  }
  int added = 0;
  for (TileData& t : tiles) {
    if (!t.data) continue;
    if (t.polygons > params.maxPolys) {
      // Its references would run into the tile number: the tile is left out, not corrupted.
      Log::Tracef("navmesh: tile {},{} has {} polygons, more than the {} a tile may hold; left out", t.x, t.z,
                  t.polygons, params.maxPolys);
      dtFree(t.data);
      continue;
    }
    if (dtStatusFailed(mesh->addTile(t.data, t.size, DT_TILE_FREE_DATA, 0, nullptr))) {
      dtFree(t.data);
      continue;
    }
    ++added;
  }
  if (added == 0) {
    Log::Trace("navmesh: the geometry has no walkable surface for the agent");
    return nullptr;
  }
  return mesh;
}

}  // namespace fs
