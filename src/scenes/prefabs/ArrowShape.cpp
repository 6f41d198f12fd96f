/*
 * Builds the arrow from three glowing boxes parented to the given transform: a shaft centred on
 * its origin and two wings mirrored across it.
 */
#include "scenes/prefabs/ArrowShape.h"

#include <cmath>

#include "platform/object/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Runtime.h"

namespace fs {

void AddArrowShape(Transform& arrow, glm::vec4 colour) {
  struct Piece {
    const char* name;
    glm::vec3 position, size;
    float yaw;  // degrees
  };
  constexpr float kLength = 0.12f, kWing = 0.065f, kThickness = 0.018f, kWingAngle = 40;
  const float sin = std::sin(glm::radians(kWingAngle)), cos = std::cos(glm::radians(kWingAngle));
  const glm::vec3 tip{0, 0, kLength / 2};
  // A box turns about its centre, so the centre is set back from the tip by half a wing along the
  // wing's direction. With 40 degrees that gives x = -0.021 and z = 0.06 - 0.025 = 0.035, and the
  // front ends of both wings meet at the tip.
  const glm::vec3 wingCentre = tip - glm::vec3(sin, 0, cos) * (kWing / 2);
  for (const Piece& piece : {Piece{"Shaft", {0, 0, 0}, {kThickness, kThickness, kLength}, 0},
                             Piece{"WingLeft", {wingCentre.x, 0, wingCentre.z}, {kThickness, kThickness, kWing}, kWingAngle},
                             Piece{"WingRight", {-wingCentre.x, 0, wingCentre.z}, {kThickness, kThickness, kWing}, -kWingAngle}}) {
    SceneObject& part = CreateObject(piece.name, &arrow);
    part.transform().SetLocalPosition(piece.position);
    part.transform().SetLocalEulerAngles({0, piece.yaw, 0});
    part.transform().SetLocalScale(piece.size);
    part.AddComponent<MeshRenderer>(PrimitiveKind::Box, Material::Emissive(colour));
  }
}

}  // namespace fs
