#pragma once
// Building blocks of the prop prefabs: a visible primitive part and a screen bar.
#include <string>

#include <glm/glm.hpp>

#include "platform/render/Material.h"
#include "platform/render/Primitive.h"

namespace fs {

class Image;
class SceneObject;
class Transform;

/// A child of `parent` drawn as `kind`, `size` metres across on each of its own axes (a
/// cylinder's or capsule's height along Y), at `position` (metres, local) turned by `euler`
/// degrees; `collide` gives it a box collider of its size (for boxes).
SceneObject& MakePart(Transform& parent, std::string name, PrimitiveKind kind, glm::vec3 position, glm::vec3 size,
                      Material look, bool collide = false, glm::vec3 euler = {0, 0, 0});
/// A filled bar across the top of the screen on its own canvas under `owner` (so it shows only
/// while the owner does), `label` written beside it, `row` bars down from the top; the returned
/// image is the fill.
Image& MakeScreenBar(Transform& owner, std::string name, std::string label, glm::vec4 colour, int row);

}  // namespace fs
