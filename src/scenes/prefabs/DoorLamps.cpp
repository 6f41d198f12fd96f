#include "scenes/prefabs/DoorLamps.h"

#include <cmath>

#include "mission/ColorBlock.h"
#include "mission/LevelData.h"
#include "platform/object/SceneObject.h"
#include "platform/render/Lamp.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Runtime.h"

namespace fs {
namespace {

// A door is a thin upright block about a person high standing in a house's wall.
bool IsDoor(const LevelBlock& b) {
  const float thin = std::min(b.size.x, b.size.z);
  const float wide = std::max(b.size.x, b.size.z);
  return b.shape == "box" && thin < 0.15f && wide > 0.7f && wide < 2.0f && b.size.y > 1.6f && b.size.y < 2.6f;
}

// The centre of the solid block the door stands in, if there is one.
const LevelBlock* HouseOf(const LevelEntry& level, const LevelBlock& door) {
  for (const LevelBlock& b : level.blocks) {
    if (!b.solid || b.size.y < 2.5f) continue;
    const glm::vec3 half = b.size * 0.5f + glm::vec3(0.2f);
    const glm::vec3 d = glm::abs(door.position - b.position);
    if (d.x <= half.x && d.z <= half.z) return &b;
  }
  return nullptr;
}

}  // namespace

void AddDoorLamps(const LevelEntry& level, int levelIndex) {
  const auto lighting = LightingOfLevel(levelIndex);
  if (!lighting || *lighting == LevelLighting::Day) return;
  for (const LevelBlock& door : level.blocks) {
    if (!IsDoor(door)) continue;
    const LevelBlock* house = HouseOf(level, door);
    if (!house) continue;
    // Out of the wall the door is in, along its thin axis.
    glm::vec3 out(0);
    if (door.size.x < door.size.z) out.x = door.position.x >= house->position.x ? 1.0f : -1.0f;
    else out.z = door.position.z >= house->position.z ? 1.0f : -1.0f;
    const glm::vec3 at = door.position + out * 0.35f + glm::vec3(0, door.size.y * 0.5f + 0.35f, 0);
    SceneObject& lamp = CreateObject("Door Lamp");
    lamp.transform().SetPosition(at);
    lamp.transform().SetLocalScale(glm::vec3(0.18f));
    lamp.AddComponent<MeshRenderer>(PrimitiveKind::Sphere, Material::Emissive({1.0f, 0.85f, 0.55f, 1}));
    Lamp& light = lamp.AddComponent<Lamp>();
    light.intensity = *lighting == LevelLighting::Night ? 2.2f : 1.2f;
    light.range = 9;
  }
}

}  // namespace fs
