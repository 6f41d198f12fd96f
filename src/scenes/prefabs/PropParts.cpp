#include "scenes/prefabs/PropParts.h"

#include "platform/object/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Widgets.h"

namespace fs {

SceneObject& MakePart(Transform& parent, std::string name, PrimitiveKind kind, glm::vec3 position, glm::vec3 size,
                      Material look, bool collide, glm::vec3 euler) {
  SceneObject& part = CreateObject(std::move(name), &parent);
  part.transform().SetLocalPosition(position);
  part.transform().SetLocalEulerAngles(euler);
  part.transform().SetLocalScale(size);
  part.AddComponent<MeshRenderer>(kind, look);
  if (collide) part.AddComponent<BoxCollider>();
  part.SetLayer(parent.gameObject().layer());
  return part;
}

Image& MakeScreenBar(std::string name, std::string label, glm::vec4 colour, int row) {
  Canvas& canvas = CreateCanvas(name + "Canvas", 8);
  const float y = -40.0f - 44.0f * static_cast<float>(row);
  Image& back = CreateImage(canvas.transform(), name + "Back", {0, 0, 0, 0.6f}, Image::Shape::RoundedRect);
  back.rectTransform().Place({0.5f, 1}, {0, y}, {420, 26});
  Image& fill = CreateImage(back.transform(), std::move(name), colour);
  fill.type = Image::Type::Filled;
  fill.fillMethod = Image::FillMethod::Horizontal;
  fill.rectTransform().Place({0.5f, 0.5f}, {0, 0}, {410, 18});
  Text& text = CreateText(back.transform(), "Label", std::move(label), 20, TextAnchor::MiddleRight);
  text.rectTransform().Place({0, 0.5f}, {-230, 0}, {220, 26});
  return fill;
}

}  // namespace fs
