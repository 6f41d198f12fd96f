/*
 * Builds the two markers of a vehicle course out of primitive parts: a gate to ride through and a
 * bay to park in. Each function creates a root under the given parent, places and turns it, then
 * adds parts in the root's local space, so one yaw turns the whole marker.
 */
#include "scenes/prefabs/CoursePrefabs.h"

#include <fmt/format.h>

#include "core/HitLayers.h"
#include "platform/kits/minimap/MinimapItem.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/runtime/Runtime.h"
#include "scenes/prefabs/PropParts.h"

namespace fs {
namespace {

const Material kPaint = Material::Emissive({0.85f, 0.85f, 0.8f, 1});
const Material kGatePost = Material::Opaque({0.9f, 0.45f, 0.1f, 1});
const Material kGateBanner = Material::Emissive({1.0f, 0.75f, 0.15f, 1});

}  // namespace

SceneObject& MakeCheckpointGate(Transform& parent, int number, glm::vec3 position, float yaw, float width) {
  SceneObject& gate = CreateObject(fmt::format("Checkpoint {}", number), &parent);
  gate.transform().SetPositionAndRotation(position, Euler({0, yaw, 0}));
  Transform& t = gate.transform();
  // Drawn only: a gate is ridden through, never into.
  for (const float side : {-0.5f, 0.5f}) {
    // The posts stand half the width to either side: a gate 8 m wide has them at x = -4 and 4.
    MakePart(t, "Post", PrimitiveKind::Cylinder, {side * width, 2.5f, 0}, {0.4f, 2.5f, 0.4f}, kGatePost, false);
  }
  MakePart(t, "Banner", PrimitiveKind::Box, {0, 5.2f, 0}, {width + 0.6f, 0.9f, 0.2f}, kGateBanner, false);
  MakePart(t, "Line", PrimitiveKind::Box, {0, 0.03f, 0}, {width, 0.02f, 0.5f}, kPaint, false);
  gate.AddComponent<MinimapItem>().color = {1, 0.75f, 0.15f, 1};
  return gate;
}

SceneObject& MakeParkingBay(Transform& parent, glm::vec3 position, float yaw) {
  SceneObject& bay = CreateObject("ParkingBay", &parent);
  bay.transform().SetPositionAndRotation(position, Euler({0, yaw, 0}));
  bay.SetTag("RFPSTRIGGER");
  bay.SetLayer(LayerIndex(HitLayer::Pickup));
  auto& zone = bay.AddComponent<BoxCollider>(glm::vec3(3.5f, 2, 8));
  // The box is 2 m high, so a centre at 1 makes it reach from the ground up to 2 m.
  zone.SetCenter({0, 1, 0});
  zone.SetTrigger(true);
  for (const float side : {-1.75f, 1.75f}) {
    MakePart(bay.transform(), "Line", PrimitiveKind::Box, {side, 0.03f, 0}, {0.15f, 0.02f, 8}, kPaint);
  }
  // Closes only the +Z end, leaving the other open. Its length is 3.5 + 0.15, so it meets the
  // outer edges of both side lines.
  MakePart(bay.transform(), "Line", PrimitiveKind::Box, {0, 0.03f, 4}, {3.65f, 0.02f, 0.15f}, kPaint);
  // Spans heights 0.01 to 0.02, just under the lines at 0.02 to 0.04, so paint and floor never
  // share a surface.
  MakePart(bay.transform(), "Floor", PrimitiveKind::Box, {0, 0.015f, 0}, {3.5f, 0.01f, 8},
           Material::Opaque({0.2f, 0.35f, 0.55f, 1}));
  return bay;
}

}  // namespace fs
