#pragma once
// Draws one primitive mesh with its object's world matrix. Characters and props are trees of
// objects, each with its own MeshRenderer.
#include "platform/object/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Primitive.h"

namespace fs {

class MeshRenderer final : public Component {
 public:
  explicit MeshRenderer(PrimitiveKind kind = PrimitiveKind::Box, Material look = {})
      : primitive(kind), material(look) {}

  PrimitiveKind primitive;
  Material material;
  /// A disabled renderer (or one on an inactive object) draws nothing.
  bool enabled = true;
};

}  // namespace fs
