#pragma once
// Which detail texture a mesh gets when its material leaves it to the renderer: the surface
// tag the game gives objects for their impact effects says what they are made of; untagged
// scenery is told by its shape and place (slabs at the foot of the world are ground, big
// blocks plastered walls, raised slabs and posts wood).
#include <string_view>

#include <glm/glm.hpp>

#include "platform/render/Material.h"
#include "platform/render/Primitive.h"

namespace fs {

/// `worldSize`: the mesh's extent along its own axes in metres; `height`: the height of its
/// centre in metres.
Material::Surface ChooseSurface(Material::Surface asked, std::string_view tag, PrimitiveKind kind,
                                glm::vec3 worldSize, float height);

}  // namespace fs
