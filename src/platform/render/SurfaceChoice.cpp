/*
 * Picks a surface by the first rule that matches: an explicit request, then the tag, then shape
 * and world size, so the order of the tests matters.
 */
#include "platform/render/SurfaceChoice.h"

#include <algorithm>

namespace fs {

Material::Surface ChooseSurface(Material::Surface asked, std::string_view tag, PrimitiveKind kind,
                                glm::vec3 worldSize, float height) {
  using Surface = Material::Surface;
  if (asked != Surface::Auto) return asked;
  if (tag == "Wood") return Surface::Wood;
  if (tag == "Metal") return Surface::Metal;
  if (tag == "Stone") return Surface::Stone;
  if (tag == "Dirt") return Surface::Ground;
  if (tag == "Flesh" || tag == "Head") return Surface::Cloth;
  if (kind == PrimitiveKind::Plane) return Surface::Ground;
  // Upright cylinders only: 0.4 wide and 3 tall passes, as 3 > 0.6; squat ones end up Plain.
  if (kind == PrimitiveKind::Cylinder && worldSize.y > 1.5f * std::max(worldSize.x, worldSize.z)) return Surface::Wood;
  if (kind != PrimitiveKind::Box) return Surface::Plain;
  const float flat = worldSize.y;
  const float wide = std::min(worldSize.x, worldSize.z);
  // A 4 x 0.2 x 3 slab is Ground at height 0.1 but Wood at height 3.
  if (flat < 0.5f && wide > 2.5f) return height < 0.5f ? Surface::Ground : Surface::Wood;
  if (std::max({worldSize.x, worldSize.y, worldSize.z}) >= 2.0f) return Surface::Plaster;
  return Surface::Plain;
}

}  // namespace fs
