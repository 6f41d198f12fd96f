#pragma once
// How a mesh looks: a colour over a surface's detail texture, lit or glowing, solid or
// see-through, and an optional outline that marks a highlighted target.
#include <cstdint>

#include <glm/glm.hpp>

namespace fs {

struct Material {
  enum class Mode {
    Opaque,       // lit by the sun and the ambient light
    Transparent,  // lit, blended by the colour's alpha, drawn after every opaque mesh
    Emissive,     // its own colour whatever the light (lamps, muzzle flashes, screens)
    Decal,        // a bullet hole: the hole's picture in the colour, blended onto the surface under it
  };

  /// The detail texture under the colour. `Auto` picks one from the object's surface tag
  /// ("Wood", "Metal", "Stone", "Dirt", "Flesh") or, untagged, from its shape: the ground's
  /// slabs, plastered walls, wooden beams.
  enum class Surface : uint8_t { Auto, Plain, Ground, Plaster, Wood, Metal, Stone, Cloth };

  glm::vec4 color{1, 1, 1, 1};  // straight alpha, 0..1
  Mode mode = Mode::Opaque;
  Surface surface = Surface::Auto;
  /// 0 polished (a small bright highlight) to 1 matt (none); below 0 the surface's own.
  float roughness = -1;
  /// Drawn over everything in front of it, with a rim of `outlineColor`: a target seen
  /// through walls.
  bool outline = false;
  glm::vec4 outlineColor{1.0f, 0.85f, 0.1f, 1};
  float outlineWidth = 0.04f;  // metres

  static Material Opaque(glm::vec4 color) { return {color, Mode::Opaque}; }
  static Material Transparent(glm::vec4 color) { return {color, Mode::Transparent}; }
  static Material Emissive(glm::vec4 color) { return {color, Mode::Emissive}; }
  /// The same look with the target outline on.
  Material Outlined(glm::vec4 rim = {1.0f, 0.85f, 0.1f, 1}, float widthMetres = 0.04f) const {
    Material m = *this;
    m.outline = true;
    m.outlineColor = rim;
    m.outlineWidth = widthMetres;
    return m;
  }
};

}  // namespace fs
