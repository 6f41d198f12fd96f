/*
 * Turns each light entry of a level into a small scene object with glowing parts and a Lamp
 * component. AddLevelLights walks the list and picks a builder by kind, and all the builders end
 * in AddLight for the actual light. The entry's place in the list is passed along to name the
 * object and to vary the timing of fires and searchlights.
 */
#include "scenes/prefabs/LevelLights.h"

#include <cmath>

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>

#include "mission/LevelData.h"
#include "mission/props/FireFlicker.h"
#include "mission/props/SearchlightSweep.h"
#include "platform/object/SceneObject.h"
#include "platform/render/Lamp.h"
#include "platform/runtime/Runtime.h"
#include "scenes/prefabs/PropParts.h"

namespace fs {
namespace {

// How far before its tower a searchlight's pool of light lands, metres.
constexpr float kPoolDistance = 14;

// Intensity and range are passed separately from the entry because a searchlight caps its range;
// only the colour is read from it here.
Lamp& AddLight(SceneObject& object, const LevelLight& l, float intensity, float range) {
  Lamp& lamp = object.AddComponent<Lamp>();
  lamp.color = glm::vec4(l.colour, 1);
  lamp.intensity = intensity;
  lamp.range = range;
  return lamp;
}

void Bulb(const LevelLight& l, Transform& parent, int index) {
  SceneObject& lamp = CreateObject(fmt::format("Lamp {}", index + 1), &parent);
  lamp.transform().SetPosition(l.position);
  MakePart(lamp.transform(), "Bulb", PrimitiveKind::Sphere, {0, 0, 0}, glm::vec3(0.45f), Material::Emissive(glm::vec4(l.colour, 1)));
  AddLight(lamp, l, l.intensity, l.range);
}

void Fire(const LevelLight& l, Transform& parent, int index) {
  SceneObject& fire = CreateObject(fmt::format("Fire {}", index + 1), &parent);
  fire.transform().SetPosition(l.position);
  const glm::vec4 ember(l.colour * 0.9f, 1);
  MakePart(fire.transform(), "Embers", PrimitiveKind::Sphere, {0, -0.45f, 0}, {0.9f, 0.3f, 0.9f}, Material::Emissive(ember));
  MakePart(fire.transform(), "Flame", PrimitiveKind::Sphere, {0, -0.1f, 0}, {0.45f, 0.8f, 0.45f},
           Material::Emissive({1.0f, 0.8f, 0.35f, 1}));
  AddLight(fire, l, l.intensity, l.range);
  // Fires side by side flicker out of step.
  fire.AddComponent<FireFlicker>().phase = static_cast<float>(index) * 1.37f;
}

void Searchlight(const LevelLight& l, Transform& parent, int index) {
  SceneObject& head = CreateObject(fmt::format("Searchlight {}", index + 1), &parent);
  // It rests facing the player's end of the level (south, -Z).
  head.transform().SetPositionAndRotation(l.position, Euler({0, 180, 0}));
  MakePart(head.transform(), "Head", PrimitiveKind::Cylinder, {0, 0, 0}, {0.6f, 0.5f, 0.6f},
           Material::Emissive(glm::vec4(l.colour, 1)), false, {90, 0, 0});
  // The beam from the head down to its pool, a faint shaft in the night air.
  const float drop = std::max(0.5f, l.position.y);
  const float length = std::hypot(drop, kPoolDistance);
  const float tilt = glm::degrees(std::atan2(kPoolDistance, drop));
  MakePart(head.transform(), "Beam", PrimitiveKind::Cylinder, {0, -drop / 2, kPoolDistance / 2}, {1.2f, length, 1.2f},
           Material::Transparent(glm::vec4(l.colour, 0.12f)), false, {tilt, 0, 0});
  SceneObject& pool = CreateObject("Pool", &head.transform());
  // With the ground at y 0, this puts the light 1 m above it: a head at height 6 gives a local y
  // of -5. As a child of the head, the pool moves with its turning.
  pool.transform().SetLocalPosition({0, 1.0f - drop, kPoolDistance});
  AddLight(pool, l, l.intensity, std::min(l.range, 9.0f));
  auto& sweep = head.AddComponent<SearchlightSweep>();
  sweep.sweep = l.sweep;
  // Gives 10, 12.5 or 15 by list place, so neighbouring entries differ, while entries 0 and 3
  // share a period.
  sweep.period = 10 + 2.5f * static_cast<float>(index % 3);
}

}  // namespace

// The index counts lights of every kind together, so a lamp, a fire and a lamp are named "Lamp 1",
// "Fire 2" and "Lamp 3".
void AddLevelLights(const LevelEntry& level, Transform& parent) {
  for (size_t i = 0; i < level.lights.size(); ++i) {
    const LevelLight& l = level.lights[i];
    const int index = static_cast<int>(i);
    switch (l.kind) {
      case LevelLight::Kind::Lamp: Bulb(l, parent, index); break;
      case LevelLight::Kind::Fire: Fire(l, parent, index); break;
      case LevelLight::Kind::Searchlight: Searchlight(l, parent, index); break;
    }
  }
}

}  // namespace fs
