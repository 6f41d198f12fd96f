#include "platform/render/Primitive.h"

#include <cmath>
#include <utility>

#include <glm/gtc/constants.hpp>

namespace fs {
namespace {

constexpr int kSegments = 16;  // around the Y axis
constexpr int kRings = 12;     // pole to pole on a sphere

class MeshBuilder {
 public:
  uint16_t Vertex(glm::vec3 position, glm::vec3 normal) {
    mesh_.vertices.push_back({position, glm::normalize(normal)});
    return static_cast<uint16_t>(mesh_.vertices.size() - 1);
  }
  // Winds the triangle so it faces along its vertices' normals: generators then need not
  // care which way round they walk a surface.
  void Triangle(uint16_t a, uint16_t b, uint16_t c) {
    const auto& v = mesh_.vertices;
    const glm::vec3 faceNormal = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
    const glm::vec3 vertexNormals = v[a].normal + v[b].normal + v[c].normal;
    if (glm::dot(faceNormal, vertexNormals) < 0) std::swap(b, c);
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
  }
  void Quad(uint16_t a, uint16_t b, uint16_t c, uint16_t d) {  // a b c d around the edge
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
  // A flat rectangle centred on `centre`, spanning `u` and `v` (half extents) and facing `normal`.
  void Face(glm::vec3 centre, glm::vec3 u, glm::vec3 v, glm::vec3 normal) {
    const uint16_t a = Vertex(centre - u - v, normal);
    const uint16_t b = Vertex(centre + u - v, normal);
    const uint16_t c = Vertex(centre + u + v, normal);
    const uint16_t d = Vertex(centre - u + v, normal);
    Quad(a, b, c, d);
  }
  // A surface of revolution about Y from a profile of (radius, height, normal-in-the-XY-plane)
  // points, one ring per profile point.
  struct ProfilePoint {
    float radius;
    float y;
    glm::vec2 normal;  // (outward, up)
  };
  void Revolve(const std::vector<ProfilePoint>& profile) {
    const uint16_t first = static_cast<uint16_t>(mesh_.vertices.size());
    for (const ProfilePoint& p : profile) {
      for (int s = 0; s <= kSegments; ++s) {
        const float angle = glm::two_pi<float>() * static_cast<float>(s) / kSegments;
        const glm::vec3 out(std::sin(angle), 0, std::cos(angle));
        Vertex(out * p.radius + glm::vec3(0, p.y, 0), out * p.normal.x + glm::vec3(0, p.normal.y, 0));
      }
    }
    const int stride = kSegments + 1;
    for (size_t r = 0; r + 1 < profile.size(); ++r) {
      for (int s = 0; s < kSegments; ++s) {
        const auto at = [&](size_t ring, int seg) { return static_cast<uint16_t>(first + ring * stride + seg); };
        const uint16_t a = at(r, s), b = at(r, s + 1), c = at(r + 1, s + 1), d = at(r + 1, s);
        // Rings of zero radius (the poles) collapse one triangle of each quad.
        if (profile[r].radius > 0) Triangle(a, b, c);
        if (profile[r + 1].radius > 0) Triangle(a, c, d);
      }
    }
  }
  // A flat disc at height y facing up (+1) or down (-1).
  void Disc(float radius, float y, float facing) {
    const glm::vec3 normal(0, facing, 0);
    const uint16_t centre = Vertex({0, y, 0}, normal);
    const uint16_t first = static_cast<uint16_t>(mesh_.vertices.size());
    for (int s = 0; s <= kSegments; ++s) {
      const float angle = glm::two_pi<float>() * static_cast<float>(s) / kSegments;
      Vertex({std::sin(angle) * radius, y, std::cos(angle) * radius}, normal);
    }
    for (int s = 0; s < kSegments; ++s) {
      Triangle(centre, static_cast<uint16_t>(first + s), static_cast<uint16_t>(first + s + 1));
    }
  }
  MeshData Take() { return std::move(mesh_); }

 private:
  MeshData mesh_;
};

// Rings of a sphere of `radius` centred at height `centreY`, from latitude `fromRad` to `toRad`
// (-pi/2 is the bottom pole).
void AddSphereRings(std::vector<MeshBuilder::ProfilePoint>& profile, float radius, float centreY,
                    float fromRad, float toRad, int rings) {
  for (int i = 0; i <= rings; ++i) {
    const float lat = fromRad + (toRad - fromRad) * static_cast<float>(i) / static_cast<float>(rings);
    const float c = std::cos(lat), s = std::sin(lat);
    profile.push_back({radius * (std::abs(c) < 1e-6f ? 0.0f : c), centreY + radius * s, {c, s}});
  }
}

}  // namespace

MeshData BuildPrimitive(PrimitiveKind kind) {
  MeshBuilder m;
  const float half = glm::half_pi<float>();
  switch (kind) {
    case PrimitiveKind::Box:
      for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
          glm::vec3 n(0), u(0), v(0);
          n[axis] = sign;
          u[(axis + 1) % 3] = 0.5f;
          v[(axis + 2) % 3] = 0.5f;
          m.Face(n * 0.5f, u, v, n);
        }
      }
      break;
    case PrimitiveKind::Sphere: {
      std::vector<MeshBuilder::ProfilePoint> profile;
      AddSphereRings(profile, 0.5f, 0, -half, half, kRings);
      m.Revolve(profile);
      break;
    }
    case PrimitiveKind::Capsule: {
      std::vector<MeshBuilder::ProfilePoint> profile;
      AddSphereRings(profile, 0.5f, -0.5f, -half, 0, kRings / 2);
      AddSphereRings(profile, 0.5f, 0.5f, 0, half, kRings / 2);
      m.Revolve(profile);
      break;
    }
    case PrimitiveKind::Cylinder:
      m.Revolve({{0.5f, -1, {1, 0}}, {0.5f, 1, {1, 0}}});
      m.Disc(0.5f, 1, 1);
      m.Disc(0.5f, -1, -1);
      break;
    case PrimitiveKind::Plane:
      m.Face({0, 0, 0}, {5, 0, 0}, {0, 0, 5}, {0, 1, 0});
      break;
    case PrimitiveKind::Quad:
      m.Face({0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, -1});
      break;
  }
  return m.Take();
}

glm::vec3 PrimitiveSize(PrimitiveKind kind) {
  switch (kind) {
    case PrimitiveKind::Box:
    case PrimitiveKind::Sphere: return {1, 1, 1};
    case PrimitiveKind::Capsule:
    case PrimitiveKind::Cylinder: return {1, 2, 1};
    case PrimitiveKind::Plane: return {10, 0, 10};
    case PrimitiveKind::Quad: return {1, 1, 0};
  }
  return {1, 1, 1};
}

std::string_view PrimitiveName(PrimitiveKind kind) {
  switch (kind) {
    case PrimitiveKind::Box: return "Box";
    case PrimitiveKind::Sphere: return "Sphere";
    case PrimitiveKind::Capsule: return "Capsule";
    case PrimitiveKind::Cylinder: return "Cylinder";
    case PrimitiveKind::Plane: return "Plane";
    case PrimitiveKind::Quad: return "Quad";
  }
  return "?";
}

}  // namespace fs
