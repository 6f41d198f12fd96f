#include "scenes/prefabs/PropParts.h"

#include "platform/object/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace fs {

SceneObject& MakePart(Transform& parent, std::string name, PrimitiveKind kind, glm::vec3 position, glm::vec3 size,
                      Material look, bool collide, glm::vec3 euler) {
  SceneObject& part = CreateObject(std::move(name), &parent);
  part.transform().SetLocalPosition(position);
  part.transform().SetLocalEulerAngles(euler);
  // Capsules and cylinders are 2 m tall at unit scale: scale by each primitive's own extent.
  const glm::vec3 unit = PrimitiveSize(kind);
  glm::vec3 scale = size;
  for (int axis = 0; axis < 3; ++axis) {
    if (unit[axis] > 0) scale[axis] = size[axis] / unit[axis];
  }
  part.transform().SetLocalScale(scale);
  part.AddComponent<MeshRenderer>(kind, look);
  if (collide) part.AddComponent<BoxCollider>();
  part.SetLayer(parent.gameObject().layer());
  return part;
}

Image& MakeScreenBar(Transform& owner, std::string name, std::string label, glm::vec4 colour, int row) {
  Canvas& canvas = CreateObject(name + "Canvas", &owner).AddComponent<Canvas>();
  canvas.sortOrder = 8;
  // Below the kill count and the mission line at the top of the screen, which it would hide.
  const float y = -150.0f - 44.0f * static_cast<float>(row);
  // The fill is the bar's root, so hiding it hides the frame and the label too.
  Image& fill = CreateImage(canvas.transform(), std::move(name), colour);
  fill.type = Image::Type::Filled;
  fill.fillMethod = Image::FillMethod::Horizontal;
  fill.rectTransform().Place({0.5f, 1}, {0, y}, {410, 18});
  Image& frame = CreateImage(fill.transform(), "Frame", {0, 0, 0, 0.8f}, Image::Shape::RoundedRect);
  frame.outlineWidth = 3;
  frame.cornerRadius = 6;
  frame.rectTransform().Place({0.5f, 0.5f}, {0, 0}, {420, 28});
  Text& text = CreateText(fill.transform(), "Label", std::move(label), 20, TextAnchor::MiddleRight);
  text.color = {1, 1, 1, 1};
  text.rectTransform().Place({0, 0.5f}, {-235, 0}, {220, 26});
  return fill;
}

}  // namespace fs
